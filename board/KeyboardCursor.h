// The board played from the keyboard: the arrow keys move a cursor from cell to cell (its row and
// its column light up as under a finger, and a ring marks the cell); Shift with an arrow slides
// the cursor's row (left, right) or column (up, down) by one tile, wrapping round, and the move
// reaches the game as a drag's would. Ctrl+Z or Backspace takes the last move back and
// Ctrl+Shift+Z makes it again (GridControllerBehaviour::UndoMove, RedoMove). It acts only while the
// board takes drags. The cursor shows from the first arrow until the mouse or a finger is used.
#pragma once

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Routine.h"

namespace mavrel::engine {
class SpriteRenderer;
}

namespace mavrel::board {

class TileMoveController;

class KeyboardCursor : public engine::Component {
 public:
  static constexpr float SLIDE_SECONDS = 0.12f;

  // The board's drags: the cursor takes keys only while they are accepted.
  TileMoveController* drags = nullptr;
  // The ring over the cursor's cell.
  engine::SpriteRenderer* marker = nullptr;

  // The cell under the cursor, as the board model indexes it.
  int row = 1;
  int column = 1;

  bool Visible() const { return visible_; }
  bool Sliding() const { return sliding_; }

  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  bool Accepting() const;
  void MoveCursor(engine::Key key);
  void Slide(engine::Key key);
  engine::Routine SlideLine(bool isRow, int key, float delta);
  void Hide();

  bool visible_ = false;
  bool sliding_ = false;
};

}  // namespace mavrel::board
