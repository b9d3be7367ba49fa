#include "devtools/AutoplayBot.h"

#include <cmath>

#include "board/GridController.h"
#include "board/GridControllerBehaviour.h"
#include "board/TileSetup.h"
#include "devtools/EconomyPlans.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/OpacityGroup.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "game/GameController.h"
#include "model/Sequence.h"
#include "engine/Scene.h"
#include "engine/ui/Ui.h"
#include "core/Globals.h"
#include "devtools/ModePlans.h"
#include "devtools/TutorialPlan.h"
#include "model/SequenceLoader.h"
#include "model/Solver.h"
#include "progress/PuzzlePlayerStats.h"
#include "ui/hud/BestSolutionScene.h"
#include "ui/kit/Scenes.h"
#include "ui/menus/SequenceCardController.h"
#include "ui/menus/SequenceSelection.h"

namespace mavrel::devtools {

using engine::Node;
using engine::Vec2;

namespace {

// The node of the shown scene, found by its class name under the scene root.
Node* SceneNode(engine::Scene& scene, const std::string& name) { return scene.Root().FindDeep(name); }

// Whether a panel node is fully shown and touchable.
bool Settled(Node& sceneNode) {
  auto* group = sceneNode.GetComponent<engine::OpacityGroup>();
  return !group || (group->alpha >= 1 && group->interactable);
}

// A button of that name that a tap on its centre would really press (not hidden or shielded).
engine::Button* FindButton(Node& under, const char* name) {
  auto* events = under.scene().Root().GetComponentInChildren<engine::UiEventSystem>();
  std::vector<engine::Button*> buttons;
  under.GetComponentsInChildren(buttons);
  for (auto* b : buttons) {
    if (b->node().Name() != name || !b->IsActiveAndEnabled() || !b->interactable) continue;
    if (!events || events->ButtonAt(b->CanvasRect().Center()) == b) return b;
  }
  return nullptr;
}

}  // namespace

Vec2 AutoplayBot::CanvasToScreen(Vec2 p) const {
  float scale;
  Vec2 offset;
  const auto& in = scene().input();
  engine::Canvas::Fit(in.screenWidth, in.screenHeight, scale, offset);
  return offset + p * scale;
}

void AutoplayBot::Tap(Vec2 canvasPoint) {
  Vec2 s = CanvasToScreen(canvasPoint);
  steps_.push_back({s, true});
  steps_.push_back({s, true});
  steps_.push_back({s, false});
  steps_.push_back({s, false});
}

void AutoplayBot::Drag(Vec2 from, Vec2 to, int frames) {
  steps_.push_back({from, true});
  steps_.push_back({from, true});
  for (int i = 1; i <= frames; ++i) {
    float k = static_cast<float>(i) / frames;
    steps_.push_back({from + (to - from) * k, true});
  }
  steps_.push_back({to, true});
  steps_.push_back({to, true});
  steps_.push_back({to, false});
  for (int i = 0; i < 6; ++i) steps_.push_back({to, false});
}

void AutoplayBot::Hold(Vec2 canvasPoint, int frames) {
  Vec2 s = CanvasToScreen(canvasPoint);
  for (int i = 0; i < frames + 1; ++i) steps_.push_back({s, true});
  steps_.push_back({s, false});
}

void AutoplayBot::Press(Vec2 canvasPoint) { steps_.push_back({CanvasToScreen(canvasPoint), true}); }

void AutoplayBot::Lift() {
  if (wasDown_) steps_.push_back({last_, false});
}

void AutoplayBot::FeedInput(engine::InputState& input) {
  input.mouse.present = true;
  if (steps_.empty()) {
    input.mouse.position = last_;
    if (wasDown_) {
      input.mouse.held[0] = false;
      input.mouse.released[0] = true;
      wasDown_ = false;
    }
    return;
  }
  PointerStep step = steps_.front();
  steps_.pop_front();
  input.mouse.position = step.position;
  input.mouse.held[0] = step.down;
  input.mouse.pressed[0] = step.down && !wasDown_;
  input.mouse.released[0] = !step.down && wasDown_;
  wasDown_ = step.down;
  last_ = step.position;
}

int AutoplayBot::NextSequence() const {
  for (int k = 1; k <= sequencesToComplete; ++k)
    if (!progress::PuzzlePlayerStats::sequenceCompleted.IsActivated(k)) return k;
  return 0;
}

bool AutoplayBot::TapButton(Node& under, const char* name) {
  engine::Button* b = FindButton(under, name);
  if (!b) return false;
  engine::Rect r = b->CanvasRect();
  engine::Log::Debug("Autoplay taps " + std::string(name) + " at " + std::to_string(static_cast<int>(r.Center().x)) +
                     "," + std::to_string(static_cast<int>(r.Center().y)));
  Tap(r.Center());
  return true;
}

void AutoplayBot::Waiting(const std::string& what) {
  if (what != waitingFor_) engine::Log::Debug("Autoplay waits for " + what);
  waitingFor_ = what;
}

bool AutoplayBot::ChooseSequence(int target) {
  Node* menu = SceneNode(scene(), "LevelSelectScene");
  if (!menu) return false;
  std::vector<ui::SequenceCardController*> cards;
  menu->GetComponentsInChildren(cards);
  ui::SequenceCardController* centred = nullptr;
  for (auto* c : cards) {
    float x = c->node().transform().Position().x;
    if (std::fabs(x - 540) < 60) centred = c;
  }
  if (!centred || ui::SequenceSelection::Animating() || !ui::SequenceSelection::Motion().targetReached) {
    Waiting("the sequence carousel to come to rest");
    return false;
  }
  if (centred->sequenceNumber != target) {
    // A drag to the left shows the next sequence, to the right the one before. A drag that left the
    // same card in the middle (the carousel's end) is no progress.
    bool forward = centred->sequenceNumber < target;
    Vec2 a = CanvasToScreen({forward ? 800.0f : 280.0f, 1100});
    Vec2 b = CanvasToScreen({forward ? 280.0f : 800.0f, 1100});
    Drag(a, b, 10);
    Waiting("sequence " + std::to_string(target) + " to come to the middle of the carousel");
    const bool moved = centred->sequenceNumber != draggedFrom_;
    draggedFrom_ = centred->sequenceNumber;
    return moved;
  }
  draggedFrom_ = 0;
  // The card's play side first, then its normal button on the other face.
  if (TapButton(centred->node(), "NormalButton") || TapButton(centred->node(), "PlayButton")) {
    Waiting("sequence " + std::to_string(target) + " to start");
    return true;
  }
  Waiting("a play button on the card of sequence " + std::to_string(target));
  return false;
}

bool AutoplayBot::PlayBoard() {
  if (!board::GridControllerBehaviour::IsInstantiated()) return false;
  auto& behaviour = board::GridControllerBehaviour::Instance();
  board::GridController* grid = behaviour.gridController();
  if (!grid || !game::Globals::touchEnabled) {
    Waiting("the board to accept a drag");
    return false;
  }
  if (settleFrames_ > 0) {
    --settleFrames_;
    return false;
  }
  if (grid->shuffledGrid().IsInSameOrder(grid->targetGrid())) {
    Waiting("the solved picture to finish");
    return false;
  }
  model::SolverResult result = model::Solver::Solve(grid->targetGrid(), grid->shuffledGrid());
  if (!result.solved || result.moves.empty()) {
    Waiting("a solution of the board (" + result.error + ")");
    return false;
  }
  // A new board (the game keeps a list of moves per board) gets its wanders first.
  const size_t boards = game::GameController::Instance().PlayedMoves().size();
  if (boards != boardsSeen_) {
    boardsSeen_ = boards;
    wandersLeft_ = 2 * wanderFirst;
  }
  model::SolverMove move = result.moves.front();
  if (wandersLeft_ > 0) {
    move = {false, 0, wandersLeft_ % 2 == 0 ? 1 : -1};
    --wandersLeft_;
  }
  int size = grid->shuffledGrid().size();
  int steps = move.SignedSteps(size);
  // Press on a tile of the line to move: row `index` for a row move, column `index` otherwise.
  Node* tile = nullptr;
  std::vector<board::TileSetup*> setups;
  behaviour.node().GetComponentsInChildren(setups);
  for (auto* s : setups) {
    if (!s->node().ActiveInHierarchy()) continue;
    bool onLine = move.column ? s->column == move.index : s->row == move.index;
    if (onLine && (move.column ? s->row == 1 : s->column == 1)) tile = &s->node();
  }
  engine::Camera* camera = scene().MainCamera();
  if (!tile || !camera) {
    Waiting("the tiles of line " + std::to_string(move.index));
    return false;
  }
  const auto& in = scene().input();
  engine::Vec3 world = tile->transform().Position();
  Vec2 from = camera->WorldToScreen(world, in.screenWidth, in.screenHeight);
  engine::Vec3 target = move.column ? world + engine::Vec3{0, static_cast<float>(steps), 0}
                                    : world + engine::Vec3{static_cast<float>(steps), 0, 0};
  Vec2 to = camera->WorldToScreen(target, in.screenWidth, in.screenHeight);
  Drag(from, to, 14 + 4 * std::abs(steps));
  settleFrames_ = 4;
  ++movesMade_;
  Waiting("move " + std::to_string(movesMade_) + " to land");
  return true;
}

bool AutoplayBot::MadeProgress(const std::string& scene) {
  bool moved = false;
  if (scene != progressScene_) {
    progressScene_ = scene;
    moved = true;
  }
  const uint64_t changes = engine::Prefs::Current().ChangeCount();
  if (changes != storeChanges_) {
    storeChanges_ = changes;
    moved = true;
  }
  board::GridController* grid =
      board::GridControllerBehaviour::IsInstantiated() ? board::GridControllerBehaviour::Instance().gridController() : nullptr;
  std::vector<int> board = grid ? grid->shuffledGrid().TypeNumbers() : std::vector<int>();
  if (board != board_) {
    board_ = std::move(board);
    moved = true;
  }
  // A clock that runs is the game moving on too (survival's last picture waits for it).
  std::shared_ptr<model::Sequence> sequence =
      game::GameController::IsInstantiated() ? game::GameController::Instance().GetCurrentSequence() : nullptr;
  const float clock = sequence ? sequence->GetTime() : 0;
  if (clock != clock_) {
    clock_ = clock;
    moved = true;
  }
  return moved;
}

void AutoplayBot::OnUpdate() {
  scene().RequestFrame();  // the bot's hand moves every frame
  double now = time().time;
  const int loaded = static_cast<int>(model::SequenceLoader::sequences().size());
  if (loaded > 0 && sequencesToComplete > loaded) {
    engine::Log::Error("Autoplay cannot complete sequences 1 to " + std::to_string(sequencesToComplete) +
                       ": there are only " + std::to_string(loaded));
    engine::Device::Quit(1);
    return;
  }
  ui::SceneClass shown = ui::Scenes::LastShownScene();
  std::string name = shown.Name();
  if (name != lastScene_) {
    lastScene_ = name;
    idleSince_ = now;
  }
  if (MadeProgress(name)) progressSince_ = now;
  if (now - progressSince_ > patience) {
    // Acting all the while, as on a button whose scene never comes: a player would stop here too.
    engine::Log::Error("Autoplay makes no progress: in " + name + ", what it does changes nothing for " +
                       std::to_string(static_cast<int>(patience)) + " s (it waits for " + waitingFor_ + ")");
    engine::Device::Quit(1);
    return;
  }
  if (!steps_.empty()) return;

  bool acted = false;
  Node* node = SceneNode(scene(), name);
  int target = NextSequence();
  if (node && name == "LevelCompletedScene" && watchBestSolution && !watchedBest_ && Settled(*node) &&
      TapButton(*node, "WatchBestButton")) {
    watchedBest_ = true;
    acted = true;
    Waiting("the best solution to be shown");
  } else if (node && name == "BestSolutionScene") {
    auto* shown = node->GetComponent<ui::BestSolutionScene>();
    if (shown && (shown->Finished() || shown->Path().empty())) acted = TapButton(*node, "BackButton");
    else Waiting("the best solution to play to its end");
    if (shown && shown->Sliding()) acted = true;
  } else if (EconomyPlans::Step(*this, name, node, acted)) {
    // a reward screen, the promotion panel, or a time card to spend
  } else if (!node) {
    Waiting("a scene to be shown");
  } else if (plan && (name == "GameRootScene" || Settled(*node)) && plan->Act(*this, name, *node, acted)) {
    // the mode's plan took this scene
  } else if (name == "GameRootScene") {
    // The tutorial is played by its hints; any other board by the solver.
    if (!TutorialPlan::Play(*this, acted)) acted = PlayBoard();
  } else if (!Settled(*node)) {
    Waiting(name + " to finish fading in");
  } else if (name == "StartSplashScene") {
    acted = TapButton(*node, "TouchArea");
    if (!acted) Waiting("the touch-to-continue area to wake up");
  } else if (name == "ModeSelectScene") {
    if (target == 0) {
      engine::Log::Info("Autoplay: sequences 1 to " + std::to_string(sequencesToComplete) + " are completed");
      engine::Device::Quit(0);
      return;
    }
    acted = TapButton(*node, "PlayButton");
    if (!acted) Waiting("the play button of the sequence mode");
  } else if (name == "LevelSelectScene") {
    if (target == 0) {
      engine::Log::Info("Autoplay: sequences 1 to " + std::to_string(sequencesToComplete) + " are completed");
      engine::Device::Quit(0);
      return;
    }
    acted = ChooseSequence(target);
  } else if (name == "LevelCompletedScene") {
    acted = TapButton(*node, "ClaimButton") || TapButton(*node, "BackToMenuButton");
    if (!acted) Waiting("a button to leave the completed sequence");
  } else if (name == "LevelFailedScene") {
    acted = TapButton(*node, "RestartButton");
    if (!acted) Waiting("the restart button");
  } else if (name == "PauseScene") {
    acted = TapButton(*node, "ResumeButton") || TapButton(*node, "QuitButton") || TapButton(*node, "BackButton");
  } else if (name.rfind("PauseScene_", 0) == 0) {
    acted = TapButton(*node, "BackButton");
  } else {
    Waiting("a way on from " + name);
  }
  if (acted) idleSince_ = now;
  if (now - idleSince_ > patience) {
    engine::Log::Error("Autoplay cannot go on: in " + name + ", waiting for " + waitingFor_);
    engine::Device::Quit(1);
  }
}

}  // namespace mavrel::devtools
