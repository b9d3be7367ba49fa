// A list panel whose items can be added one by one and redrawn (used inside a scrolling, clipped view).
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/UiImage.h"
#include "ui/kit/PanelButton.h"
#include "ui/kit/TorvaneUIHelpers.h"
#include "ui/kit/UIElementData.h"

namespace mavrel::ui {

template <class T>
class ScrollablePanelContentController : public engine::Component {
 public:
  engine::UiImage* panel = nullptr;
  std::vector<PanelButton<T>*> buttons;

  virtual PanelButton<T>& GetButton() = 0;

  // Replaces the buttons with one per item, then redraws.
  void Display(const std::vector<std::shared_ptr<UIElementData<T>>>& items) {
    for (auto* b : buttons) b->node().Destroy();
    buttons.clear();
    for (const auto& item : items) Add(*item);
    ReDraw();
  }
  // One more button at the end (call ReDraw to size the panel).
  void Add(UIElementData<T>& elementData) { buttons.push_back(&CreateButton(GetButton(), elementData)); }
  void ReDraw() { TorvaneUIHelpers::ResizePanel(*panel, buttons); }

  PanelButton<T>& CreateButton(PanelButton<T>& cloneObject, UIElementData<T>& visitor) {
    PanelButton<T>& clone =
        TorvaneUIHelpers::CloneUIComponent(panel->node(), cloneObject, static_cast<int>(buttons.size()));
    visitor.Accept(clone);
    return clone;
  }
};

}  // namespace mavrel::ui
