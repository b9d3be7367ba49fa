// The "+5", "+10" or "+15" that rises beside the clock and fades when a time card is spent, in the
// card's colour. Its labels come from a fixed pool of 30, filled when it is first stepped.
#pragma once

#include <memory>

#include "core/TimeCardMessages.h"
#include "core/TimeCardSize.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "util/GenericPool.h"

namespace mavrel::ui {

class TimeBonusPopup : public engine::Component, public game::ActivateTimeBonusMessage {
 public:
  static constexpr int INITIAL_AMOUNT = 30;
  static constexpr float RISE_SECONDS = 0.9f;
  static constexpr float RISE = 120;  // canvas units

  // The label template (a UiText with an OpacityGroup on its node); copies are made under this node.
  std::shared_ptr<const engine::Prefab> tile;

  void OnStart() override { Fill(); }
  void OnActivateTimeBonus(const progress::TimeBonus& timeBonus) override;
  // The labels rising now.
  int Showing() const;

  // The colour of a card size: mint, sky, violet.
  static engine::Color ColourOf(progress::TimeCardSize size);

 private:
  void Fill();
  static engine::Routine Rise(TimeBonusPopup* self, engine::Node* label);
  std::unique_ptr<util::GenericPool<engine::Node>> pool_;
  engine::Node* template_ = nullptr;
};

}  // namespace mavrel::ui
