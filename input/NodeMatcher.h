// The rule by which a listener asks whether one of its events touched a particular node.
#pragma once

#include "input/InputEvent.h"

namespace mavrel::engine {
class Node;
}

namespace mavrel::input {

struct NodeMatcher {
  bool matchToType = false;               // any event that touched some node matches
  engine::Node* matchingNode = nullptr;

  // The first event that touched `matchingNode` (or matches by type); null when there is none.
  InputEvent* GetInputEventContainingNode(const InputEventList& inputEvents) const;
  bool Match(const InputEventList& inputEvents) const { return GetInputEventContainingNode(inputEvents) != nullptr; }
  // Scene nodes are all of one kind, so with `matchToType` set any touched node matches.
  bool MatchesToType(const InputEvent& inputEvent) const;
};

}  // namespace mavrel::input
