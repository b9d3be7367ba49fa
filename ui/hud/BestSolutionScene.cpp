#include "ui/hud/BestSolutionScene.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "audio/LanguageSettings.h"
#include "audio/MusicTransitionController.h"
#include "audio/SoundManager.h"
#include "board/GridControllerBehaviour.h"
#include "engine/Log.h"
#include "game/GameController.h"
#include "model/Grid.h"
#include "model/LevelShufflePair.h"
#include "model/Solver.h"
#include "ui/kit/ParText.h"

namespace mavrel::ui {

namespace {

const game::SolvedPicture* Watched() {
  if (!game::GameController::IsInstantiated()) return nullptr;
  const auto& solved = game::GameController::Instance().SolvedPictures();
  return solved.empty() ? nullptr : &solved.back();
}

std::string Joined(const std::vector<int>& tiles) {
  std::string text;
  for (int t : tiles) text += (text.empty() ? "" : ",") + std::to_string(t);
  return text;
}

}  // namespace

void BestSolutionScene::BeforeDisplay() {
  ++generation_;
  path_.clear();
  next_ = 0;
  playing_ = false;
  sliding_ = false;
  shown_ = true;
  if (background) background->SetActive(true);
  const game::SolvedPicture* solved = Watched();
  if (solved && solved->target) {
    model::SolverResult result;
    try {
      result = model::Solver::Solve(model::Grid::FromLevel(solved->target),
                                    model::Grid::FromTypeNumbers(solved->played.size, solved->played.start));
    } catch (const std::exception& e) {
      result.error = e.what();
    }
    if (result.solved) path_ = result.moves;
    else engine::Log::Warning("No best solution of picture " + std::to_string(solved->record.picture) + " to show: " + result.error);
    if (parLine) parLine->text = ParText::Of(progress::SolveTotals::Of({solved->record})).text;
  }
  FromTheStart();
  playing_ = !path_.empty();
  rest_ = REST_SECONDS * 2;  // a moment to see the start first
  ShowState();
}

void BestSolutionScene::AfterHide() {
  // Every other scene shown hides this one; only a showing of it ends here.
  if (!shown_) return;
  shown_ = false;
  ++generation_;
  playing_ = false;
  sliding_ = false;
  if (background) background->SetActive(false);
}

void BestSolutionScene::FromTheStart() {
  const game::SolvedPicture* solved = Watched();
  next_ = 0;
  if (!solved || !solved->target || !board::GridControllerBehaviour::IsInstantiated()) return;
  auto start = std::make_shared<const model::LevelDefinition>(solved->record.picture, Joined(solved->played.start));
  board::GridControllerBehaviour::Instance().ShowForWatching(
      model::LevelShufflePair({solved->record.picture, std::max(solved->record.best, 1)}, solved->target, start));
}

void BestSolutionScene::OnUpdate() {
  if (!playing_ || sliding_) return;
  rest_ -= time().deltaTime;
  if (rest_ > 0) return;
  if (next_ < path_.size()) StartSlide();
  else {
    playing_ = false;
    ShowState();
  }
}

void BestSolutionScene::TogglePlay() {
  if (playing_) {
    playing_ = false;
  } else {
    if (sliding_) return;
    if (next_ >= path_.size()) FromTheStart();
    playing_ = !path_.empty();
    rest_ = next_ == 0 ? REST_SECONDS : 0;
  }
  ShowState();
}

void BestSolutionScene::Step() {
  if (sliding_ || next_ >= path_.size()) return;
  playing_ = false;
  StartSlide();
}

void BestSolutionScene::Back() {
  if (game::GameController::IsInstantiated()) game::GameController::Instance().StopWatchingBestSolution();
}

void BestSolutionScene::StartSlide() {
  sliding_ = true;
  StartRoutine(Slide(path_[next_]));
}

engine::Routine BestSolutionScene::Slide(model::BoardMove move) {
  const int generation = generation_;
  board::GridController* grid =
      board::GridControllerBehaviour::IsInstantiated() ? board::GridControllerBehaviour::Instance().gridController() : nullptr;
  if (!grid) {
    sliding_ = false;
    co_return;
  }
  const int size = grid->shuffledGrid().size();
  const int steps = move.SignedSteps(size);
  // The line slides as a drag slides it (the drag's movement has the sign turned), then the move is
  // committed as a released drag commits it.
  audio::SoundManager::PlayPickTile();
  grid->InitMovement(!move.column, move.index);
  const float distance = -static_cast<float>(steps);
  const float seconds = SLIDE_SECONDS * static_cast<float>(std::max(1, std::abs(steps)));
  float moved = 0, spent = 0;
  while (spent < seconds) {
    spent = std::min(seconds, spent + time().deltaTime);
    const float k = spent / seconds;
    const float target = distance * (1 - (1 - k) * (1 - k));
    if (generation != generation_ || board::GridControllerBehaviour::Instance().gridController() != grid) co_return;
    grid->Move(target - moved);
    moved = target;
    if (spent < seconds) co_yield engine::Wait::EndOfFrame();
  }
  board::GridControllerBehaviour::Instance().CommitMove(model::BoardMove{move.column, move.index, steps});
  ++next_;
  sliding_ = false;
  rest_ = REST_SECONDS;
  ShowState();
}

void BestSolutionScene::ShowState() {
  using audio::LanguageSettings;
  if (stepLine)
    stepLine->text = path_.empty() ? ""
                                   : LanguageSettings::Format("MOVE {0} OF {1}", {std::to_string(next_),
                                                                                  std::to_string(path_.size())});
  if (playIcon) playIcon->sprite = playing_ ? pauseArt : playArt;
  if (playCaption) playCaption->text = LanguageSettings::Translate(playing_ ? "PAUSE" : "PLAY");
}

}  // namespace mavrel::ui
