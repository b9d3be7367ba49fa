// Multiplies the opacity of its node's whole subtree, and says whether the subtree takes presses.
#pragma once

#include "engine/Component.h"

namespace mavrel::engine {

class OpacityGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;    // buttons below can be pressed
  bool blocksRaycasts = true;  // the subtree can be hit at all
  void OnRender(RenderContext& ctx) override;
  void OnRenderEnd(RenderContext& ctx) override;

 private:
  float saved_ = 1;
};

// Whether the buttons on `node` may be pressed: no enabled group on it or above it has switched
// `interactable` off.
bool GroupsAllowInteraction(const Node& node);

}  // namespace mavrel::engine
