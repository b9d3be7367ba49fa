// A data item of a generated list and the visitor it hands itself to (the button decides how to show it).
#pragma once

namespace mavrel::ui {

template <class T>
class UIElementDataVisitor {
 public:
  virtual ~UIElementDataVisitor() = default;
  virtual void Visit(T unit) = 0;
};

template <class T>
class UIElementData {
 public:
  virtual ~UIElementData() = default;
  virtual void Accept(UIElementDataVisitor<T>& elem) = 0;
};

}  // namespace mavrel::ui
