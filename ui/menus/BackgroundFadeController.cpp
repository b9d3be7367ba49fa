#include "ui/menus/BackgroundFadeController.h"

#include "engine/Node.h"
#include "engine/Random.h"

namespace mavrel::ui {

void BackgroundFadeController::OnStart() {
  started_ = true;
  Run();
}

void BackgroundFadeController::SetBlending(bool blending) {
  if (blending_ == blending) return;
  blending_ = blending;
  if (!blending) {
    if (fade_) StopRoutine(fade_);
    fade_ = {};
  } else {
    Run();
  }
}

void BackgroundFadeController::Run() {
  if (!started_ || !blending_ || IsRunning(fade_) || !node().ActiveInHierarchy()) return;
  fade_ = StartRoutine(Fade(this));
}

engine::Routine BackgroundFadeController::Fade(BackgroundFadeController* self) {
  using engine::UiBlendImage;
  if (!self->background || self->allGradients.empty()) co_return;
  engine::UiMaterial* material = &self->background->material;
  while (true) {
    if (self->alpha_ < 0) {
      if (!self->picked_) {
        self->picked_ = true;
        self->currentBackground = self->targetBackground;
        self->targetBackground = engine::Random::Range(0, static_cast<int>(self->allGradients.size()));
        material->SetTexture(UiBlendImage::FIRST_TEXTURE, self->allGradients[self->currentBackground]);
        material->SetTexture(UiBlendImage::SECOND_TEXTURE, self->allGradients[self->targetBackground]);
        material->SetFloat(UiBlendImage::FADE, 0);
      }
      co_yield engine::Wait::Seconds(self->timeBetweenFades);
      self->alpha_ = 0;
      material->SetFloat(UiBlendImage::FADE, 0);
      co_yield engine::Wait::Seconds(self->fadeDelay);
    }
    while (true) {
      self->alpha_ += self->fadeStep;
      if (self->alpha_ >= 1) break;
      material->SetFloat(UiBlendImage::FADE, self->alpha_);
      co_yield engine::Wait::Seconds(self->fadeDelay);
    }
    self->alpha_ = -1;
    self->picked_ = false;
  }
}

}  // namespace mavrel::ui
