// The face of a flying time card in the loot-box scene: its picture, by size.
#pragma once

#include "core/TimeCardSize.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "ui/kit/GUIResourcesContainer.h"

namespace mavrel::ui {

class LootTimeCardController : public engine::Component {
 public:
  engine::UiText* timeCardCount = nullptr;
  engine::UiImage* timeCard = nullptr;

  // Scale zero (the card animation grows it), and the picture of that size.
  void SetImage(progress::TimeCardSize size) {
    node().transform().localScale = {0, 0, 1};
    if (timeCard && GUIResourcesContainer::IsInstantiated())
      timeCard->sprite = GUIResourcesContainer::Instance().GetTimeCardSprite(size);
  }
};

}  // namespace mavrel::ui
