// The move-challenge carousel: one fixed card node per challenge, moved like the mode carousel; a
// drag also turns every card back to its statistics face. Its state belongs to the running game's
// context.
#pragma once

#include <vector>

#include "ui/menus/CarouselMotion.h"

namespace mavrel::engine {
class Node;
}

namespace mavrel::ui {

class MoveChallengeSelection {
 public:
  static CarouselMotion& Motion();
  // The card nodes in carousel order from the left; card i (from 1) is the i-th.
  static void SetCards(std::vector<engine::Node*> cards);
  static const std::vector<engine::Node*>& Cards();

  static void SetSelectedSequence(int cardNumber);
  // A drag of `offset` canvas widths; every card shows its statistics face.
  static void FreeMove(float offset);
  // Every card back on its statistics face.
  static void ResetCards();
  static void SetToPrevious();
  static void SetToNext();
  static void SetToCurrent();
  static void Step();
  static void Freeze() { Motion().frozen = true; }
  static void Unfreeze() { Motion().frozen = false; }
  static void UpdateCardPositions();
};

}  // namespace mavrel::ui
