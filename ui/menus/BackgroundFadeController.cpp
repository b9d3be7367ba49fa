#include "ui/menus/BackgroundFadeController.h"

#include "engine/Random.h"

namespace mavrel::ui {

void BackgroundFadeController::OnStart() { StartRoutine(Fade(this)); }

engine::Routine BackgroundFadeController::Fade(BackgroundFadeController* self) {
  using engine::UiBlendImage;
  if (!self->background || self->allGradients.empty()) co_return;
  while (true) {
    self->currentBackground = self->targetBackground;
    self->targetBackground = engine::Random::Range(0, static_cast<int>(self->allGradients.size()));
    engine::UiMaterial* material = &self->background->material;
    material->SetTexture(UiBlendImage::FIRST_TEXTURE, self->allGradients[self->currentBackground]);
    material->SetTexture(UiBlendImage::SECOND_TEXTURE, self->allGradients[self->targetBackground]);
    material->SetFloat(UiBlendImage::FADE, 0);
    co_yield engine::Wait::Seconds(self->timeBetweenFades);
    float alpha = 0;
    material->SetFloat(UiBlendImage::FADE, alpha);
    co_yield engine::Wait::Seconds(self->fadeDelay);
    while (true) {
      alpha += self->fadeStep;
      if (alpha >= 1) break;
      material->SetFloat(UiBlendImage::FADE, alpha);
      co_yield engine::Wait::Seconds(self->fadeDelay);
    }
  }
}

}  // namespace mavrel::ui
