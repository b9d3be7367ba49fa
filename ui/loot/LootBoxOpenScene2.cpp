#include "ui/loot/LootBoxOpenScene2.h"

#include "audio/MusicTransitionController.h"
#include "ui/loot/LootBoxContentController.h"

namespace mavrel::ui {

void LootBoxOpenScene2::BeforeDisplay() {
  if (audio::MusicTransitionController::IsInstantiated()) audio::MusicTransitionController::transitionToLevelCompleted();
  if (LootBoxContentController::IsInstantiated()) LootBoxContentController::Instance().BeforeDisplay();
}

void LootBoxOpenScene2::AfterHide() {
  if (LootBoxContentController::IsInstantiated()) LootBoxContentController::Instance().RestHints();
}

void LootBoxOpenScene2::AfterDisplay() {
  if (LootBoxContentController::IsInstantiated()) LootBoxContentController::Instance().OpenLootBox();
}

}  // namespace mavrel::ui
