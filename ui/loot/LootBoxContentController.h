// The loot-box show: one box after another drops in, shakes and opens, and the time cards it holds
// fly out (up to one of each size every 0.2 s) and land on the counters. Each box is taken from
// the stock and its cards credited the moment it opens, so leaving or a kill in the middle loses
// nothing and credits nothing twice. Holding the screen speeds the show up; a tap leaves once
// everything is open.
//
// The box animation (`giveLootAnimation`) has the states "Idle", "DisplayLootBox" and
// "HideLootBox", the bool "Play" and the trigger "End"; it calls the Anim_ cues, DisplayContent()
// when the cards come out, and, after "End" with "Play" still on, OpenLootBox() for the next box.
#pragma once

#include "core/LootBoxType.h"
#include "core/TimeCardSize.h"
#include "core/TorvaneSingletonBehaviour.h"
#include "engine/Animation.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSparkles.h"
#include "progress/Loot.h"
#include "ui/loot/BoxCountController.h"
#include "ui/kit/MenuTimeCardsController.h"

namespace mavrel::ui {

class LootBoxContentController : public game::TorvaneSingletonBehaviour<LootBoxContentController> {
 public:
  static constexpr const char* IDLE_STATE = "Idle";
  static constexpr const char* DISPLAY_STATE = "DisplayLootBox";
  static constexpr const char* HIDE_STATE = "HideLootBox";
  static constexpr const char* PLAY_PARAMETER = "Play";
  static constexpr const char* END_TRIGGER = "End";
  // States of the two hint animations: at their first frame, and playing.
  static constexpr const char* HINT_REST_STATE = "Rest";
  static constexpr const char* HINT_PLAY_STATE = "Play";
  // Seconds between two launches of cards.
  static constexpr float LAUNCH_INTERVAL = 0.2f;
  // Each level of speed-up makes the show this much faster.
  static constexpr float CARD_SPEED_UP = 1.5f;
  // Started counts after leaving: no further launch.
  static constexpr int NO_MORE_LAUNCHES = 9999;

  engine::Animator* giveLootAnimation = nullptr;
  engine::Animator* hideSpeedUp = nullptr;
  engine::Animator* displayContinue = nullptr;
  engine::UiImage* bottom = nullptr;
  engine::UiImage* top = nullptr;
  MenuTimeCardsController* totalTimeCardController = nullptr;
  BoxCountController* woodBoxCountController = nullptr;
  BoxCountController* silverBoxCountController = nullptr;
  BoxCountController* goldBoxCountController = nullptr;
  float cardAnimationMultiplierSpeed = CARD_SPEED_UP;
  engine::Node* particleSystemContainer = nullptr;
  engine::UiSparkles* particles = nullptr;
  // The whole screen: pressed (speed up) and tapped (slow down, or leave).
  engine::Button* screen = nullptr;

  int smallStarted = 0, mediumStarted = 0, largeStarted = 0;
  float waitTime = 0;
  bool giveLoot = false;
  int ended = 0;
  bool toRight = false;
  progress::Loot generatedLoot;
  int speedUp = 0;
  progress::LootBoxType openedType = progress::LootBoxType::NONE;

  // Before the scene shows: the speed, the hints at rest, the box counters, the card counters.
  void BeforeDisplay();
  // Opens the next box (credited at once) and starts its show; with none, the show is over.
  void OpenLootBox();
  static progress::LootBoxType GetNextBox();
  static int GetTotalBoxCount();
  void SetImage(progress::LootBoxType type);
  bool isLootGivingEnded() const;
  // No box left and every card of the last one landed.
  bool AllOpened() const { return GetTotalBoxCount() <= 0 && isLootGivingEnded(); }

  // Cues of the box animation.
  void Anim_PlayBoxDrop();
  void Anim_PlayBoxHitGround();
  void Anim_PlayLidShake();
  void Anim_OpeningParticles();
  void Anim_EndParticleEngine();
  void DisplayContent();
  void HideBox();

  void UI_On_Finger_Down();
  void UI_LootBoxScene_OnScreenClick();
  // A card has landed.
  void AnimationEnded();
  // Leaves for the menu the boxes were opened over (HistoryApi::ChangeToReturning: a menu's help
  // area gave a box there), or else the selection menu of the game mode.
  void ExitScene();
  // Both hints at their first frame.
  void RestHints();

  void OnUpdate() override;
  // The flying cards forget the show.
  void OnDestroy() override;

 private:
  void InitLoot();
  void LootCardAnimation(progress::TimeCardSize size);
  void ApplySpeed();
  void ShowEndHints();
  BoxCountController* CounterOf(progress::LootBoxType type) const;
  bool wasPressed_ = false;
};

}  // namespace mavrel::ui
