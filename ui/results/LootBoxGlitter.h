// Glitter round the earned boxes of the completed scene, switched by the glitter messages.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "core/LootBoxMessages.h"
#include "engine/ui/UiSparkles.h"

namespace mavrel::ui {

class LootBoxGlitter : public engine::Component,
                       public game::ActivateLootBoxGlitterMessage,
                       public game::PlayLootBoxGlitterMessage {
 public:
  engine::UiSparkles* sparkles = nullptr;  // on this node or below it
  // When set and false, the glitter stays off (a reward that is cooling down, or no reward, does
  // not sparkle).
  std::function<bool()> allowed;

  // Shows or hides the glitter's node.
  void OnActivateLootBoxGlitter(bool activate) override;
  // Starts or stops the stars.
  void OnPlayLootBoxGlitter(bool activate) override;
  // Follows `allowed` as it changes: out as soon as it is no longer allowed, on again once it is
  // (the scene may ask for the glitter before the panel knows what was earned).
  void OnUpdate() override;

 private:
  void Apply();
  bool activated_ = false, playing_ = false, shownAllowed_ = true;
};

}  // namespace mavrel::ui
