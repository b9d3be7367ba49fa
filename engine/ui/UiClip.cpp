#include "engine/ui/UiClip.h"

#include "engine/RenderContext.h"

namespace mavrel::engine {

void UiClip::OnRender(RenderContext& ctx) { ctx.renderer.PushClip(ctx.CanvasToScreen(CanvasRect())); }

void UiClip::OnRenderEnd(RenderContext& ctx) { ctx.renderer.PopClip(); }

}  // namespace mavrel::engine
