// Delivering a message kind to every component of a subtree, synchronously and depth-first.
//
// Receivers are the created components of the start node and of all its descendants (the start
// node's components first, then each child's subtree in order) that implement the kind's
// interface. They are collected before the first is called, so a receiver may change the tree;
// a receiver may broadcast again, and that inner message is delivered completely before the
// outer delivery goes on.
#pragma once

#include <utility>
#include <vector>

#include "engine/Node.h"
#include "game/Messages.h"

namespace mavrel::game {

template <class M>
void CollectReceivers(const engine::Node& node, std::vector<M*>& out) {
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    engine::Component* c = node.ComponentAt(i);
    if (!c->Created()) continue;
    if (auto* m = dynamic_cast<M*>(c)) out.push_back(m);
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) CollectReceivers(*node.Child(i), out);
}

// Sends message kind M (with its argument, if the kind has one) to the subtree of `start`.
template <class M, class... Args>
void BroadcastFrom(const engine::Node& start, Args&&... args) {
  std::vector<M*> receivers;
  CollectReceivers(start, receivers);
  for (M* r : receivers) MessageTraits<M>::Deliver(*r, args...);
}

}  // namespace mavrel::game
