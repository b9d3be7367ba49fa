#include "input/NodeMatcher.h"

namespace mavrel::input {

InputEvent* NodeMatcher::GetInputEventContainingNode(const InputEventList& inputEvents) const {
  // Plain identity of the touched node: a matcher without a node matches a press on empty space.
  for (InputEvent* e : inputEvents)
    if (e->TouchedObject() == matchingNode || MatchesToType(*e)) return e;
  return nullptr;
}

bool NodeMatcher::MatchesToType(const InputEvent& inputEvent) const {
  return matchToType && inputEvent.TouchedObject() != nullptr;
}

}  // namespace mavrel::input
