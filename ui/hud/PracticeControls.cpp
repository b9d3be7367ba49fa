#include "ui/hud/PracticeControls.h"

#include "board/GridControllerBehaviour.h"
#include "game/GameController.h"
#include "ui/kit/UiKit.h"

namespace mavrel::ui {

using engine::Node;
using engine::Vec2;
using namespace kit;

namespace {

// Under the board, where the time cards stand in a timed game.
constexpr float ROW_Y = 1700;
constexpr float BUTTON_STEP = 260;
constexpr float CAPTION_DY = 112;

engine::Button& AddControl(Node& row, const char* name, float x, const char* icon, const char* caption,
                           std::function<void()> click) {
  engine::Button& b = AddRoundButton(row, name, {x, ROW_Y}, icon, std::move(click));
  AddGroup(b.node());
  AddText(b.node(), "Caption", {0, CAPTION_DY}, {240, 48}, caption, 34, true, INK_MUTED);
  return b;
}

}  // namespace

void PracticeControls::Show(engine::Button* button, bool usable) {
  if (!button) return;
  button->interactable = usable;
  if (auto* group = button->node().GetComponent<engine::OpacityGroup>()) group->alpha = usable ? 1 : DIMMED;
}

void PracticeControls::OnUpdate() {
  const bool shown = game::GameController::IsInstantiated() && game::GameController::Instance().gameMode() &&
                     game::GameController::Instance().gameMode()->KeepsUndo();
  if (row && row->ActiveSelf() != shown) row->SetActive(shown);
  if (!shown) return;
  const bool board = board::GridControllerBehaviour::IsInstantiated();
  Show(undo, board && board::GridControllerBehaviour::Instance().CanUndo());
  Show(redo, board && board::GridControllerBehaviour::Instance().CanRedo());
  Show(hint, onHint && (!hintReady || hintReady()));
}

PracticeControls& AddPracticeControls(Node& parent) {
  Node& row = AddNode(parent, "PracticeControls");
  auto& controls = row.AddComponent<PracticeControls>();
  controls.row = &AddNode(row, "Buttons");
  controls.undo = &AddControl(*controls.row, "UndoButton", 540 - BUTTON_STEP, "undo", "UNDO", [] {
    if (board::GridControllerBehaviour::IsInstantiated()) board::GridControllerBehaviour::Instance().UndoMove();
  });
  PracticeControls* self = &controls;
  controls.hint = &AddControl(*controls.row, "HintButton", 540, "hint", "HINT", [self] {
    if (self->onHint) self->onHint();
  });
  controls.redo = &AddControl(*controls.row, "RedoButton", 540 + BUTTON_STEP, "redo", "REDO", [] {
    if (board::GridControllerBehaviour::IsInstantiated()) board::GridControllerBehaviour::Instance().RedoMove();
  });
  // The three captions are drawn at one size, however long each language makes one of them.
  FitTogether(LabelsNamed(*controls.row, "Caption"));
  controls.row->SetActive(false);
  return controls;
}

}  // namespace mavrel::ui
