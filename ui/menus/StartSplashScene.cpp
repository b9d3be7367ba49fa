#include "ui/menus/StartSplashScene.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "services/TorvaneSocialManager.h"
#include "progress/DailyRewardBehaviour.h"
#include "ui/kit/HistoryApi.h"
#include "ui/menus/ModeSelectScene.h"

namespace mavrel::ui {

namespace {
const engine::Color VISIBLE{1, 1, 1, 1};
const engine::Color HIDDEN{1, 1, 1, 0};
}  // namespace

void TouchToContinue::OnStart() {
  if (touchArea) touchArea->interactable = false;
  if (continueText) continueText->color = HIDDEN;
  StartRoutine(Appear(this));
}

engine::Routine TouchToContinue::Appear(TouchToContinue* self) {
  co_yield engine::Wait::RealSeconds(APPEAR_DELAY);
  float elapsed = 0;
  while (elapsed < FADE_SECONDS) {
    if (self->continueText) self->continueText->color = engine::Lerp(HIDDEN, VISIBLE, elapsed / FADE_SECONDS);
    elapsed += self->time().deltaTime;
    co_yield engine::Wait::EndOfFrame();
  }
  if (self->continueText) self->continueText->color = VISIBLE;
  if (self->touchArea) self->touchArea->interactable = true;
  if (self->blinkAnimation) self->blinkAnimation->Play("Blink");
}

void TouchToContinue::OnUpdate() {
  if (!touchArea || !touchArea->interactable || Scenes::LastShownScene() != SceneClassOf<StartSplashScene>()) return;
  // Any key but the fullscreen switch: the invitation asks for no particular one.
  for (const engine::KeyPress& k : scene().input().keys)
    if (k.key != engine::Key::F11) {
      touchArea->Click();
      return;
    }
}

void TouchToContinue::ShowLevelSelect() {
  services::TorvaneSocialManager::Init();
  services::TorvaneSocialManager::Signin();
  // The daily reward comes first when one is due (it returns to the mode menu).
  if (progress::DailyRewardBehaviour::IsInstantiated() && progress::DailyRewardBehaviour::Instance().ShouldGiveDailyReward())
    HistoryApi::ChangeTo(game::SceneId::DailyRewardScene);
  else
    HistoryApi::RootChangeTo<ModeSelectScene>();
}

}  // namespace mavrel::ui
