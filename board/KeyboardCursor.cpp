#include "board/KeyboardCursor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/SoundManager.h"
#include "board/GridController.h"
#include "board/GridControllerBehaviour.h"
#include "board/TileMoveController.h"
#include "board/TileSetup.h"
#include "core/Globals.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "model/Grid.h"

namespace mavrel::board {

namespace {

GridController* Grid() {
  if (!GridControllerBehaviour::IsInstantiated()) return nullptr;
  return GridControllerBehaviour::Instance().gridController();
}

// The shown tile of a cell, if any.
const TileSetup* TileAt(int row, int column) {
  if (!GridControllerBehaviour::IsInstantiated()) return nullptr;
  std::vector<TileSetup*> tiles;
  GridControllerBehaviour::Instance().node().GetComponentsInChildren(tiles);
  for (const TileSetup* t : tiles)
    if (t->node().ActiveInHierarchy() && t->row == row && t->column == column) return t;
  return nullptr;
}

bool IsArrow(engine::Key k) {
  return k == engine::Key::Up || k == engine::Key::Down || k == engine::Key::Left || k == engine::Key::Right;
}

}  // namespace

bool KeyboardCursor::Accepting() const {
  return game::Globals::touchEnabled && Grid() && (!drags || (drags->acceptsTouchEvents && !drags->movementStarted));
}

void KeyboardCursor::Hide() {
  if (!visible_) return;
  visible_ = false;
  if (GridController* grid = Grid()) {
    const int size = grid->shuffledGrid().size();
    for (int i = 0; i < size; ++i) {
      grid->HighLightRow(i, false);
      grid->HighLightColumn(i, false);
    }
  }
}

void KeyboardCursor::OnUpdate() {
  const engine::InputState& in = scene().input();
  const bool pointer = in.mouse.pressed[0] || std::any_of(in.touches.begin(), in.touches.end(), [](const engine::Touch& t) {
                         return t.phase == engine::TouchPhase::Began;
                       });
  if (pointer || !Accepting()) {
    if (pointer || (drags && !drags->acceptsTouchEvents)) Hide();
    return;
  }
  for (const engine::KeyPress& k : in.keys) {
    // Ctrl+Z and Backspace take the last move back, Ctrl+Shift+Z makes it again, where the mode
    // keeps undo (the board refuses them elsewhere).
    const bool undoKey = k.key == engine::Key::Backspace || (k.key == engine::Key::Z && k.ctrl);
    if (undoKey && !sliding_ && GridControllerBehaviour::IsInstantiated()) {
      auto& board = GridControllerBehaviour::Instance();
      if (k.key == engine::Key::Z && k.shift) board.RedoMove();
      else board.UndoMove();
      continue;
    }
    if (!IsArrow(k.key) || sliding_) continue;
    if (!visible_) {
      visible_ = true;  // the first arrow shows where the cursor is
      continue;
    }
    if (k.shift) Slide(k.key);
    else MoveCursor(k.key);
  }
}

void KeyboardCursor::MoveCursor(engine::Key key) {
  GridController* grid = Grid();
  const TileSetup* here = TileAt(row, column);
  if (!grid || !here) return;
  const int size = grid->shuffledGrid().size();
  // The neighbour on screen: the cell whose tile lies that way, nearest first.
  const engine::Vec3 at = here->node().transform().Position();
  const float dx = key == engine::Key::Right ? 1.0f : key == engine::Key::Left ? -1.0f : 0.0f;
  const float dy = key == engine::Key::Up ? 1.0f : key == engine::Key::Down ? -1.0f : 0.0f;
  int bestRow = row, bestColumn = column;
  float best = 1e30f;
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c) {
      const TileSetup* t = TileAt(r, c);
      if (!t || (r == row && c == column)) continue;
      const engine::Vec3 p = t->node().transform().Position();
      const float along = (p.x - at.x) * dx + (p.y - at.y) * dy;
      const float across = std::fabs((p.x - at.x) * dy - (p.y - at.y) * dx);
      if (along <= 0.01f || across > 0.01f) continue;
      if (along < best) best = along, bestRow = r, bestColumn = c;
    }
  row = bestRow;
  column = bestColumn;
}

void KeyboardCursor::Slide(engine::Key key) {
  // On screen a row slides along x and a column along y; the board's drag takes the finger's
  // movement with the sign turned (a drag to the right moves by a negative amount).
  const bool isRow = key == engine::Key::Left || key == engine::Key::Right;
  const float delta = key == engine::Key::Right || key == engine::Key::Up ? -1.0f : 1.0f;
  StartRoutine(SlideLine(isRow, isRow ? row : column, delta));
}

engine::Routine KeyboardCursor::SlideLine(bool isRow, int key, float delta) {
  GridController* grid = Grid();
  if (!grid) co_return;
  sliding_ = true;
  audio::SoundManager::PlayPickTile();
  grid->InitMovement(isRow, key);
  // One tile's width of the board in world units, eased over the slide.
  const float tile = 1.0f;
  float moved = 0, spent = 0;
  while (spent < SLIDE_SECONDS) {
    spent = std::min(SLIDE_SECONDS, spent + time().deltaTime);
    const float k = spent / SLIDE_SECONDS;
    const float target = delta * tile * (1 - (1 - k) * (1 - k));
    if (Grid() != grid) {  // the picture changed under the slide
      sliding_ = false;
      co_return;
    }
    grid->Move(target - moved);
    moved = target;
    if (spent < SLIDE_SECONDS) co_yield engine::Wait::EndOfFrame();
  }
  sliding_ = false;
  GridControllerBehaviour::Instance().CommitMove(model::BoardMove{!isRow, key, delta < 0 ? 1 : -1});
}

void KeyboardCursor::OnLateUpdate() {
  GridController* grid = Grid();
  const TileSetup* tile = visible_ && grid ? TileAt(row, column) : nullptr;
  if (marker) {
    marker->node().SetActive(tile != nullptr);
    if (tile) {
      engine::Vec3 p = tile->node().transform().Position();
      p.z -= 0.05f;  // in front of the tiles
      marker->node().transform().SetPosition(p);
    }
  }
  if (!tile || sliding_) return;
  const int size = grid->shuffledGrid().size();
  for (int i = 0; i < size; ++i) {
    grid->HighLightRow(i, false);
    grid->HighLightColumn(i, false);
  }
  grid->HighLightRow(row, true);
  grid->HighLightColumn(column, true);
}

}  // namespace mavrel::board
