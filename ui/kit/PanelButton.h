// A button of a generated list that shows one data item.
#pragma once

#include "engine/ui/Ui.h"
#include "ui/kit/UIElementData.h"

namespace mavrel::ui {

template <class T>
class PanelButton : public engine::Button, public UIElementDataVisitor<T> {
 public:
  void Visit(T unit) override = 0;
};

}  // namespace mavrel::ui
