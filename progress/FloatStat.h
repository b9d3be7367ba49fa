// A persisted float of the player's progress.
#pragma once

#include <string>
#include <string_view>

namespace mavrel::progress {

// A float in the preference store under `key`; absent reads as 0.0. Every write is saved at once.
class FloatStat {
 public:
  explicit FloatStat(std::string key) : key(std::move(key)) {}
  virtual ~FloatStat() = default;

  float Get() const;
  float Set(float value);
  // Both add `step` to the value under the wrapper's own key, save and return the new value.
  float Increase(float step) { return Increase(key, step); }
  virtual float Increase(std::string_view key, float step);
  void Reset() { Set(0.0f); }

  std::string key;
};

}  // namespace mavrel::progress
