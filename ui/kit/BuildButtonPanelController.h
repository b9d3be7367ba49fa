// Fills a panel with one button per data item, laid out as a vertical list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/ui/UiImage.h"
#include "ui/kit/PanelButton.h"
#include "ui/kit/TorvaneUIHelpers.h"
#include "ui/kit/UIElementData.h"

namespace mavrel::ui {

template <class T>
class BuildButtonPanelController : public engine::Component {
 public:
  engine::UiImage* panel = nullptr;
  std::vector<PanelButton<T>*> buttons;

  // The template every button is copied from.
  virtual PanelButton<T>& GetButton() = 0;

  // Replaces the buttons with one per element, in order, and sizes the panel to them.
  void Display(const std::vector<std::shared_ptr<UIElementData<T>>>& texts) {
    for (auto* b : buttons) b->node().Destroy();
    buttons.clear();
    for (const auto& element : texts) buttons.push_back(&CreateButton(GetButton(), *element));
    TorvaneUIHelpers::ResizePanel(*panel, buttons);
  }

  // A copy of the template under the panel, below the buttons made so far, showing `visitor`'s item.
  PanelButton<T>& CreateButton(PanelButton<T>& cloneObject, UIElementData<T>& visitor) {
    PanelButton<T>& clone =
        TorvaneUIHelpers::CloneUIComponent(panel->node(), cloneObject, static_cast<int>(buttons.size()));
    visitor.Accept(clone);
    return clone;
  }

  static std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& textureName) {
    return engine::Resources::LoadSprite("Images/Upgrades/" + textureName);
  }
};

}  // namespace mavrel::ui
