// A registry of handlers for one kind of report, each guarded by execution rules over the events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "input/InputEvent.h"

namespace mavrel::input {

// Whether a handler may run for these events.
using ExecuteRule = std::function<bool(const InputEventList&)>;

// The rules of one registration; no rules means the handler always runs.
struct InputExecuteRule {
  std::vector<ExecuteRule> executeRules;
  bool CanExecute(const InputEventList& inputEvents) const;
};

// Registering a handler that is already registered on the same registry.
class DuplicateHandlerError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class InputEventStream {
 public:
  // A handler with an identity, so it can be removed again and registered only once.
  class Handler {
   public:
    using Function = std::function<void(const InputEventList&)>;

    // A callable with an identity of its own; copies of this handler are the same handler.
    Handler(Function function);
    // A member function of an object: two handlers of the same object and function are the same.
    //   stream.Add(Handler::Of<&TileMoveController::WhatDidIHit>(*this));
    template <auto METHOD, class T>
    static Handler Of(T& target) {
      Handler h;
      h.target_ = &target;
      h.thunk_ = [](void* t, const InputEventList& events) { (static_cast<T*>(t)->*METHOD)(events); };
      return h;
    }

    void operator()(const InputEventList& events) const;
    bool operator==(const Handler& other) const;

   private:
    Handler() = default;
    Function function_;
    uint64_t serial_ = 0;  // identity of a callable handler; 0 for a member handler
    void* target_ = nullptr;
    void (*thunk_)(void*, const InputEventList&) = nullptr;
  };

  InputEventStream();
  virtual ~InputEventStream() = default;
  InputEventStream(const InputEventStream&) = delete;
  InputEventStream& operator=(const InputEventStream&) = delete;

  // Registers `handler` guarded by `rules`; throws DuplicateHandlerError if it is registered already.
  virtual void Add(const Handler& handler, std::vector<ExecuteRule> rules = {});
  // Unregisters `handler`; nothing happens when it is not registered.
  virtual void Remove(const Handler& handler);
  // Calls every handler whose rules pass, in registration order. Handlers added meanwhile run from
  // the next call; handlers removed meanwhile do not run.
  void Execute(const InputEventList& inputEvents);
  void Clear();
  // Registered handlers (shared registries count every handler in them).
  size_t Count() const;
  bool Contains(const Handler& handler) const;

 protected:
  // A stream with no registry of its own: it uses, and runs with, the registry of `sharedWith`.
  explicit InputEventStream(InputEventStream& sharedWith) : eventListeners(sharedWith.eventListeners) {}

  struct Entry {
    Handler handler;
    InputExecuteRule rule;
    bool removed = false;
  };
  // Entries are boxed so a handler stays alive while it runs, even if the registry changes under it.
  struct Registry {
    std::vector<std::unique_ptr<Entry>> entries;
    int executing = 0;
    bool needsCompact = false;
  };
  void Register(const Handler& handler, std::vector<ExecuteRule> rules);

  // Shared with the tap streams built on this stream.
  std::shared_ptr<Registry> eventListeners;
};

}  // namespace mavrel::input
