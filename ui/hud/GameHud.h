// The widgets of the game screen around the board: the hold-to-see button that shows the current
// picture's thumbnail, the shape counter of the move challenges (with their moves-left caption),
// the other modes' place in the game and moves made,
// the boxes earned so far in a challenge, the pool of time-bonus images, and the time-card buttons. Each builder places
// its widget in canvas units under `parent`, which must lie below the game controller's node.
#pragma once

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/ui/Ui.h"

namespace mavrel::board {
class CorrectThumbnailController;
class ShowCorrectOrderButton;
}  // namespace mavrel::board
namespace mavrel::progress {
class LootReceivedFromMode;
}

namespace mavrel::ui {

class MoveChallengeShapeCounterController;
class PlayHeaderController;
class TimeCardButtonsController;

struct CorrectOrderButton {
  engine::Button* button = nullptr;
  board::ShowCorrectOrderButton* display = nullptr;
  board::CorrectThumbnailController* thumbnail = nullptr;
};

// A framed thumbnail of the current picture at `at`; holding it shows the solved picture on the
// board, with a "HOLD TO SEE" caption below it.
CorrectOrderButton AddCorrectOrderButton(engine::Node& parent, engine::Vec2 at);
// The challenges' header: "MOVES LEFT" over the counter of moves, and the shape counter at the
// left of it. Built hidden; the modes show it.
MoveChallengeShapeCounterController& AddShapeCounter(engine::Node& parent);
// Beside the clock, the picture's place in a sequence (or survival's pictures solved) and the moves
// made; in practice, the pictures solved in the clock's place (PlayHeaderController).
PlayHeaderController& AddPlayHeader(engine::Node& parent);
// Wood, silver and gold indicators in a row centred at `at`, hidden until a challenge shows them.
progress::LootReceivedFromMode& AddLootDisplay(engine::Node& parent, engine::Vec2 at);
// All of the above, the practice board's buttons (PracticeControls) and the time-bonus pool, on
// the game screen's HUD.
void BuildGameHud(engine::Node& hud);
// The three in-game time-card buttons at the foot of the game screen, the clock's flashes behind
// the clock at `clockAt` and the "+N" that rises beside it; `hud` must hear the game's messages.
TimeCardButtonsController& BuildTimeCardButtons(engine::Node& hud, engine::Vec2 clockAt);
// The scene that plays a best solution on the board (BestSolutionScene), with `background`, the
// game screen's, shown while it is.
engine::Node& BuildBestSolutionScene(engine::Node& parent, engine::Node* background);

}  // namespace mavrel::ui
