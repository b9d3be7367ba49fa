// The three counters of the loot-box scene that won cards fly to, by size.
#pragma once

#include "core/TimeCardSize.h"
#include "core/TorvaneSingletonBehaviour.h"
#include "ui/kit/MenuTimeCardController.h"

namespace mavrel::ui {

class LootSceneTimeCardsBehaviour : public game::TorvaneSingletonBehaviour<LootSceneTimeCardsBehaviour> {
 public:
  MenuTimeCardController* plus5 = nullptr;
  MenuTimeCardController* plus10 = nullptr;
  MenuTimeCardController* plus15 = nullptr;

  MenuTimeCardController* For(progress::TimeCardSize size) const {
    switch (size) {
      case progress::TimeCardSize::MEDIUM: return plus10;
      case progress::TimeCardSize::LARGE: return plus15;
      default: return plus5;
    }
  }
};

}  // namespace mavrel::ui
