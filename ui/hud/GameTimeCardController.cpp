#include "ui/hud/GameTimeCardController.h"

#include <string>

#include "core/MessageBus.h"
#include "services/AchievementKeys.h"
#include "services/TorvaneSocialManager.h"
#include "core/TimeCardMessages.h"
#include "engine/Node.h"
#include "game/GameController.h"
#include "progress/TimeCards.h"
#include "ui/kit/GUIResourcesContainer.h"

namespace mavrel::ui {

namespace {

game::GameModeType RunningMode() {
  return game::GameController::IsInstantiated() ? game::GameController::Instance().GetModeType()
                                                : game::GameModeType::NONE;
}

void PlayFlash(engine::Animator* animator) {
  if (animator && animator->HasState(GameTimeCardController::FLASH_STATE))
    animator->Play(GameTimeCardController::FLASH_STATE);
}

}  // namespace

void GameTimeCardController::UpdateCard() { UpdateCard(progress::TimeCards::GetTimeCardStat(size).Get()); }

void GameTimeCardController::UpdateCard(int count) {
  SetTimeCardColor(GUIResourcesContainer::visibleColor, GUIResourcesContainer::visibleColorBlack);
  const game::GameModeType mode = RunningMode();
  bool canPress = count > 0;
  if (mode == game::GameModeType::TUTORIAL) {
    canPress = true;
  } else if (mode == game::GameModeType::SURVIVAL || mode == game::GameModeType::ONEHUNDRED) {
    if (clickable) clickable->interactable = false;
    SetTimeCardColor(GUIResourcesContainer::hiddenColor, GUIResourcesContainer::hiddenColorBlack);
    if (group) group->alpha = 1;
    return;
  }
  if (timeCardCount) timeCardCount->text = std::to_string(count);
  if (clickable) clickable->interactable = canPress;
  if (group) group->alpha = canPress ? 1.0f : DISABLED_ALPHA;
}

void GameTimeCardController::UI_GameScene_SpendCard() {
  const bool tutorial = RunningMode() == game::GameModeType::TUTORIAL;
  // A button pressed as its last card goes (or from a stale state) adds no free seconds.
  if (!tutorial && progress::TimeCards::GetTimeCardStat(size).Get() <= 0) {
    UpdateCard();
    return;
  }
  if (game::GameController::IsInstantiated()) game::GameController::Instance().UseTimeCard(size);
  UpdateCard();
  ActivateTimeBonus();
  PlayFlash(cardFlash);
  PlayFlash(timeBoxFlash);
  if (!tutorial) services::TorvaneSocialManager::UnlockAchievement(services::AchievementKeys::USE_TIME_CARD_FOR_REAL);
}

void GameTimeCardController::ActivateTimeBonus() {
  game::MessageBus::Broadcast<game::ActivateTimeBonusMessage>(progress::TimeCards::GetTimeBonus(size));
}

void GameTimeCardController::SetTimeCardColor(engine::Color color, engine::Color textColor) {
  if (button) button->color = color;
  if (amountContainer) amountContainer->color = color;
  if (timeCardCount) timeCardCount->color = textColor;
}

}  // namespace mavrel::ui
