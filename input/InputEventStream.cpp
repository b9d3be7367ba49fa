#include "input/InputEventStream.h"

#include <algorithm>

namespace mavrel::input {

namespace {
uint64_t NextSerial() {
  static uint64_t next = 0;
  return ++next;
}
}  // namespace

bool InputExecuteRule::CanExecute(const InputEventList& inputEvents) const {
  for (const ExecuteRule& rule : executeRules)
    if (rule && !rule(inputEvents)) return false;
  return true;
}

InputEventStream::Handler::Handler(Function function) : function_(std::move(function)), serial_(NextSerial()) {}

void InputEventStream::Handler::operator()(const InputEventList& events) const {
  if (thunk_) thunk_(target_, events);
  else if (function_) function_(events);
}

bool InputEventStream::Handler::operator==(const Handler& other) const {
  if (serial_ != 0 || other.serial_ != 0) return serial_ == other.serial_;
  return target_ == other.target_ && thunk_ == other.thunk_;
}

InputEventStream::InputEventStream() : eventListeners(std::make_shared<Registry>()) {}

void InputEventStream::Add(const Handler& handler, std::vector<ExecuteRule> rules) { Register(handler, std::move(rules)); }

void InputEventStream::Register(const Handler& handler, std::vector<ExecuteRule> rules) {
  if (Contains(handler)) throw DuplicateHandlerError("The handler is already registered on this input stream");
  auto entry = std::make_unique<Entry>(Entry{handler, InputExecuteRule{std::move(rules)}, false});
  eventListeners->entries.push_back(std::move(entry));
}

void InputEventStream::Remove(const Handler& handler) {
  Registry& r = *eventListeners;
  for (size_t i = 0; i < r.entries.size(); ++i) {
    Entry& e = *r.entries[i];
    if (e.removed || !(e.handler == handler)) continue;
    if (r.executing > 0) {
      e.removed = true;
      r.needsCompact = true;
    } else {
      r.entries.erase(r.entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return;
  }
}

void InputEventStream::Execute(const InputEventList& inputEvents) {
  // Keep the registry alive and its entries in place while handlers run (they may change it).
  std::shared_ptr<Registry> keep = eventListeners;
  Registry& r = *keep;
  size_t count = r.entries.size();
  ++r.executing;
  struct Done {
    Registry& r;
    ~Done() {
      if (--r.executing == 0 && r.needsCompact) {
        std::erase_if(r.entries, [](const std::unique_ptr<Entry>& e) { return e->removed; });
        r.needsCompact = false;
      }
    }
  } done{r};
  for (size_t i = 0; i < count && i < r.entries.size(); ++i) {
    Entry& e = *r.entries[i];
    if (e.removed) continue;
    if (e.rule.CanExecute(inputEvents)) e.handler(inputEvents);
  }
}

void InputEventStream::Clear() {
  Registry& r = *eventListeners;
  if (r.executing > 0) {
    for (auto& e : r.entries) e->removed = true;
    r.needsCompact = true;
  } else {
    r.entries.clear();
  }
}

size_t InputEventStream::Count() const {
  size_t n = 0;
  for (const auto& e : eventListeners->entries)
    if (!e->removed) ++n;
  return n;
}

bool InputEventStream::Contains(const Handler& handler) const {
  for (const auto& e : eventListeners->entries)
    if (!e->removed && e->handler == handler) return true;
  return false;
}

}  // namespace mavrel::input
