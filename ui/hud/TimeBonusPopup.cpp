#include "ui/hud/TimeBonusPopup.h"

#include <cmath>
#include <string>

#include "core/TimeBonus.h"
#include "engine/OpacityGroup.h"
#include "engine/ui/UiText.h"
#include "ui/kit/UiKit.h"

namespace mavrel::ui {

engine::Color TimeBonusPopup::ColourOf(progress::TimeCardSize size) {
  switch (size) {
    case progress::TimeCardSize::MEDIUM: return kit::SKY;
    case progress::TimeCardSize::LARGE: return kit::VIOLET;
    default: return kit::MINT;
  }
}

void TimeBonusPopup::Fill() {
  if (pool_ || !tile) return;
  template_ = &engine::Instantiate(tile, node());
  template_->SetActive(false);
  pool_ = std::make_unique<util::GenericPool<engine::Node>>(std::make_shared<util::NodeCreator>(node()), template_);
  pool_->Init(INITIAL_AMOUNT);
}

int TimeBonusPopup::Showing() const {
  int n = 0;
  if (pool_)
    for (engine::Node* label : pool_->Pool()) n += label->ActiveSelf() ? 1 : 0;
  return n;
}

void TimeBonusPopup::OnActivateTimeBonus(const progress::TimeBonus& timeBonus) {
  Fill();
  engine::Node* label = pool_ ? pool_->Get() : nullptr;
  if (!label) return;
  if (auto* text = label->GetComponentInChildren<engine::UiText>()) {
    text->text = "+" + std::to_string(static_cast<int>(std::lround(timeBonus.timeBonus)));
    text->color = ColourOf(timeBonus.size);
  }
  StartRoutine(Rise(this, label));
}

engine::Routine TimeBonusPopup::Rise(TimeBonusPopup* self, engine::Node* label) {
  auto* group = label->GetComponent<engine::OpacityGroup>();
  float elapsed = 0;
  while (elapsed < RISE_SECONDS) {
    const float k = elapsed / RISE_SECONDS;
    label->transform().localPosition.y = -RISE * kit::EaseOutCubic(k);
    const float pop = k < 0.15f ? 0.6f + 0.4f * kit::EaseOutBack(k / 0.15f) : 1.0f;
    label->transform().localScale = {pop, pop, 1};
    if (group) group->alpha = k < 0.55f ? 1.0f : 1.0f - (k - 0.55f) / 0.45f;
    elapsed += self->time().deltaTime;
    co_yield engine::Wait::NextFrame();
  }
  self->pool_->Release(label);
}

}  // namespace mavrel::ui
