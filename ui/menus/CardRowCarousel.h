// A carousel of fixed cards (the mode menu, the move-challenge menu): one node per card, card i
// (from 1) at local x = centre position + 925 x (i - centre number), moved by the carousels' shared
// glide and drag.
#pragma once

#include <vector>

#include "ui/menus/CarouselMotion.h"

namespace mavrel::engine {
class Node;
}

namespace mavrel::ui {

struct CardRowCarousel {
  CarouselMotion motion;
  std::vector<engine::Node*> cards;  // in carousel order from the left

  // Places every card around the card nearest to the scroll position (only their x changes).
  void UpdateCardPositions();
  // Nothing while frozen or dragged; else one step of the glide, and the cards placed.
  void Step();
  void JumpTo(int cardNumber);
  // A drag of `offset` canvas widths; the cards follow at once.
  void FreeMove(float offset);
  // One card on, but not past the last.
  void SetToNext() { motion.SetToNext(static_cast<int>(cards.size())); }
  static void SetX(engine::Node& node, float x);
};

}  // namespace mavrel::ui
