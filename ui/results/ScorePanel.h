// The completed scene's reward panel: up to three boxes (best in the middle) with counts, which the
// game credited when it ended, and the buttons that lead on; a faded box with the time left while
// the reward cools down; only the way back when nothing was earned.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Math.h"
#include "engine/ui/Ui.h"
#include "core/SequenceMessages.h"
#include "core/LootBoxMessages.h"
#include "core/LootBoxType.h"
#include "core/TorvaneSingletonBehaviour.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSparkles.h"
#include "engine/ui/UiText.h"

namespace mavrel::ui {

class ScorePanel : public game::TorvaneSingletonBehaviour<ScorePanel>,
                   public game::SequenceCompletedMessage,
                   public game::ActivateLootBoxGlitterMessage,
                   public game::PlayLootBoxGlitterMessage {
 public:
  static constexpr const char* AD_PLACEMENT = "sequenceCompleted";
  static constexpr float AD_WAIT_SECONDS = 5;

  std::vector<progress::LootBoxType> lootToBeReceived;

  engine::UiImage* leftBoxLid1 = nullptr;
  engine::UiImage* leftBoxBottom1 = nullptr;
  engine::UiImage* leftShadow = nullptr;
  engine::UiImage* leftCount = nullptr;
  engine::UiText* leftCountText = nullptr;
  engine::UiImage* rightBoxLid2 = nullptr;
  engine::UiImage* rightBoxBottom2 = nullptr;
  engine::UiImage* rightShadow = nullptr;
  engine::UiImage* rightCount = nullptr;
  engine::UiText* rightCountText = nullptr;
  engine::UiImage* centerBoxLid3 = nullptr;
  engine::UiImage* centerBoxBottom3 = nullptr;
  engine::UiImage* centerShadow = nullptr;
  engine::UiImage* centerCount = nullptr;
  engine::UiText* centerCountText = nullptr;
  engine::UiImage* startBurst = nullptr;
  engine::UiText* coolDownText = nullptr;
  engine::Node* coolDownCaption = nullptr;  // shown with the time left
  engine::Node* nothingEarnedCaption = nullptr;  // shown when the game earned no box
  engine::Button* claimReward = nullptr;
  engine::Button* backToMenu = nullptr;
  engine::Button* doubleButton = nullptr;
  engine::UiSparkles* lootBoxGlitter = nullptr;

  bool hasCooldownEnded = true;
  engine::Vec2 centerScale{0.85f, 0.85f};
  engine::Vec2 leftScale{0.64f, 0.64f};
  engine::Vec2 rightScale{0.66f, 0.66f};

  void ListenSequenceCompleted(model::SequenceCompletion& sequenceCompletion) override;
  void OnActivateLootBoxGlitter(bool) override {}
  void OnPlayLootBoxGlitter(bool) override {}

  // The boxes, or the faded box with the time left until `end` while the reward cools down, or
  // nothing to claim when no box was earned.
  void SetLootBoxImages(const std::vector<progress::LootBoxType>& boxes, const engine::DateTime& end);
  // Whether the completion shown earned a box (the reward was not cooling down and held one).
  bool HasReward() const;
  static bool EarnedAny(const std::vector<progress::LootBoxType>& boxes);
  void SetBox(const std::vector<progress::LootBoxType>& boxes);
  static void SetBoxSprite(engine::UiImage* top, engine::UiImage* bottom, engine::UiImage* shadow,
                           engine::UiImage* countBox, engine::UiText* countBoxText, progress::LootBoxType type,
                           int count, engine::Vec2 scale);

  // Answers to the advert request made with the completion.
  void OnAdReady(const std::string& placement);
  void OnAdTimeout(const std::string& placement);

  // Buttons.
  void UI_Button_ClaimReward();
  void UI_Button_WatchAdForExtraLoot();
  static void UI_BackToMenu();
  // The loot-box opening scene, or the sequence menu when the game has no such scene (the boxes
  // are credited already and wait in the player's stock).
  static void ShowOpenLootBoxScene();

 private:
  static void SetButtonShown(engine::Button* button, bool shown);
};

}  // namespace mavrel::ui
