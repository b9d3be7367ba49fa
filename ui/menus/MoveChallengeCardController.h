// One card of the move-challenge carousel: its statistics face (the challenge's numbers, the
// player's best score against the shapes shown, and whether it was passed) and its start face (a
// new game, and a continue button while a saved game of that challenge can be continued).
#pragma once

#include "core/GameModeType.h"
#include "core/LanguageMessages.h"
#include "core/MenuMessages.h"
#include "engine/Component.h"
#include "engine/OpacityGroup.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiText.h"

namespace mavrel::ui {

class MoveChallengeCardController : public engine::Component,
                                    public game::ResetSequenceCardMessage,
                                    public game::LanguageChangedMessage {
 public:
  game::GameModeType type = game::GameModeType::TWENTYMOVE;
  engine::OpacityGroup* statsView = nullptr;
  engine::OpacityGroup* modeStartView = nullptr;
  engine::Button* continueGameButton = nullptr;
  // The record line and its value ("3 / 5"); the line is hidden until the challenge has a record.
  engine::Node* recordText = nullptr;
  engine::UiText* myRecordValue = nullptr;
  // The challenge's names in the player's language ("50 MOVES", "5 SHAPES"), the mark of a passed
  // challenge, and the new-game button (it takes the continue button's place when that is hidden).
  engine::UiText* titleText = nullptr;
  engine::UiText* shapesText = nullptr;
  engine::Node* passedMark = nullptr;
  engine::Button* newGameButton = nullptr;
  float newGameY = 0, newGameAloneY = 0;
  // Where the saved game stands (shapes solved of those shown, moves left), shown with continue.
  engine::Node* savedGame = nullptr;
  engine::UiText* savedShapes = nullptr;
  engine::UiText* savedMovesLeft = nullptr;

  // The best score of a challenge type (0 for another type) and the shapes it shows as its total.
  static int BestScore(game::GameModeType type);
  static int TotalShapeCount(game::GameModeType type);
  // The move budget of a challenge type.
  static int MoveBudget(game::GameModeType type);

  void OnStart() override;
  // The statistics face, touchable, with the record and the passed mark of the card's type.
  void ResetCard();
  // The start face, with the continue button exactly when a saved game can be continued.
  void UI_OnStatsViewClick();
  void UI_OnNewGameClick();
  void UI_OnContinueGameClick();
  void UI_OnBackClick();
  void OnResetSequenceCard() override { ResetCard(); }
  void OnLanguageChangedMessage(int) override { ShowNames(); }

 private:
  void EnableContinue();
  void ShowNames();
};

}  // namespace mavrel::ui
