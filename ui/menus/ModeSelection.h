// The mode carousel: one fixed card node per game mode, moved by the same glide and drag as the
// sequence carousel. Its state belongs to the running game's context.
#pragma once

#include <vector>

#include "ui/menus/CarouselMotion.h"

namespace mavrel::engine {
class Node;
}

namespace mavrel::ui {

class ModeSelection {
 public:
  static CarouselMotion& Motion();
  // The card nodes in carousel order from the left; card i (from 1) is the i-th.
  static void SetCards(std::vector<engine::Node*> cards);
  static const std::vector<engine::Node*>& Cards();

  static void SetSelectedSequence(int cardNumber);
  static void FreeMove(float offset);
  static void SetToPrevious();
  static void SetToNext();
  static void SetToCurrent();
  static void Step();
  static void Freeze() { Motion().frozen = true; }
  static void Unfreeze() { Motion().frozen = false; }
  static void UpdateCardPositions();
  static void SetX(engine::Node& node, float x);
  static void Reset();
};

}  // namespace mavrel::ui
