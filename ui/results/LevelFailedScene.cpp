#include "ui/results/LevelFailedScene.h"

#include "audio/MusicTransitionController.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "game/GameController.h"
#include "model/Sequence.h"
#include "progress/CoolDown.h"
#include "progress/GameAdsControllerBehaviour.h"
#include "ui/kit/GUIResourcesContainer.h"
#include "ui/results/LevelCompletedScene.h"
#include "ui/results/ScorePanel.h"

namespace mavrel::ui {

namespace {

void ResetReward(engine::Animator* a) {
  if (a && a->HasState(LevelFailedScene::REWARD_REST_STATE)) a->Play(LevelFailedScene::REWARD_REST_STATE);
}

void PlayReward(engine::Animator* a) {
  if (a && a->HasState(LevelFailedScene::REWARD_PLAY_STATE)) a->Play(LevelFailedScene::REWARD_PLAY_STATE);
}

}  // namespace

void LevelFailedScene::BeforeDisplay() {
  if (pressGuard) pressGuard->Hold();
  ShowPar(parLine);
  ResetReward(rewardAnimation);
  if (levelCompletedTextsAnim && levelCompletedTextsAnim->HasState(SLIDE_IN_STATE))
    levelCompletedTextsAnim->Play(SLIDE_IN_STATE);
  if (audio::MusicTransitionController::IsInstantiated())
    audio::MusicTransitionController::transitionToLevelCompleted();
  if (GUIResourcesContainer::IsInstantiated()) {
    const BoxSprites& wood = GUIResourcesContainer::Instance().GetBoxSprites(progress::LootBoxType::CHEAP);
    if (boxLid) boxLid->sprite = wood.lid;
    if (boxBottom) boxBottom->sprite = wood.bottom;
  }
  if (coolDownText) coolDownText->text = "";

  const engine::DateTime now = engine::Clock::Now();
  engine::DateTime end = now;
  if (game::GameController::IsInstantiated())
    if (auto sequence = game::GameController::Instance().GetCurrentSequence())
      end = progress::CoolDown::GetCoolDownEnd(*sequence, sequence->IsHard());
  coolDownDone_ = progress::CoolDown::IsCoolDownDone(now, end);
  SetLootBoxImages(end);
  if (boxLid) boxLid->color = GUIResourcesContainer::transparentColor;
  if (boxBottom) boxBottom->color = GUIResourcesContainer::transparentColor;
  // Hidden until this failure's advert is ready (an answer to an earlier one may have shown it).
  if (adButton) adButton->node().SetActive(false);
  if (coolDownDone_ && progress::GameAdsControllerBehaviour::IsInstantiated())
    progress::GameAdsControllerBehaviour::Instance().RequestAd(
        AD_PLACEMENT, AD_WAIT_SECONDS, [this](const std::string& p) { OnAdReady(p); },
        [this](const std::string& p) { OnAdTimeout(p); });
}

void LevelFailedScene::SetLootBoxImages(const engine::DateTime& end) {
  if (boxLid) boxLid->color = GUIResourcesContainer::visibleColor;
  if (boxBottom) boxBottom->color = GUIResourcesContainer::visibleColor;
  if (coolDownText) coolDownText->text = "";
  if (coolDownCaption) coolDownCaption->SetActive(false);
  const engine::DateTime now = engine::Clock::Now();
  if (progress::CoolDown::IsCoolDownDone(now, end)) return;
  if (coolDownCaption) coolDownCaption->SetActive(true);
  if (boxLid) boxLid->color = GUIResourcesContainer::transparentColor;
  if (boxBottom) boxBottom->color = GUIResourcesContainer::transparentColor;
  if (coolDownText) coolDownText->text = progress::CoolDown::GetTimeLeft(now, end);
}

void LevelFailedScene::AfterDisplay() {
  if (coolDownDone_) return;
  PlayReward(rewardAnimation);
  if (adButton) adButton->node().SetActive(false);
}

void LevelFailedScene::BeforeHide() {
  if (lootBoxGlitter) lootBoxGlitter->Stop();
}

void LevelFailedScene::AfterHide() {
  if (lootBoxGlitter) lootBoxGlitter->node().SetActive(false);
}

void LevelFailedScene::OnAdReady(const std::string&) {
  PlayReward(rewardAnimation);
  if (adButton) adButton->node().SetActive(true);
  if (lootBoxGlitter) {
    lootBoxGlitter->node().SetActive(true);
    lootBoxGlitter->Play();
  }
  if (boxLid) boxLid->color = GUIResourcesContainer::visibleColor;
  if (boxBottom) boxBottom->color = GUIResourcesContainer::visibleColor;
}

void LevelFailedScene::OnAdTimeout(const std::string&) { engine::Log::Info("Ad placement timed out"); }

void LevelFailedScene::UI_LevelFailed_WatchAdButton() {
  // A watched advert gives one wood box; either way the boxes are opened next.
  auto result = std::make_shared<progress::TimeCardMultiplierAdResult>(
      progress::AdType::pityBox, [] { ScorePanel::ShowOpenLootBoxScene(); }, [] { ScorePanel::ShowOpenLootBoxScene(); },
      std::vector<progress::LootBoxType>{progress::LootBoxType::CHEAP});
  if (progress::GameAdsControllerBehaviour::IsInstantiated())
    progress::GameAdsControllerBehaviour::Instance().DisplayAd(std::move(result), AD_PLACEMENT);
}

void LevelFailedScene::UI_LevelFailed_MenuButton() {
  if (game::GameController::IsInstantiated()) game::GameController::Instance().UI_LevelFailed_MenuButton();
}

void LevelFailedScene::UI_LevelFailed_RestartButton() {
  if (game::GameController::IsInstantiated()) game::GameController::Instance().UI_LevelFailed_RestartButton();
}

}  // namespace mavrel::ui
