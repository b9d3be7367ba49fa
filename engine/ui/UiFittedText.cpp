#include "engine/ui/UiFittedText.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/RenderContext.h"

namespace mavrel::engine {

void UiTextFamily::Join(const std::shared_ptr<UiTextFamily>& family, UiFittedText& label) {
  if (!family || label.family == family) return;
  if (label.family) std::erase(label.family->members_, &label);
  label.family = family;
  family->members_.push_back(&label);
}

float UiTextFamily::FontSize(Renderer& renderer, float canvasScale) const {
  float size = -1;
  for (const UiFittedText* member : members_) {
    if (!member->IsActiveAndEnabled() || member->text.empty()) continue;
    const float own = member->OwnFittedFontSize(renderer, canvasScale);
    size = size < 0 ? own : std::min(size, own);
  }
  return size;
}

float UiFittedText::OwnFittedFontSize(Renderer& renderer, float canvasScale) const {
  if (text.empty()) return fontSize;
  float scaleY = node().transform().LossyScale().y;
  float scaleX = node().transform().LossyScale().x;
  float pixel = fontSize * canvasScale * scaleY;
  if (pixel <= 0) return fontSize;
  float room = (size.x - 2 * padding) * canvasScale * scaleX;
  if (&renderer == measuredBy_ && text == measuredText_ && pixel == measuredPixel_ && room == measuredRoom_ &&
      bold == measuredBold_)
    return measuredSize_;
  float width = renderer.MeasureText(text, TextStyle{pixel, bold}).x;
  const float fitted = width <= room || width <= 0 ? fontSize : fontSize * std::max(minScale, room / width);
  measuredBy_ = &renderer;
  measuredText_ = text;
  measuredPixel_ = pixel;
  measuredRoom_ = room;
  measuredBold_ = bold;
  measuredSize_ = fitted;
  return fitted;
}

float UiFittedText::FittedFontSize(Renderer& renderer, float canvasScale) const {
  const float own = OwnFittedFontSize(renderer, canvasScale);
  if (!family) return own;
  const float shared = family->FontSize(renderer, canvasScale);
  return shared < 0 ? own : std::min(own, shared);
}

void UiFittedText::OnRender(RenderContext& ctx) {
  float a = color.a * ctx.opacity;
  if (a <= 0 || text.empty()) return;
  Rect box = ctx.CanvasToScreen(CanvasRect());
  float fitted = FittedFontSize(ctx.renderer, ctx.canvasScale);
  TextStyle style{fitted * ctx.canvasScale * node().transform().LossyScale().y, bold};
  ctx.renderer.DrawText(text, style, box, align, color.WithAlpha(a));
}

void UiFittedText::OnDestroy() {
  if (family) std::erase(family->members_, this);
  family.reset();
}

}  // namespace mavrel::engine
