// The game controller: the root of the message bus, owner of the running game mode, and the one
// that moves between the game screen and the menus when a game starts, pauses, ends or is left.
//
// Called from the interface (all on the singleton, GameController::Instance()):
//   sequence/move-challenge card  StartMode(mode)
//   level-failed scene            UI_LevelFailed_RestartButton(), UI_LevelFailed_MenuButton()
//   level-completed scene         UI_LevelCompleted_BackToMenu(); GetCurrentSequence(), GetModeType()
//   game scene                    UI_GameScene_ClickPauseGameButton() (and the back key), UI_FingerTrigger(down),
//                                 LevelDisplayed() after it is displayed, UseTimeCard(size)
//   pause scene                   ResumeGame(), QuitLevel(), UI_ResetButton()
//   loot-box opening scene        ReturnToLevelSelect() on exit
//   board                         BoardStarted(board, picture), GridUpdated(current, previous, move) (only
//                                 from board::GridControllerBehaviour::CommitMove), CorrectImageShown(shown)
//   result scenes                 SolvedPictures()
// Scene changes go through SceneHooks (up to the screens); achievements and vibration are direct
// calls down to services::TorvaneSocialManager and audio::VibrationManager.
//
// The forwarding operations need a running mode; without one they log a warning and do nothing.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Node.h"
#include "game/GameMode.h"
#include "core/GameModeType.h"
#include "core/MessageBus.h"
#include "core/SceneHooks.h"
#include "core/PictureMessages.h"
#include "core/PlayMessages.h"
#include "core/ProgressMessages.h"
#include "core/SequenceMessages.h"
#include "core/TorvaneSingletonBehaviour.h"
#include "game/SolvedPicture.h"
#include "model/LevelShufflePair.h"
#include "model/PlayedMoves.h"

namespace mavrel::model {
class Grid;
class Sequence;
}  // namespace mavrel::model
namespace mavrel::progress {
enum class TimeCardSize;
}

