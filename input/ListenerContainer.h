// All enabled touch listeners in priority order, with the shared input stream of each listener class.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "input/InputEvent.h"
#include "input/InputStream.h"
#include "util/TypeName.h"

namespace mavrel::input {

class TouchListener;

class ListenerContainer {
 public:
  ListenerContainer();

  // Gives the listener the stream of `name` and inserts it by priority (after equal priorities).
  void AddListener(TouchListener& listener, const std::string& name);
  void AddListener(TouchListener& listener);
  // Removes it and resets it; its class's stream handlers go when no listener of its class remains.
  void RemoveListener(TouchListener& listener);
  bool HasListener(const std::string& name) const;
  bool Contains(const TouchListener& listener) const;
  // The stream of a listener class, created on first request.
  InputStream& Get(const std::string& name);
  // Clears every listener with its streams and empties the list.
  void Reset();
  // Each accepting listener, in order, dispatches the live events; a muted one that is following a
  // gesture has it interrupted. A listener added meanwhile joins from the next dispatch; one removed
  // meanwhile is skipped.
  void ExecuteTouchEvent(const InputEventList& passEvents);

  const std::vector<TouchListener*>& listeners() const { return listeners_; }

 private:
  std::vector<TouchListener*> listeners_;
  std::vector<TouchListener*> dispatch_;  // reused snapshot of the list during a dispatch
  bool dispatching_ = false;
  std::map<std::string, std::unique_ptr<InputStream>> streams_;
};

// The simple name of a class, the key of its listeners' stream ("mavrel::board::X" gives "X").
std::string ListenerClassName(std::string qualifiedName);

// Static access to the one container, made at first use.
class Listeners {
 public:
  static ListenerContainer& Container();
  static void AddListener(TouchListener& listener, const std::string& name) { Container().AddListener(listener, name); }
  static void AddListener(TouchListener& listener) { Container().AddListener(listener); }
  static void RemoveListener(TouchListener& listener) { Container().RemoveListener(listener); }
  static bool HasListener(const std::string& name) { return Container().HasListener(name); }
  static InputStream& Get(const std::string& name) { return Container().Get(name); }
  // The stream of listener class T, for registering handlers without holding a listener.
  template <class T>
  static InputStream& Get() {
    return Container().Get(ListenerClassName(util::QualifiedTypeName<T>()));
  }
  static void Reset() { Container().Reset(); }
  static void ExecuteTouchEvent(const InputEventList& passEvents) { Container().ExecuteTouchEvent(passEvents); }
};

}  // namespace mavrel::input
