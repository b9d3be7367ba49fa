// The three time-card counters of a menu or of the loot-box scene, refreshed together.
#pragma once

#include "engine/Component.h"
#include "ui/kit/MenuTimeCardController.h"

namespace mavrel::ui {

class MenuTimeCardsController : public engine::Component {
 public:
  MenuTimeCardController* smallTimeCards = nullptr;
  MenuTimeCardController* mediumTimeCards = nullptr;
  MenuTimeCardController* largeTimecards = nullptr;

  void OnStart() override { UpdateAll(); }
  // Each counter shows the player's count of its size.
  void UpdateAll() {
    for (MenuTimeCardController* c : {smallTimeCards, mediumTimeCards, largeTimecards})
      if (c) c->UpdateCard(c->GetCardCount());
  }
  // The counter of a size.
  MenuTimeCardController* Counter(progress::TimeCardSize size) const {
    switch (size) {
      case progress::TimeCardSize::MEDIUM: return mediumTimeCards;
      case progress::TimeCardSize::LARGE: return largeTimecards;
      default: return smallTimeCards;
    }
  }
};

}  // namespace mavrel::ui
