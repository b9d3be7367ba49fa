#include "ui/tutorial/PracticeHintController.h"

#include "board/GridController.h"
#include "board/GridControllerBehaviour.h"
#include "core/Globals.h"
#include "engine/OpacityGroup.h"
#include "engine/Scene.h"
#include "game/GameController.h"
#include "model/HintWorker.h"
#include "ui/hud/PracticeControls.h"
#include "ui/kit/UiKit.h"
#include "ui/tutorial/FingerTutorialController.h"
#include "ui/tutorial/TutorialHints.h"

namespace mavrel::ui {

using engine::Node;
using namespace kit;

namespace {

// The caption stands over the practice buttons, under the board.
constexpr engine::Vec2 CAPTION_AT{540, 1590};
constexpr engine::Vec2 CAPTION_SIZE{760, 64};
constexpr float CAPTION_SECONDS = 2.6f;

// The board in play when it is a practice board that takes moves.
board::GridController* PracticeBoard() {
  if (!game::Globals::touchEnabled || !game::GameController::IsInstantiated() ||
      !board::GridControllerBehaviour::IsInstantiated())
    return nullptr;
  const auto& mode = game::GameController::Instance().gameMode();
  if (!mode || !mode->KeepsUndo()) return nullptr;
  return board::GridControllerBehaviour::Instance().gridController();
}

}  // namespace

PracticeHintController::PracticeHintController() = default;
PracticeHintController::~PracticeHintController() = default;

void PracticeHintController::Ask() {
  board::GridController* grid = PracticeBoard();
  if (!grid) return;
  if (!worker_) worker_ = std::make_unique<model::HintWorker>();
  const model::Grid& target = grid->targetGrid();
  asked_ = grid->shuffledGrid().TypeNumbers();
  prepared_ = target.TypeNumbers();
  ticket_ = worker_->Ask(target.size(), prepared_, asked_);
  waiting_ = true;
}

void PracticeHintController::OnUpdate() {
  board::GridController* grid = PracticeBoard();
  if (!grid) {
    waiting_ = false;
    return;
  }
  const std::vector<int> board = grid->shuffledGrid().TypeNumbers();
  // The table of a new picture is made while the player looks at the board.
  if (std::vector<int> target = grid->targetGrid().TypeNumbers(); target != prepared_) {
    if (!worker_) worker_ = std::make_unique<model::HintWorker>();
    worker_->Prepare(grid->targetGrid().size(), target);
    prepared_ = std::move(target);
  }
  // A finger for a board that has moved since shows the wrong move: it goes.
  if (finger && finger->Showing() && board != shownFor_) finger->animator->JumpToEnd(HINT_CLIP);
  if (!waiting_ || !worker_) return;
  scene().RequestFrame();  // the answer comes between frames; look for it in the next
  std::optional<model::HintWorker::Answer> answer = worker_->Take();
  if (!answer || answer->ticket != ticket_) return;
  waiting_ = false;
  if (board == asked_) Show(answer->hint);
}

void PracticeHintController::Show(const model::Hint& hint) {
  shown_ = hint;
  shownFor_ = asked_;
  if (hint.kind == model::Hint::Kind::MOVE && finger && finger->animator) {
    finger->move = hint.move;
    finger->animator->Play(HINT_CLIP);
  } else if (hint.kind == model::Hint::Kind::BEYOND_REACH && undoBack) {
    undoBack->Play(UNDO_BACK_CLIP);
  }
}

void PracticeHintController::OnDestroy() { worker_.reset(); }

PracticeHintController& BuildPracticeHint(Node& hud) {
  Node& holder = AddNode(hud, "PracticeHint");
  auto& hint = holder.AddComponent<PracticeHintController>();
  hint.finger = &BuildDragFinger(holder, "HintFinger", PracticeHintController::HINT_CLIP);

  Node& caption = AddNode(holder, "UndoBack");
  auto& group = AddGroup(caption, 0);
  group.blocksRaycasts = false;
  AddPanel(caption, "Backdrop", CAPTION_AT, {CAPTION_SIZE.x + 40, CAPTION_SIZE.y + 16}, INDIGO_DEEP.WithAlpha(0.75f), 36);
  AddText(caption, "Caption", CAPTION_AT, CAPTION_SIZE, "undo back", 48, true, AMBER);
  auto& animator = caption.AddComponent<engine::Animator>();
  engine::AnimationClip clip{PracticeHintController::UNDO_BACK_CLIP, CAPTION_SECONDS, false, "", {}, {}};
  engine::OpacityGroup* g = &group;
  clip.tracks.push_back(Track([g](float a) { g->alpha = a; },
                              {{0, 0}, {0.25f, 1}, {CAPTION_SECONDS - 0.4f, 1}, {CAPTION_SECONDS, 0}}));
  animator.AddState(std::move(clip));
  hint.undoBack = &animator;

  PracticeHintController* self = &hint;
  if (auto* controls = hud.GetComponentInChildren<PracticeControls>()) {
    controls->onHint = [self] { self->Ask(); };
    controls->hintReady = [self] { return !self->Waiting(); };
  }
  return hint;
}

}  // namespace mavrel::ui
