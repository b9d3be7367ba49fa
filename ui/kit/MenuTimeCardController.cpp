#include "ui/kit/MenuTimeCardController.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "progress/TimeCards.h"

namespace mavrel::ui {

namespace {
void SetAlpha(engine::UiImage* image, float alpha) {
  if (image) image->color.a = alpha;
}
}  // namespace

void MenuTimeCardController::OnStart() {
  containerVisibleAlpha = 1;
  containerDisabledAlpha = 0.2f;
  UpdateCard(GetCardCount());
}

int MenuTimeCardController::GetCardCount() const { return progress::TimeCards::GetTimeCardStat(size).Get(); }

void MenuTimeCardController::UpdateCard(int cardCount) {
  if (cardCountText) cardCountText->text = std::to_string(cardCount);
  const bool some = cardCount > 0;
  SetAlpha(container, some ? containerVisibleAlpha : containerDisabledAlpha);
  SetAlpha(amountContainer, some ? 1.0f : 0.0f);
  if (cardCountText) cardCountText->color.a = some ? 1.0f : 0.0f;
}

int MenuTimeCardController::ShownCount() const {
  if (!cardCountText) return 0;
  const std::string& t = cardCountText->text;
  int value = 0;
  std::from_chars(t.data(), t.data() + t.size(), value);
  return value;
}

void MenuTimeCardController::Increase() {
  const int shown = ShownCount();
  UpdateCard(shown < INT32_MAX ? shown + 1 : shown);
}

void MenuTimeCardController::Flash() {
  if (enhancedCoroutine) enhancedCoroutine->Stop();
  enhancedCoroutine = std::make_shared<util::EnhancedCoroutine>(FlashAnimation(this, FLASH_SECONDS));
  enhancedCoroutine->Start(*this);
}

engine::Routine MenuTimeCardController::FlashAnimation(MenuTimeCardController* self, float executionTime) {
  engine::UiImage* flash = self->flashImage;
  if (!flash) co_return;
  float elapsed = 0;
  while (elapsed < executionTime && flash->color.a < 1) {
    flash->color.a = elapsed / executionTime;
    elapsed += self->time().deltaTime;
    co_yield engine::Wait::EndOfFrame();
  }
  elapsed = 0;
  while (elapsed < executionTime && flash->color.a > 0) {
    flash->color.a = 1 - elapsed / executionTime;
    elapsed += self->time().deltaTime;
    co_yield engine::Wait::EndOfFrame();
  }
  flash->color.a = 0;
}

}  // namespace mavrel::ui