namespace mavrel::game {

class GameController : public TorvaneSingletonBehaviour<GameController>,
                       public StartSequenceMessage,
                       public StartGameMessage,
                       public PauseGameMessage,
                       public LevelCompletedMessage,
                       public EndGameMessage,
                       public SequenceAbortedMessage,
                       public PictureCompletedMessage,
                       public TimeUpMessage,
                       public SequenceCompletedMessage,
                       public SequenceFailedMessage {
 public:
  // Registers the controller's node as the root of the message bus.
  void OnCreate() override;
  ~GameController() override;

  // Delivers M from the controller's own node.
  template <class M, class... Args>
  void Broadcast(Args&&... args) {
    BroadcastFrom<M>(node(), std::forward<Args>(args)...);
  }
  // Delivers M from `startPoint`.
  template <class M, class... Args>
  static void BroadcastToTarget(const engine::Node& startPoint, Args&&... args) {
    BroadcastFrom<M>(startPoint, std::forward<Args>(args)...);
  }

  // Layout settings the tile area reads once when it starts.
  float tileSizeWhenSelected = 1.0f;
  float tileSift = 0.0f;
  // Whether the game is paused (from PauseGameMessage; cleared when a game ends or is left).
  bool paused = false;

  // The running mode (none before the first StartMode).
  const std::shared_ptr<GameMode>& gameMode() const { return gameMode_; }

  // Start-up: the music layers, the first-start time cards, the splash as navigation root.
  void OnStart() override;
  // Steps the tutorial mode (no other mode gets a frame step), and the clock of the picture in play.
  void OnUpdate() override;
  // A picture in play when the game closes is given up (its time counted).
  void OnApplicationQuit() override;

  // Keeps `mode` as the running mode, hides the tutorial's touch blocker, starts the mode.
  void StartMode(std::shared_ptr<GameMode> mode);
  // A new game of the same mode.
  void RestartSequence();
  // Ends the game; the sequence menu with the mode's sequence selected.
  void EndGame();
  // Leaves a running game from the pause menu (announcing the abort), back to its selection menu.
  void QuitLevel();
  // The menu a game of that mode is started from: the sequence menu for the sequences and the
  // tutorial, the move-challenge menu for the challenges, the mode menu for survival and practice.
  static SceneId MenuOf(GameModeType type);
  // The selection menu of the mode (MenuOf); with no mode, back (mode menu as fallback).
  void ReturnToLevelSelect();
  void ShowPauseMenu();
  void ResumeGame();
  void UseTimeCard(progress::TimeCardSize size);
  void HurryUpTrickered();
  // A board of `picture` was set up for play (a new picture, or the tutorial putting its step back):
  // the game's kept moves go on with a new list that starts from it, and the board's par is found
  // (model/Par.h). A board put back on the picture in play keeps that picture's time running.
  void BoardStarted(const model::Grid& board, const model::LevelShufflePair& picture);
  // The board after a committed move, with a snapshot from before it: the game keeps the move and
  // tells the mode. Called only by the board's one commit (board::GridControllerBehaviour::CommitMove).
  void GridUpdated(const model::Grid& currentGrid, const model::Grid& previousGrid, const model::CommittedMove& move);
  // The moves of the game in play, a list per board it set up (the last one is in play); emptied
  // when a game starts. Each list replayed onto its start gives the board as it stood after it.
  const std::vector<model::BoardMoves>& PlayedMoves() const { return playedMoves_; }
  // The pictures solved in the game in play, in order (emptied when a game starts): what its result
  // shows, and the boards its best solutions start from. Each solve reaches the store's records
  // (progress/SolveRecords.h) at its solving move, in that move's transaction.
  const std::vector<SolvedPicture>& SolvedPictures() const { return solvedPictures_; }
  void LevelDisplayed();
  void CorrectImageShown(bool shown);
  // The running mode's sequence, or none.
  std::shared_ptr<model::Sequence> GetCurrentSequence() const;
  bool NeedToDisplayTutorial() const;
  // NONE when no mode is set.
  GameModeType GetModeType() const;
  // Deletes every preference and gives the starting time cards again (one transaction), tells every
  // menu (ProgressResetMessage), then lands on the sequence menu.
  void ResetAll();
  // Keeps `editorMode` (a survival mode made with no sequence) as the mode, without starting it.
  void DisplayLevelEditor(std::shared_ptr<GameMode> editorMode);
  // No time cards and one box of each kind, then the loot-box opening scene (developer tool).
  void CheatDisplayOpenLootBoxScene();

  // Bound to interface buttons.
  void UI_LevelFailed_MenuButton() { EndGame(); }
  void UI_LevelFailed_RestartButton() { RestartSequence(); }
  // The menu the finished game was started from (MenuOf), as the new root.
  void UI_LevelCompleted_BackToMenu();
  void UI_GameScene_ClickPauseGameButton() { ShowPauseMenu(); }
  void UI_ResetButton() { ResetAll(); }
  // A finger went down on (true) or lifted from (false) the board.
  void UI_FingerTrigger(bool isDown);

  void ListenStartSequence(model::Sequence& sequence) override;
  void ListenStartGame() override;
  void ListenPauseGame(bool isPaused) override { paused = isPaused; }
  // The picture in play, if any, is given up: its time is added to the mode's time played.
  void ListenEndGame() override;
  // A game left from the pause menu is no longer paused: the next game's clock must run.
  void ListenSequenceAborted(model::Sequence&) override;
  // The board's tiles are in order (at the solving move): the mode records the solve, and the solve
  // reaches the records, in one transaction (the solving move's, when a move solved it).
  void ListenLevelCompleted() override;
  void OnPictureCompleted() override;
  void OnTimeUp() override;
  void ListenSequenceCompleted(model::SequenceCompletion& sequenceCompletion) override;
  void ListenSequenceFailed(model::Sequence& sequence) override;

 private:
  // The running mode, or nullptr with a warning naming the operation.
  GameMode* Mode(const char* operation) const;
  // Records the picture in play as solved by the board as it stands.
  void RecordSolve();
  // The picture in play was given up (its time or moves ran out, its game was left or ended): its
  // time goes to the mode's time played, once.
  void GiveUpPicture();

  // The picture on the board: its number and solved picture, its board's par, the time it has been
  // in play, and whether it was solved.
  struct PictureInPlay {
    int picture = 0;
    std::shared_ptr<const model::LevelDefinition> target;
    int best = -1;
    float seconds = 0;
    bool running = false;  // play began and the picture is not solved or given up
    bool solved = false;
  };

  std::shared_ptr<GameMode> gameMode_;
  std::vector<model::BoardMoves> playedMoves_;
  std::optional<PictureInPlay> inPlay_;
  std::vector<SolvedPicture> solvedPictures_;
};

}  // namespace mavrel::game
