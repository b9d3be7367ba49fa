#include "board/GridControllerBehaviour.h"

#include <stdexcept>
#include <vector>

#include "audio/SoundManager.h"
#include "board/GridAnimations.h"
#include "board/HintTileController.h"
#include "board/KeyboardCursor.h"
#include "board/PoolSetup.h"
#include "board/TileAreaController.h"
#include "board/TileMoveController.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "game/GameController.h"
#include "core/Globals.h"
#include "core/SceneHooks.h"
#include "model/LevelShufflePair.h"
#include "model/PlayedMoves.h"
#include "model/Sequence.h"
#include "progress/PuzzlePlayerStats.h"
#include "util/FrameRateSetter.h"
#include "core/PictureMessages.h"

namespace mavrel::board {

namespace {

void CollectStrayTiles(engine::Node& node, std::vector<engine::Node*>& out) {
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    engine::Node* child = node.Child(i);
    if (!child->ActiveSelf()) continue;  // pooled tiles rest inactive
    if (child->CompareTag("tile")) {
      auto* setup = child->GetComponent<PoolSetup>();
      if (!setup || !setup->Pooled) {
        out.push_back(child);
        continue;
      }
    }
    CollectStrayTiles(*child, out);
  }
}

}  // namespace

GridControllerBehaviour::GridControllerBehaviour() : tileCreator_(std::make_unique<TilePoolTileCreator>()) {}

void GridControllerBehaviour::OnStart() {
  std::vector<engine::Node*> strays;
  CollectStrayTiles(scene().Root(), strays);
  for (engine::Node* tile : strays) tile->Destroy();
}

void GridControllerBehaviour::ListenStartSequence(model::Sequence& sequence) {
  // Only the catalogue's sequences count: a mode's private sequence (number 0) must not move the
  // sequence menu back to its first card.
  if (sequence.sequenceNumber >= 1) progress::PuzzlePlayerStats::lastPlayedSequence.Set(sequence.sequenceNumber);
}

void GridControllerBehaviour::ListenStartNextLevel(model::LevelShufflePair& pair) {
  std::shared_ptr<GridController> next;
  try {
    next = std::make_shared<GridController>(pair.level, pair.shuffle, tileCreator_.get());
  } catch (const std::exception& e) {
    engine::Log::Error("Picture " + pair.levelNumber.ToString() + " cannot be shown: " + e.what());
    return;
  }
  // A sequence of the previous picture must not go on driving the new one.
  if (startLevelAnimation_) startLevelAnimation_->Stop();
  if (finalOrderAnimation_) finalOrderAnimation_->Stop();
  gridController_ = std::move(next);
  picture_ = pair;
  if (game::GameController::IsInstantiated())
    game::GameController::Instance().BoardStarted(gridController_->shuffledGrid(), picture_);
  StartLevel();
}

void GridControllerBehaviour::StartLevel() {
  game::SceneHooks::Current().RootChangeTo(game::SceneId::GameRootScene);
  LoadLevel();
  game::Globals::touchEnabled = false;
  auto queue = std::make_shared<util::SequencedQueue>();
  auto rows = std::static_pointer_cast<TileContainer>(gridController_->rows());
  const engine::Vec3 full = rows->GetTileScale(), zero{0, 0, 0}, small = rows->GetTileSmallScale();
  queue->Add(FasterFramerate())
      .Add(FullSize())
      .Add(GridAnimations::Wait(0.6f))
      .Add(GridAnimations::Wait(0.6f))
      .Add(GridAnimations::AnimateScale(rows, full, zero, 0.12f))
      .Add(Shuffle())
      .Add(GridAnimations::AnimateScale(rows, zero, small, 0.12f))
      .Add(GridAnimations::EnableTouch(true))
      .Add(GridAnimations::StartGame())
      .Add(SlowerFramerate());
  startLevelAnimation_ = queue;
  queue->Start(*this);
}

void GridControllerBehaviour::LoadLevel() {
  gridController_->DisplayTarget();
  if (displayHintTile && HintTileController::IsInstantiated())
    HintTileController::Instance().DisplayGridHint(gridController_->targetGrid(), gridController_->rows()->GetTileScale());
}

engine::Routine GridControllerBehaviour::FasterFramerate() {
  co_yield engine::Wait::EndOfFrame();
  util::FrameRateSetter::High();
}

engine::Routine GridControllerBehaviour::SlowerFramerate() {
  co_yield engine::Wait::EndOfFrame();
  util::FrameRateSetter::Low();
}

engine::Routine GridControllerBehaviour::FullSize() {
  co_yield engine::Wait::EndOfFrame();
  if (gridController_) gridController_->SetScale(gridController_->rows()->GetTileScale());
}

engine::Routine GridControllerBehaviour::Shuffle() {
  co_yield engine::Wait::EndOfFrame();
  if (!gridController_) co_return;
  gridController_->DisplayShuffled();
  // The shuffled tiles grow from nothing next; they must not show at rest size for a frame first.
  gridController_->SetScale({0, 0, 0});
}

void GridControllerBehaviour::ListenPauseGame(bool paused) {
  for (auto* animation : {&startLevelAnimation_, &finalOrderAnimation_}) {
    if (!*animation) continue;
    if (paused) (*animation)->Pause();
    else (*animation)->Resume();
  }
}

void GridControllerBehaviour::ListenEndGame() {
  if (startLevelAnimation_) startLevelAnimation_->Stop();
  if (finalOrderAnimation_) finalOrderAnimation_->Stop();
}

void GridControllerBehaviour::ListenSequenceAborted(model::Sequence&) { ListenEndGame(); }

