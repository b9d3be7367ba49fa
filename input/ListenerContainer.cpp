#include "input/ListenerContainer.h"

#include <algorithm>

#include "engine/Context.h"
#include "input/TouchListener.h"

namespace mavrel::input {

ListenerContainer::ListenerContainer() {
  listeners_.reserve(32);
  dispatch_.reserve(32);
}

void ListenerContainer::AddListener(TouchListener& listener, const std::string& name) {
  listener.inputStream = &Get(name);
  if (Contains(listener)) return;
  // Kept sorted, highest priority first; a newcomer goes after listeners of equal priority.
  auto at = std::find_if(listeners_.begin(), listeners_.end(),
                         [&](const TouchListener* l) { return listener.CompareTo(*l) < 0; });
  listeners_.insert(at, &listener);
}

void ListenerContainer::AddListener(TouchListener& listener) { AddListener(listener, listener.ListenerName()); }

void ListenerContainer::RemoveListener(TouchListener& listener) {
  std::erase(listeners_, &listener);
  std::replace(dispatch_.begin(), dispatch_.end(), &listener, static_cast<TouchListener*>(nullptr));
  listener.Clear(!HasListener(listener.ListenerName()));
}

bool ListenerContainer::HasListener(const std::string& name) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const TouchListener* l) { return l->ListenerName() == name; });
}

bool ListenerContainer::Contains(const TouchListener& listener) const {
  return std::find(listeners_.begin(), listeners_.end(), &listener) != listeners_.end();
}

InputStream& ListenerContainer::Get(const std::string& name) {
  auto& slot = streams_[name];
  if (!slot) slot = std::make_unique<InputStream>();
  return *slot;
}

void ListenerContainer::Reset() {
  for (TouchListener* l : listeners_) l->Clear(true);
  listeners_.clear();
  dispatch_.clear();
}

void ListenerContainer::ExecuteTouchEvent(const InputEventList& passEvents) {
  if (dispatching_) return;  // a handler cannot start a second dispatch inside this one
  dispatching_ = true;
  // Even when a handler throws, the next frame dispatches afresh.
  struct Done {
    ListenerContainer& c;
    ~Done() {
      c.dispatch_.clear();
      c.dispatching_ = false;
    }
  } done{*this};
  dispatch_.assign(listeners_.begin(), listeners_.end());
  // A listener removed by a handler is blanked out of the snapshot, so it is not called any more.
  // One muted in the middle of a gesture (its scene hidden by a pause, a scene change) has that
  // gesture ended as a lift would end it: a release made while it is muted never reaches it.
  for (size_t i = 0; i < dispatch_.size(); ++i) {
    TouchListener* l = dispatch_[i];
    if (!l) continue;
    if (l->acceptsTouchEvents) l->ExecuteTouchEvent(passEvents);
    else if (l->IsActivated()) l->Interrupt();
  }
}

std::string ListenerClassName(std::string qualifiedName) {
  size_t end = qualifiedName.find('<');
  std::string head = qualifiedName.substr(0, end);
  size_t colon = head.rfind("::");
  if (colon != std::string::npos) qualifiedName.erase(0, colon + 2);
  return qualifiedName;
}

ListenerContainer& Listeners::Container() { return engine::Context::Current().Get<ListenerContainer>(); }

}  // namespace mavrel::input
