#include "ui/overlays/AchievementToast.h"

#include "audio/LanguageSettings.h"
#include "engine/Node.h"
#include "ui/kit/AchievementTexts.h"
#include "ui/kit/UiKit.h"

namespace mavrel::ui {

void AchievementToast::OnStart() {
  if (panel) {
    restY_ = panel->transform().localPosition.y;
    panel->SetActive(false);
  }
}

void AchievementToast::OnAchievementUnlocked(const std::string& name) {
  const AchievementText* text = FindAchievementText(name);
  waiting_.push_back(text ? text->title : name);
  if (showing_) return;
  showing_ = true;
  StartRoutine(ShowAll(this));
}

engine::Routine AchievementToast::ShowAll(AchievementToast* self) {
  while (!self->waiting_.empty()) {
    const std::string title = self->waiting_.front();
    self->waiting_.pop_front();
    if (self->titleText) self->titleText->text = audio::LanguageSettings::Translate(title);
    if (self->panel) self->panel->SetActive(true);
    // In, a moment, out; in real time, so that a paused game still shows it.
    for (int phase = 0; phase < 3; ++phase) {
      const float duration = phase == 1 ? SHOW_SECONDS : SLIDE_SECONDS;
      for (float elapsed = 0; elapsed < duration; elapsed += self->time().unscaledDeltaTime) {
        const float k = elapsed / duration;
        const float shown = phase == 0 ? kit::EaseOutCubic(k) : phase == 1 ? 1.0f : 1.0f - kit::EaseOutCubic(k);
        if (self->panel) self->panel->transform().localPosition.y = self->restY_ + HIDDEN_OFFSET * (1 - shown);
        if (self->group) self->group->alpha = shown;
        co_yield engine::Wait::NextFrame();
      }
    }
    if (self->panel) self->panel->SetActive(false);
  }
  self->showing_ = false;
}

}  // namespace mavrel::ui