void GridControllerBehaviour::CommitMove(const model::BoardMove& move, model::MoveKind kind) {
  if (!gridController_) return;
  // Everything the move writes (a challenge's saved game, what a solve earns and its records)
  // reaches the store in one commit.
  engine::Prefs::Transaction transaction;
  const model::Grid& board = gridController_->shuffledGrid();
  model::Grid previous = board.Clone();
  const model::CommittedMove committed{move, board.MoveChangesPicture(move), kind};
  if (move.Places(board.size()) != 0) gridController_->Apply(move);
  audio::SoundManager::PlayDropTile();
  gridController_->DisplayShuffled();
  game::GameController::Instance().GridUpdated(gridController_->shuffledGrid(), previous, committed);
  if (game::Globals::touchEnabled && IsInCorrectOrder()) DisplayFinalOrder();
}

void GridControllerBehaviour::ShowForWatching(const model::LevelShufflePair& pair) {
  std::shared_ptr<GridController> next;
  try {
    next = std::make_shared<GridController>(pair.level, pair.shuffle, tileCreator_.get());
  } catch (const std::exception& e) {
    engine::Log::Error("Picture " + pair.levelNumber.ToString() + " cannot be shown: " + e.what());
    return;
  }
  if (startLevelAnimation_) startLevelAnimation_->Stop();
  if (finalOrderAnimation_) finalOrderAnimation_->Stop();
  if (displayHintTile && HintTileController::IsInstantiated()) HintTileController::Instance().HideHintGrid();
  gridController_ = std::move(next);
  picture_ = pair;
  if (TileAreaController::IsInstantiated()) TileAreaController::Instance().PutInPlace();
  game::Globals::touchEnabled = false;  // watched, not played: no drag, no final order
  gridController_->DisplayShuffled();
  gridController_->SetScale(gridController_->rows()->GetTileSmallScale());
}

void GridControllerBehaviour::OverwriteShuffled(std::shared_ptr<const model::LevelDefinition> shuffled) {
  if (!gridController_) return;
  gridController_->OverwriteShuffled(std::move(shuffled));
  if (game::GameController::IsInstantiated())
    game::GameController::Instance().BoardStarted(gridController_->shuffledGrid(), picture_);
}

void GridControllerBehaviour::OverwriteShuffled(const model::LevelDefinition& shuffled) {
  OverwriteShuffled(std::make_shared<const model::LevelDefinition>(shuffled));
}

bool GridControllerBehaviour::IsInCorrectOrder() const { return gridController_ && gridController_->IsInCorrectOrder(); }

void GridControllerBehaviour::DisplayFinalOrder() {
  if (!gridController_) return;
  audio::SoundManager::PlayWin();
  game::Globals::touchEnabled = false;
  auto rows = std::static_pointer_cast<TileContainer>(gridController_->rows());
  auto queue = std::make_shared<util::SequencedQueue>();
  queue->Add(FinalOrderStart(rows))
      .Add(GridAnimations::WobbleAnimation(rows))
      .Add(GridAnimations::Wait(0.2f))
      .Add(FinalOrderEnd());
  finalOrderAnimation_ = queue;
  queue->Start(*this);
  // Solved by a drag that the pause ended: the picture's end waits behind the pause menu, as one
  // under way when the game paused does.
  if (game::GameController::IsInstantiated() && game::GameController::Instance().paused) queue->Pause();
}

engine::Routine GridControllerBehaviour::FinalOrderStart(std::shared_ptr<TileContainer> container) {
  if (displayHintTile && HintTileController::IsInstantiated()) HintTileController::Instance().HideHintGrid();
  game::Globals::touchEnabled = false;
  game::GameController::Instance().Broadcast<game::LevelCompletedMessage>();
  container->SetScale(container->GetTileScale());
  co_yield engine::Wait::EndOfFrame();
}

engine::Routine GridControllerBehaviour::FinalOrderEnd() {
  co_yield engine::Wait::EndOfFrame();
  game::Globals::touchEnabled = true;
  game::GameController::Instance().Broadcast<game::PictureCompletedMessage>();
}

std::optional<model::BoardMove> GridControllerBehaviour::TakeBackMove(bool redo) const {
  if (!gridController_ || !game::Globals::touchEnabled || !game::GameController::IsInstantiated()) return std::nullopt;
  const game::GameController& game = game::GameController::Instance();
  if (!game.gameMode() || !game.gameMode()->KeepsUndo() || game.PlayedMoves().empty()) return std::nullopt;
  // Not while a line is on its way: the drag or the cursor commits it when it comes to rest.
  if (auto* drags = node().GetComponent<TileMoveController>();
      drags && (!drags->acceptsTouchEvents || drags->movementStarted))
    return std::nullopt;
  if (auto* cursor = node().GetComponent<KeyboardCursor>(); cursor && cursor->Sliding()) return std::nullopt;
  const model::BoardMoves& kept = game.PlayedMoves().back();
  return redo ? kept.RedoMove() : kept.UndoMove();
}

bool GridControllerBehaviour::CanUndo() const { return TakeBackMove(false).has_value(); }
bool GridControllerBehaviour::CanRedo() const { return TakeBackMove(true).has_value(); }

bool GridControllerBehaviour::UndoMove() {
  std::optional<model::BoardMove> move = TakeBackMove(false);
  if (move) CommitMove(*move, model::MoveKind::UNDO);
  return move.has_value();
}

bool GridControllerBehaviour::RedoMove() {
  std::optional<model::BoardMove> move = TakeBackMove(true);
  if (move) CommitMove(*move, model::MoveKind::REDO);
  return move.has_value();
}

}  // namespace mavrel::board
