// A one-line label that draws smaller when its text would be wider than its box, never larger
// than `fontSize`; `minScale` bounds how far it shrinks. Labels that stand together (a menu's
// buttons, the rows of a list) may form a family, whose members are all drawn at one size: the
// largest at which each of them that is shown fits its box.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/ui/UiText.h"

namespace mavrel::engine {

class UiFittedText;

class UiTextFamily {
 public:
  // Makes `label` a member of `family` (it leaves when it is destroyed).
  static void Join(const std::shared_ptr<UiTextFamily>& family, UiFittedText& label);
  // The size (canvas units) the shown members are drawn at: the smallest of their own fitted sizes.
  float FontSize(Renderer& renderer, float canvasScale) const;
  const std::vector<UiFittedText*>& Members() const { return members_; }

 private:
  friend class UiFittedText;
  std::vector<UiFittedText*> members_;
};

class UiFittedText : public UiText {
 public:
  float minScale = 0.4f;
  float padding = 0;  // canvas units kept free at each side
  // The labels it is drawn at one size with; none for a label on its own.
  std::shared_ptr<UiTextFamily> family;

  void OnRender(RenderContext& ctx) override;
  void OnDestroy() override;
  // The font size (canvas units) the label is drawn at for that renderer, its family's when it has one.
  float FittedFontSize(Renderer& renderer, float canvasScale) const;
  // The size it would be drawn at on its own.
  float OwnFittedFontSize(Renderer& renderer, float canvasScale) const;

 private:
  // The last measure, kept until the text, the box, the size or the scale changes.
  mutable const Renderer* measuredBy_ = nullptr;
  mutable std::string measuredText_;
  mutable float measuredPixel_ = -1, measuredRoom_ = -1, measuredSize_ = 0;
  mutable bool measuredBold_ = false;
};

}  // namespace mavrel::engine
