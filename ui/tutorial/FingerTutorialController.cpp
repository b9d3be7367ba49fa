#include "ui/tutorial/FingerTutorialController.h"

#include <cmath>
#include <vector>

#include "board/GridController.h"
#include "board/GridControllerBehaviour.h"
#include "board/TileSetup.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Scene.h"

namespace mavrel::ui {

using engine::Vec2;

bool FingerTutorialController::Showing() const {
  if (!animator || !node().ActiveInHierarchy() || animator->CurrentState() != clip) return false;
  if (animator->StateSpeed(clip) < 0) return false;
  return gesture != Gesture::Drag || !animator->Finished();
}

void FingerTutorialController::Place() {
  if (gesture == Gesture::Drag) {
    if (!PlaceOnBoard()) from_ = to_ = {540, 960};
  } else if (engine::UiElement* button = target ? target() : nullptr) {
    from_ = to_ = lineFrom_ = lineTo_ = button->CanvasRect().Center();
  }
  if (track) {
    const Vec2 d = lineTo_ - lineFrom_;
    const bool across = std::fabs(d.x) >= std::fabs(d.y);
    const float width = place_ * trackWidth;
    track->node().transform().localPosition = {(lineFrom_.x + lineTo_.x) / 2, (lineFrom_.y + lineTo_.y) / 2, 0};
    track->size = across ? Vec2{std::fabs(d.x) + width, width} : Vec2{width, std::fabs(d.y) + width};
    track->cornerRadius = width * 0.3f;
  }
  if (ring) ring->transform().localPosition = {to_.x, to_.y, 0};
  SetProgress(0);
}

bool FingerTutorialController::PlaceOnBoard() {
  if (!board::GridControllerBehaviour::IsInstantiated()) return false;
  auto& behaviour = board::GridControllerBehaviour::Instance();
  board::GridController* grid = behaviour.gridController();
  engine::Camera* camera = scene().MainCamera();
  if (!grid || !camera) return false;
  const model::Grid& board = grid->shuffledGrid();
  const model::Grid& picture = grid->targetGrid();
  const int size = board.size();
  if (!move.Fits(size) || size < 2) return false;

  // Where each place of the moved line stands on the screen, in canvas units.
  std::vector<board::TileSetup*> tiles;
  behaviour.node().GetComponentsInChildren(tiles);
  const auto& in = scene().input();
  auto canvasAt = [&](model::BoardSlot slot, Vec2& out) {
    for (board::TileSetup* t : tiles) {
      if (!t->node().ActiveInHierarchy() || t->row != slot.row || t->column != slot.column) continue;
      const Vec2 screen = camera->WorldToScreen(t->node().transform().Position(), in.screenWidth, in.screenHeight);
      out = engine::Canvas::ScreenToCanvas(screen, in.screenWidth, in.screenHeight);
      return true;
    }
    return false;
  };
  Vec2 first, second;
  if (!canvasAt(move.SlotAt(0), first) || !canvasAt(move.SlotAt(1), second)) return false;
  const Vec2 perPlace = second - first;

  // The finger takes a part that the move brings to its place, and one that does not wrap round the
  // edge when there is such a part, so that it slides over the board.
  const int steps = move.SignedSteps(size);
  int chosen = -1, score = -1;
  for (int place = 0; place < size; ++place) {
    const model::BoardSlot slot = move.SlotAt(place);
    const int type = board.TypeNumberAt(slot.row, slot.column);
    if (!model::IsPicturePart(type)) continue;
    const model::BoardSlot to = move.Destination(size, slot);
    const bool home = picture.TypeNumberAt(to.row, to.column) == type;
    const bool staysOn = place + steps >= 0 && place + steps < size;
    const int s = (home ? 2 : 0) + (staysOn ? 1 : 0);
    if (s > score) {
      score = s;
      chosen = place;
    }
  }
  if (chosen < 0) chosen = 0;
  from_ = first + perPlace * static_cast<float>(chosen);
  to_ = from_ + perPlace * static_cast<float>(steps);
  lineFrom_ = first;
  lineTo_ = first + perPlace * static_cast<float>(size - 1);
  place_ = std::sqrt(perPlace.x * perPlace.x + perPlace.y * perPlace.y);
  return true;
}

void FingerTutorialController::SetProgress(float k) {
  if (!hand) return;
  const Vec2 at = from_ + (to_ - from_) * k;
  hand->transform().localPosition = {at.x, at.y, 0};
}

void FingerTutorialController::SetPress(float scale) {
  if (hand) hand->transform().localScale = {scale, scale, 1};
}

}  // namespace mavrel::ui
