#include "ui/results/ScorePanel.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "game/GameController.h"
#include "model/SequenceCompletion.h"
#include "progress/CoolDown.h"
#include "progress/GameAdsControllerBehaviour.h"
#include "ui/kit/GUIResourcesContainer.h"
#include "ui/kit/OptionalScenes.h"

namespace mavrel::ui {

using progress::LootBoxType;

namespace {

void Scale(engine::Component* c, float x, float y) {
  if (c) c->node().transform().localScale = {x, y, 1};
}

void Tint(engine::UiImage* image, engine::Color color) {
  if (image) image->color = color;
}

}  // namespace

void ScorePanel::SetButtonShown(engine::Button* button, bool shown) {
  if (!button) return;
  button->interactable = shown;
  Scale(button, shown ? 1.0f : 0.0f, shown ? 1.0f : 0.0f);
}

void ScorePanel::ListenSequenceCompleted(model::SequenceCompletion& completion) {
  // Hidden until this completion's advert is ready (an answer to an earlier one may have shown it).
  if (doubleButton) {
    doubleButton->interactable = false;
    doubleButton->node().SetActive(false);
  }
  // The game credited the boxes (and started the cool-down) when it ended: this panel shows them.
  lootToBeReceived = completion.lootBoxesGiven();
  const std::optional<engine::DateTime>& coolingDownUntil = completion.rewardCoolingDownUntil();
  hasCooldownEnded = !coolingDownUntil;
  SetLootBoxImages(lootToBeReceived, coolingDownUntil.value_or(engine::Clock::Now()));
  if (startBurst) startBurst->node().SetActive(HasReward());
  if (progress::GameAdsControllerBehaviour::IsInstantiated())
    progress::GameAdsControllerBehaviour::Instance().RequestAd(
        AD_PLACEMENT, AD_WAIT_SECONDS, [this](const std::string& p) { OnAdReady(p); },
        [this](const std::string& p) { OnAdTimeout(p); });
}

void ScorePanel::SetLootBoxImages(const std::vector<LootBoxType>& boxes, const engine::DateTime& end) {
  SetButtonShown(claimReward, true);
  SetButtonShown(backToMenu, false);
  Tint(centerBoxLid3, GUIResourcesContainer::visibleColor);
  Tint(centerBoxBottom3, GUIResourcesContainer::visibleColor);
  if (coolDownText) coolDownText->text = "";
  if (coolDownCaption) coolDownCaption->SetActive(false);
  if (nothingEarnedCaption) nothingEarnedCaption->SetActive(false);
  SetBox(boxes);
  if (hasCooldownEnded && EarnedAny(boxes)) return;
  if (hasCooldownEnded) {
    // Nothing earned: no box to show or claim, only the way back.
    SetBoxSprite(centerBoxLid3, centerBoxBottom3, centerShadow, centerCount, centerCountText, LootBoxType::NONE, 0, {0, 0});
    if (nothingEarnedCaption) nothingEarnedCaption->SetActive(true);
    SetButtonShown(claimReward, false);
    SetButtonShown(backToMenu, true);
    if (doubleButton) doubleButton->node().SetActive(false);
    return;
  }

  SetBoxSprite(centerBoxLid3, centerBoxBottom3, centerShadow, centerCount, centerCountText, LootBoxType::CHEAP, 0,
               centerScale);
  Tint(centerBoxLid3, GUIResourcesContainer::transparentColor);
  Tint(centerBoxBottom3, GUIResourcesContainer::transparentColor);
  if (coolDownText) coolDownText->text = progress::CoolDown::GetTimeLeft(engine::Clock::Now(), end);
  if (coolDownCaption) coolDownCaption->SetActive(true);
  SetButtonShown(claimReward, false);
  SetButtonShown(backToMenu, true);
  SetBoxSprite(rightBoxLid2, rightBoxBottom2, rightShadow, rightCount, rightCountText, LootBoxType::NONE, 0, {0, 0});
  SetBoxSprite(leftBoxLid1, leftBoxBottom1, leftShadow, leftCount, leftCountText, LootBoxType::NONE, 0, {0, 0});
  if (doubleButton) doubleButton->node().SetActive(false);
}

void ScorePanel::SetBox(const std::vector<LootBoxType>& boxes) {
  int e = 0, n = 0, c = 0;
  for (LootBoxType t : boxes) {
    if (t == LootBoxType::EXPENSIVE) ++e;
    else if (t == LootBoxType::NORMAL) ++n;
    else if (t == LootBoxType::CHEAP) ++c;
  }
  struct Kind {
    LootBoxType type;
    int count;
  };
  std::vector<Kind> present;
  if (e > 0) present.push_back({LootBoxType::EXPENSIVE, e});
  if (n > 0) present.push_back({LootBoxType::NORMAL, n});
  if (c > 0) present.push_back({LootBoxType::CHEAP, c});

  Kind centre = present.size() > 0 ? present[0] : Kind{LootBoxType::CHEAP, 0};
  SetBoxSprite(centerBoxLid3, centerBoxBottom3, centerShadow, centerCount, centerCountText, centre.type, centre.count,
               centerScale);
  if (present.size() > 1)
    SetBoxSprite(rightBoxLid2, rightBoxBottom2, rightShadow, rightCount, rightCountText, present[1].type,
                 present[1].count, rightScale);
  else
    SetBoxSprite(rightBoxLid2, rightBoxBottom2, rightShadow, rightCount, rightCountText, LootBoxType::NONE, 0, {0, 0});
  if (present.size() > 2)
    SetBoxSprite(leftBoxLid1, leftBoxBottom1, leftShadow, leftCount, leftCountText, present[2].type, present[2].count,
                 leftScale);
  else
    SetBoxSprite(leftBoxLid1, leftBoxBottom1, leftShadow, leftCount, leftCountText, LootBoxType::NONE, 0, {0, 0});
}

void ScorePanel::SetBoxSprite(engine::UiImage* top, engine::UiImage* bottom, engine::UiImage* shadow,
                              engine::UiImage* countBox, engine::UiText* countBoxText, LootBoxType type, int count,
                              engine::Vec2 scale) {
  Scale(top, 0, 0);
  Scale(bottom, 0, 0);
  Scale(countBox, 0, 0);
  Scale(shadow, 0, 0);
  if (countBoxText) countBoxText->color = GUIResourcesContainer::hiddenColor;
  if (type == LootBoxType::NONE) return;
  if (countBoxText) countBoxText->color = GUIResourcesContainer::visibleColorBlack;
  if (GUIResourcesContainer::IsInstantiated()) {
    const BoxSprites& sprites = GUIResourcesContainer::Instance().GetBoxSprites(type);
    if (bottom) bottom->sprite = sprites.bottom;
    if (top) top->sprite = sprites.lid;
  }
  Scale(top, 1, 1);
  Scale(bottom, 1, 1);
  if (shadow) shadow->node().transform().localScale = {scale.x, scale.y, 0};
  if (count > 0) {
    if (countBoxText) countBoxText->text = std::to_string(count);
    Scale(countBox, 1, 1);
  }
}

bool ScorePanel::EarnedAny(const std::vector<LootBoxType>& boxes) {
  for (LootBoxType t : boxes)
    if (t != LootBoxType::NONE) return true;
  return false;
}

bool ScorePanel::HasReward() const { return hasCooldownEnded && EarnedAny(lootToBeReceived); }

void ScorePanel::OnAdReady(const std::string&) {
  if (!HasReward() || !doubleButton) return;
  doubleButton->node().SetActive(true);
  doubleButton->interactable = true;
}

void ScorePanel::OnAdTimeout(const std::string&) { engine::Log::Info("Ad timed out"); }

void ScorePanel::UI_Button_ClaimReward() {
  lootToBeReceived.clear();
  ShowOpenLootBoxScene();
}

void ScorePanel::UI_Button_WatchAdForExtraLoot() {
  // A watched advert credits the same boxes once more; either way the boxes are opened next.
  auto result = std::make_shared<progress::TimeCardMultiplierAdResult>(
      progress::AdType::doubleLootBoxes, [] { ShowOpenLootBoxScene(); }, [] { ShowOpenLootBoxScene(); },
      lootToBeReceived);
  lootToBeReceived.clear();
  if (progress::GameAdsControllerBehaviour::IsInstantiated())
    progress::GameAdsControllerBehaviour::Instance().DisplayAd(std::move(result), AD_PLACEMENT);
}

void ScorePanel::UI_BackToMenu() {
  if (game::GameController::IsInstantiated()) game::GameController::Instance().UI_LevelCompleted_BackToMenu();
}

void ScorePanel::ShowOpenLootBoxScene() {
  if (RootChangeToRegistered<LOOT_BOX_OPEN_SCENE_2>()) return;
  UI_BackToMenu();
}

}  // namespace mavrel::ui
