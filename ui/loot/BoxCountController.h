// How many boxes of one kind are left to open, shown beside that box in the loot-box scene.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace mavrel::ui {

class BoxCountController : public engine::Component {
 public:
  engine::UiText* count = nullptr;
  engine::UiImage* top = nullptr;
  engine::UiImage* bottom = nullptr;
  engine::UiImage* background = nullptr;
  engine::Color visible{1, 1, 1, 1};
  engine::Color invisible{1, 1, 1, 0};
  int amount = 0;

  // Shown with `amount` (hidden when it is 0 or less).
  void Init(int value) {
    node().SetActive(true);
    for (engine::UiImage* image : {top, bottom, background})
      if (image) image->color = visible;
    if (count) count->color = count->color.WithAlpha(1);
    if (value <= 0) node().SetActive(false);
    amount = value;
    Write();
  }
  void Decrease() {
    --amount;
    Write();
  }
  void Hide() { node().SetActive(false); }

 private:
  void Write() {
    if (count) count->text = std::to_string(amount);
  }
};

}  // namespace mavrel::ui
