// One card of the sequence carousel: number, thumbnails, lock, reward boxes with their cool-downs,
// and its two faces (the picture face, and the difficulty face that starts a game).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/OpacityGroup.h"
#include "engine/Routine.h"
#include "engine/ui/Ui.h"
#include "core/MenuMessages.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "ui/menus/ISequenceCard.h"

namespace mavrel::ui {

class SequenceCardController : public engine::Component, public ISequenceCard, public game::ResetSequenceCardMessage {
 public:
  static constexpr float FACE_SECONDS = 0.2f;
  // States of the lock animation.
  static constexpr const char* LOCK_CLOSED_STATE = "Closed";
  static constexpr const char* LOCK_OPEN_STATE = "Open";
  static constexpr const char* LOCK_SHAKE_STATE = "Shake";

  int sequenceNumber = -100;
  engine::UiText* sequenceNumberText = nullptr;
  std::vector<engine::Node*> boxes;             // thumbnail slots
  std::vector<engine::UiImage*> thumbnails;     // one per slot, same order
  engine::LayoutGroup* glg = nullptr;           // grid of the slots
  engine::Node* rect = nullptr;                 // the card's own node
  engine::OpacityGroup* cg = nullptr;           // the card's own group
  engine::Node* cardContentGroup = nullptr;     // shown when playable
  engine::Node* lockedGroup = nullptr;          // shown when locked
  engine::OpacityGroup* _displayLevelGroup = nullptr;      // picture face
  engine::OpacityGroup* _difficultySelectGroup = nullptr;  // difficulty face
  engine::UiImage* normalLid = nullptr;
  engine::UiImage* normalBottom = nullptr;
  engine::UiText* normalCoolDown = nullptr;
  engine::UiImage* hardLid = nullptr;
  engine::UiImage* hardBottom = nullptr;
  engine::UiText* hardCoolDown = nullptr;
  engine::UiText* hardRewardText = nullptr;
  engine::Button* hard = nullptr;
  engine::UiText* normalGameModeText = nullptr;
  engine::Animator* openLockAnimation = nullptr;
  // Language -> caption of the normal-play button, for the tutorial card and the others; read from
  // the language tables when the card is created, unless set before.
  std::map<int, std::string> tutorialTranslation;
  std::map<int, std::string> normalTranslation;

  // Layout settings: the x of the normal reward box with and without the hard one beside it, the
  // grid cell for 2 and 3 columns, and the normal-play button's y with and without the hard button.
  float normalBoxX = -190, normalBoxAloneX = 0;
  engine::Vec2 twoColumnCell{270, 270}, threeColumnCell{224, 224};
  float normalButtonY = -130, normalButtonAloneY = 10;
  engine::Node* normalRewardGroup = nullptr;  // moved to normalBoxAloneX when there is no hard reward
  engine::Node* hardRewardGroup = nullptr;    // the rest of the hard reward (its shadow), shown with it
  engine::Node* normalButton = nullptr;       // moved to normalButtonAloneY when there is no hard play
  // The backdrop of the thumbnails and the veil of the lock, sized to the rows of thumbnails.
  engine::UiImage* thumbnailArea = nullptr;
  engine::UiImage* lockVeil = nullptr;
  float thumbnailAreaPadding = 56;
  float thumbnailAreaMinHeight = 330;
  // The boxes shown on the normal and hard play buttons (the rewards of each difficulty).
  engine::UiImage* normalButtonLid = nullptr;
  engine::UiImage* normalButtonBottom = nullptr;
  engine::UiImage* hardButtonLid = nullptr;
  engine::UiImage* hardButtonBottom = nullptr;

  static std::map<int, std::string> DefaultTutorialTranslation();
  static std::map<int, std::string> DefaultNormalTranslation();
  // The table's entry for the player's language, else its English entry.
  static std::string Caption(const std::map<int, std::string>& table);

  // ISequenceCard
  void SetSequenceNumber(int number, bool waitingUnlock, bool forcedUpdate) override;
  void SetX(float x) override;
  void OpenSequenceLock(const model::Sequence& sequence) override;
  bool IsAnimating() const override;
  void UpdateRewardBoxes() override;

  void UpdateCardDetails(bool waitingUnlock);
  // Face turns (0.2 s); the one running is replaced by a new one.
  void DisplayDifficultyGroup(float seconds = FACE_SECONDS);
  void DisplayLevelGroup(float seconds = FACE_SECONDS);

  // Buttons.
  void UI_LevelSelect_ModeSelect_ClickPlayButton();
  void UI_LevelSelect_ModeSelect_ClickPlayNormalButton();
  void UI_LevelSelect_ModeSelect_ClickPlayHardButton();
  void UI_LevelSelect_ModeSelect_ClickCancelModeSelectButton();
  // A tap on the lock of a locked card: the lock shakes and the locked sound plays.
  void UI_LevelSelect_ClickLock();
  // The card's sequence in a new normal (or, for sequence 1, tutorial) game; a locked one does not start.
  void StartSequence(bool hardOn);

  void OnResetSequenceCard() override { DisplayLevelGroup(FACE_SECONDS); }

  void OnCreate() override;
  void OnStart() override;

 private:
  void ResetLockAnimation();
  void ShowLockedFace(bool locked);
  void SetCoolDownDisplay(engine::UiImage* lid, engine::UiImage* bottom, engine::UiText* text, bool isHard);
  static engine::Routine TurnToDifficulty(SequenceCardController* self, float seconds);
  static engine::Routine TurnToPictures(SequenceCardController* self, float seconds);
  // Fades `from` out and `to` in over `seconds`, then makes `to` touchable.
  static engine::Routine CrossFade(SequenceCardController* self, engine::OpacityGroup* from, engine::OpacityGroup* to,
                                   float seconds);
  void StartFace(engine::Routine routine);
  engine::RoutineHandle face_;
  // What the reward boxes were last worked out from: the same sequence, store, store changes and
  // clock second show the same, so a card that glides by reads nothing again.
  struct RewardsShown {
    int sequence = -1;
    const void* store = nullptr;
    uint64_t changes = 0;
    int64_t second = 0;
    bool operator==(const RewardsShown&) const = default;
  };
  RewardsShown rewardsShown_;
};

}  // namespace mavrel::ui
