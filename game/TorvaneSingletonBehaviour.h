// The base of every component of which the game holds exactly one, reachable through `Instance`.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/Component.h"
#include "engine/Log.h"
#include "util/TypeName.h"

namespace mavrel::game {

// Reading a singleton that has not been created.
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
class TorvaneSingletonBehaviour : public engine::Component {
 public:
  // The registered component; throws MissingReferenceError when none is.
  static T& Instance() {
    if (!instance_) throw MissingReferenceError(util::FullTypeName<T>() + " Singleton has not been initialized.");
    return *instance_;
  }
  static bool IsInstantiated() { return instance_ != nullptr; }

  // Empties the slot; nothing calls this automatically.
  void Destroy() {
    if (registered_ == this) Clear();
  }
  // Empties the slot whatever it holds (tests start each scene afresh).
  static void ResetInstance() { Clear(); }

  void OnCreate() override { InitInstance(); }

 protected:
  void InitInstance() {
    if (instance_)
      engine::Log::Error(
          "SINGLETON INSTANCE IS OVERRIDDEN! Do not use Singleton behaviour more that once with same script type: " +
          util::SimpleTypeName<T>());
    instance_ = static_cast<T*>(this);
    registered_ = this;
  }

  ~TorvaneSingletonBehaviour() override {
    // A destroyed component never stays reachable (compared as the base, which still exists here).
    if (registered_ == this) Clear();
  }

 private:
  static void Clear() {
    instance_ = nullptr;
    registered_ = nullptr;
  }
  static inline T* instance_ = nullptr;
  static inline const TorvaneSingletonBehaviour* registered_ = nullptr;
};

}  // namespace mavrel::game
