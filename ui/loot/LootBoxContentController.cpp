#include "ui/loot/LootBoxContentController.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "engine/Log.h"
#include "game/GameController.h"
#include "progress/LootBoxOpening.h"
#include "progress/PuzzlePlayerStats.h"
#include "ui/loot/AnimatedTimeCardPoolBehaviour.h"
#include "ui/kit/GUIResourcesContainer.h"
#include "ui/kit/HistoryApi.h"
#include "ui/loot/LootCardMoveController.h"
#include "ui/loot/LootSceneTimeCardsBehaviour.h"

namespace mavrel::ui {

using progress::LootBoxType;
using progress::TimeCardSize;

namespace {
void PlayState(engine::Animator* animator, const char* state) {
  if (animator && animator->HasState(state)) animator->Play(state);
}
}  // namespace

void LootBoxContentController::ApplySpeed() {
  if (giveLootAnimation) giveLootAnimation->speed = std::max(1.0f, cardAnimationMultiplierSpeed * static_cast<float>(speedUp));
}

void LootBoxContentController::BeforeDisplay() {
  ApplySpeed();
  RestHints();
  using progress::PuzzlePlayerStats;
  const int wood = PuzzlePlayerStats::cheapChestCount.Get();
  const int silver = PuzzlePlayerStats::normalChestCount.Get();
  const int gold = PuzzlePlayerStats::expensiveChestCount.Get();
  if (woodBoxCountController) woodBoxCountController->Init(wood);
  if (silverBoxCountController) silverBoxCountController->Init(silver);
  if (goldBoxCountController) goldBoxCountController->Init(gold);
  if (GetTotalBoxCount() == 1)
    for (BoxCountController* c : {woodBoxCountController, silverBoxCountController, goldBoxCountController})
      if (c) c->Hide();
  if (totalTimeCardController) totalTimeCardController->UpdateAll();
  // Nothing of an earlier showing goes on flying or launching.
  if (AnimatedTimeCardPoolBehaviour::IsInstantiated()) AnimatedTimeCardPoolBehaviour::Instance().ReleaseAll();
  giveLoot = false;
  generatedLoot = {};
  ended = 0;
  PlayState(giveLootAnimation, IDLE_STATE);
}

void LootBoxContentController::OpenLootBox() {
  InitLoot();
  if (openedType == LootBoxType::NONE) {
    // No box to open: no empty box drops in; the show is over at once.
    if (giveLootAnimation) giveLootAnimation->SetBool(PLAY_PARAMETER, false);
    ShowEndHints();
    return;
  }
  if (giveLootAnimation) giveLootAnimation->SetBool(PLAY_PARAMETER, true);
  PlayState(giveLootAnimation, DISPLAY_STATE);
}

LootBoxType LootBoxContentController::GetNextBox() { return progress::LootBoxOpening::GetNextBox(); }

int LootBoxContentController::GetTotalBoxCount() { return progress::LootBoxOpening::GetTotalBoxCount(); }

void LootBoxContentController::SetImage(LootBoxType type) {
  if (!GUIResourcesContainer::IsInstantiated()) return;
  const BoxSprites& sprites = GUIResourcesContainer::Instance().GetBoxSprites(type);
  if (bottom) bottom->sprite = sprites.bottom;
  if (top) top->sprite = sprites.lid;
}

bool LootBoxContentController::isLootGivingEnded() const {
  return ended >= generatedLoot.small + generatedLoot.medium + generatedLoot.large;
}

BoxCountController* LootBoxContentController::CounterOf(LootBoxType type) const {
  switch (type) {
    case LootBoxType::CHEAP: return woodBoxCountController;
    case LootBoxType::NORMAL: return silverBoxCountController;
    case LootBoxType::EXPENSIVE: return goldBoxCountController;
    case LootBoxType::NONE: break;
  }
  return nullptr;
}

void LootBoxContentController::InitLoot() {
  // The box out and its cards in, in one transaction, before any card is shown.
  const progress::LootBoxOpening::Opened opened = progress::LootBoxOpening::OpenNextBox();
  openedType = opened.type;
  SetImage(opened.type);
  generatedLoot = opened.loot;
  ended = 0;
  if (BoxCountController* counter = CounterOf(opened.type)) counter->Decrease();
}

void LootBoxContentController::Anim_PlayBoxDrop() { audio::SoundManager::PlayLootDrop(); }
void LootBoxContentController::Anim_PlayBoxHitGround() { audio::SoundManager::PlayLootDrop(); }
void LootBoxContentController::Anim_PlayLidShake() { audio::SoundManager::PlayLidShake(); }

void LootBoxContentController::Anim_OpeningParticles() {
  if (particleSystemContainer) particleSystemContainer->SetActive(true);
  if (particles) particles->Play();
  audio::SoundManager::PlayLootOpen();
}

void LootBoxContentController::Anim_EndParticleEngine() {
  if (particles) particles->Stop();
  if (particleSystemContainer) particleSystemContainer->SetActive(false);
}

void LootBoxContentController::DisplayContent() {
  smallStarted = mediumStarted = largeStarted = 0;
  ended = 0;
  if (AnimatedTimeCardPoolBehaviour::IsInstantiated()) AnimatedTimeCardPoolBehaviour::Instance().ReleaseAll();
  giveLoot = true;
}

void LootBoxContentController::HideBox() { PlayState(giveLootAnimation, HIDE_STATE); }

void LootBoxContentController::UI_On_Finger_Down() {
  if (GetTotalBoxCount() <= 0 && isLootGivingEnded()) return;
  ++speedUp;
  ApplySpeed();
}

void LootBoxContentController::UI_LootBoxScene_OnScreenClick() {
  if (AllOpened()) {
    if (speedUp <= 0) {
      ExitScene();
      return;
    }
    speedUp = 0;
  } else {
    speedUp = std::max(0, speedUp - 1);
  }
  // The box slows down with the cards when the finger lifts.
  ApplySpeed();
}

void LootBoxContentController::AnimationEnded() {
  ++ended;
  if (!isLootGivingEnded()) return;
  if (GetTotalBoxCount() > 0) {
    giveLoot = false;
    if (giveLootAnimation) giveLootAnimation->SetTrigger(END_TRIGGER);
    return;
  }
  if (giveLootAnimation) giveLootAnimation->SetBool(PLAY_PARAMETER, false);
  ShowEndHints();
}

void LootBoxContentController::RestHints() {
  PlayState(hideSpeedUp, HINT_REST_STATE);
  PlayState(displayContinue, HINT_REST_STATE);
}

void LootBoxContentController::ShowEndHints() {
  PlayState(hideSpeedUp, HINT_PLAY_STATE);
  PlayState(displayContinue, HINT_PLAY_STATE);
}

void LootBoxContentController::ExitScene() {
  if (giveLootAnimation) giveLootAnimation->SetTrigger(END_TRIGGER);
  if (AnimatedTimeCardPoolBehaviour::IsInstantiated()) AnimatedTimeCardPoolBehaviour::Instance().ReleaseAll();
  giveLoot = false;
  smallStarted = mediumStarted = largeStarted = NO_MORE_LAUNCHES;
  if (HistoryApi::TakeReturnToOpener()) {
    HistoryApi::Previous(game::SceneId::ModeSelectScene);
  } else if (game::GameController::IsInstantiated()) {
    game::GameController::Instance().ReturnToLevelSelect();
  }
}


void LootBoxContentController::LootCardAnimation(TimeCardSize size) {
  engine::Node* gob =
      AnimatedTimeCardPoolBehaviour::IsInstantiated() ? AnimatedTimeCardPoolBehaviour::Instance().Get() : nullptr;
  if (!gob) {
    // No card free to fly (the pool has logged it): the card counts as landed, so the show goes on.
    if (LootSceneTimeCardsBehaviour::IsInstantiated())
      if (MenuTimeCardController* counter = LootSceneTimeCardsBehaviour::Instance().For(size)) counter->Increase();
    AnimationEnded();
    return;
  }
  gob->transform().localPosition = {0, 0, 0};
  gob->transform().localScale = {1, 1, 1};
  toRight = !toRight;
  if (auto* card = gob->GetComponent<LootCardMoveController>()) card->Play(size, toRight, this);
}

void LootBoxContentController::OnDestroy() {
  if (!AnimatedTimeCardPoolBehaviour::IsInstantiated()) return;
  for (engine::Node* gob : AnimatedTimeCardPoolBehaviour::Instance().Cards())
    if (auto* card = gob->GetComponent<LootCardMoveController>(); card && card->owner == this) card->owner = nullptr;
}

void LootBoxContentController::OnUpdate() {
  const bool pressed = screen && screen->Pressed();
  if (pressed && !wasPressed_) UI_On_Finger_Down();
  wasPressed_ = pressed;

  if (waitTime > LAUNCH_INTERVAL && giveLoot) {
    struct Launch {
      TimeCardSize size;
      int* started;
      int wanted;
    } launches[] = {{TimeCardSize::SMALL, &smallStarted, generatedLoot.small},
                    {TimeCardSize::MEDIUM, &mediumStarted, generatedLoot.medium},
                    {TimeCardSize::LARGE, &largeStarted, generatedLoot.large}};
    for (Launch& l : launches) {
      if (*l.started >= l.wanted) continue;
      LootCardAnimation(l.size);
      ++*l.started;
    }
    waitTime = 0;
  } else {
    waitTime += time().deltaTime;
  }
}

}  // namespace mavrel::ui
