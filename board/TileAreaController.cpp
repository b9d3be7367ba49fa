#include "board/TileAreaController.h"

#include <memory>

#include "audio/SoundManager.h"
#include "board/GridController.h"
#include "engine/Node.h"
#include "game/GameController.h"
#include "util/RoutineScheduler.h"
#include "core/PictureMessages.h"
#include "core/SequenceMessages.h"

namespace mavrel::board {

namespace {

// The game controller's tile size settings, 1 and 0 unless the scene sets them (and while the
// controller does not carry them).
template <class G>
float TileSizeWhenSelected() {
  if constexpr (requires(G& gc) { gc.tileSizeWhenSelected; }) {
    if (G::IsInstantiated()) return G::Instance().tileSizeWhenSelected;
  }
  return 1.0f;
}

template <class G>
float TileSift() {
  if constexpr (requires(G& gc) { gc.tileSift; }) {
    if (G::IsInstantiated()) return G::Instance().tileSift;
  }
  return 0.0f;
}

}  // namespace

float TileAreaController::BoardScale() { return 4 * (TileSizeWhenSelected<game::GameController>() + TileSift<game::GameController>()); }

void TileAreaController::OnStart() {
  const float w = BoardScale();
  node().transform().localScale = {w, w, 1};
  const float c = w * 0.5f - GridController::DEFAULT_TILE_SIZE.x * 0.5f;
  offScreenLeft = {c - 6, c, -1};
  offScreenRight = {c + 6, c, -1};
  screenCenter = {c, c, -1};
}

void TileAreaController::ListenStartSequence(model::Sequence&) {
  StopSwitch();
  paused_ = false;
  node().transform().localPosition = screenCenter;
}

void TileAreaController::OnSwitchLevel(model::LevelShufflePair& pair) {
  audio::SoundManager::PlayLevelSwitch();
  auto queue = std::make_shared<util::SequencedQueue>();
  queue->Add(SlideOfScreen(0.2f)).Add(ChangeLevel(pair)).Add(SlideToScreen(0.2f));
  StartSwitch(std::move(queue));
}

void TileAreaController::OnSwitchEnd(model::SequenceCompletion& completed) {
  audio::SoundManager::PlayLevelSwitch();
  auto queue = std::make_shared<util::SequencedQueue>();
  queue->Add(SlideOfScreen(0.2f)).Add(EndAfter(0.5f, completed));
  StartSwitch(std::move(queue));
}

void TileAreaController::StartSwitch(std::shared_ptr<util::SequencedQueue> queue) {
  StopSwitch();
  switchAnimation_ = std::move(queue);
  switchAnimation_->Start(*this);
  if (paused_) switchAnimation_->Pause();
}

void TileAreaController::StopSwitch() {
  if (switchAnimation_ && switchAnimation_->State() != util::RunState::STOPPED) switchAnimation_->Stop();
  switchAnimation_.reset();
}

void TileAreaController::ListenPauseGame(bool paused) {
  paused_ = paused;
  if (!switchAnimation_) return;
  if (paused) switchAnimation_->Pause();
  else switchAnimation_->Resume();
}

void TileAreaController::ListenEndGame() {
  StopSwitch();
  paused_ = false;
}

void TileAreaController::ListenSequenceAborted(model::Sequence&) { ListenEndGame(); }

engine::Routine TileAreaController::SlideOfScreen(float timeToExecute) {
  const engine::Vec3 start = screenCenter;
  float spent = 0;
  while (spent < timeToExecute) {
    node().transform().localPosition = engine::Lerp(start, offScreenLeft, spent / timeToExecute);
    spent += time().deltaTime;
    co_yield engine::Wait::EndOfFrame();
  }
  node().transform().localPosition = offScreenRight;
}

engine::Routine TileAreaController::SlideToScreen(float timeToExecute) {
  float spent = 0;
  while (spent < timeToExecute) {
    node().transform().localPosition = engine::Lerp(offScreenRight, screenCenter, spent / timeToExecute);
    spent += time().deltaTime;
    co_yield engine::Wait::EndOfFrame();
  }
  node().transform().localPosition = screenCenter;
}

engine::Routine TileAreaController::ChangeLevel(model::LevelShufflePair pair) {
  co_yield engine::Wait::FixedStep();
  game::GameController::Instance().Broadcast<game::StartNextLevelMessage>(pair);
}

engine::Routine TileAreaController::EndAfter(float time, model::SequenceCompletion completed) {
  co_yield engine::Wait::Seconds(time);
  game::GameController::Instance().Broadcast<game::SequenceCompletedMessage>(completed);
}

}  // namespace mavrel::board
