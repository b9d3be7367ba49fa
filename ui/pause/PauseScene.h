// The pause and settings menu: resume (only while a sequence is being played), the sounds,
// languages and game-services pages, quit (in a game) or back (from the menus), and the reset of
// all progress behind a confirmation (from the menus only).
#pragma once

#include "core/SequenceMessages.h"
#include "engine/Node.h"
#include "ui/kit/ConfirmDialog.h"
#include "ui/kit/TorvanePanel.h"

namespace mavrel::ui {

class PauseScene : public TorvanePanel<PauseScene>,
                   public game::StartSequenceMessage,
                   public game::SequenceCompletedMessage,
                   public game::SequenceFailedMessage,
                   public game::SequenceAbortedMessage {
 public:
  engine::Node* resumeGameButton = nullptr;
  engine::Node* resetButton = nullptr;
  // What follows whether a game is on: the titles, and quit (the game) or back (to the menu).
  engine::Node* pausedTitle = nullptr;
  engine::Node* settingsTitle = nullptr;
  engine::Node* quitButton = nullptr;
  engine::Node* backButton = nullptr;
  // The sounds page's button, where the keyboard's focus starts when there is no game to resume.
  engine::Node* firstPageButton = nullptr;
  // The question before everything is deleted.
  ConfirmDialog* resetDialog = nullptr;

  void ListenStartSequence(model::Sequence&) override { gameIsOn(true); }
  void ListenSequenceCompleted(model::SequenceCompletion&) override { gameIsOn(false); }
  void ListenSequenceFailed(model::Sequence&) override { gameIsOn(false); }
  void ListenSequenceAborted(model::Sequence&) override { gameIsOn(false); }

  bool GameIsOn() const { return gameOn_; }

 protected:
  void BeforeDisplay() override;
  void BeforeHide() override;

 private:
  void gameIsOn(bool activeGame);
  bool gameOn_ = false;
};

// The pause menu's pages, plain panels that fade in and out.
class PauseScene_Sounds : public TorvanePanel<PauseScene_Sounds> {
 protected:
  // The switches show the stored settings (a reset may have changed them); the keyboard's focus
  // starts on the first.
  void BeforeDisplay() override;
};

// Its buttons mark the language spoken now themselves (they hear every language change).
class PauseScene_Languages : public TorvanePanel<PauseScene_Languages> {
 protected:
  // The keyboard's focus starts on the language spoken now.
  void BeforeDisplay() override;
};

class PauseScene_GameServices : public TorvanePanel<PauseScene_GameServices> {
 protected:
  // The switch shows the stored setting.
  void BeforeDisplay() override;
};

}  // namespace mavrel::ui
