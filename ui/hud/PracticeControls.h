// The practice board's buttons under the board: UNDO takes the last move back, REDO makes the
// last move taken back again (both through the board's one commit, GridControllerBehaviour::UndoMove
// and RedoMove), and HINT asks for the next move of a shortest solution (`onHint`, set by whoever
// shows hints). They show only in a mode that keeps undo; a button with nothing to do is dimmed and
// takes no press.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/OpacityGroup.h"
#include "engine/ui/Button.h"

namespace mavrel::ui {

class PracticeControls : public engine::Component {
 public:
  static constexpr float DIMMED = 0.4f;

  // The row of buttons, shown while the mode in play keeps undo.
  engine::Node* row = nullptr;
  engine::Button* undo = nullptr;
  engine::Button* redo = nullptr;
  engine::Button* hint = nullptr;
  // Asks for a hint; the hint button is dimmed while it is empty or `hintReady` says no.
  std::function<void()> onHint;
  std::function<bool()> hintReady;

  void OnUpdate() override;

 private:
  static void Show(engine::Button* button, bool usable);
};

// The buttons in a row under the board, hidden until practice shows them.
PracticeControls& AddPracticeControls(engine::Node& parent);

}  // namespace mavrel::ui
