#include "ui/tutorial/TutorialVeil.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"

namespace mavrel::ui {

using engine::Rect;

std::vector<Rect> TutorialVeil::Cover(const Rect& area, const std::vector<Rect>& holes) {
  // Cut the area along every edge of a hole; keep the cells no hole holds, joined along each band.
  std::vector<float> xs{area.x, area.x + area.w}, ys{area.y, area.y + area.h};
  for (const Rect& h : holes) {
    for (float x : {h.x, h.x + h.w}) xs.push_back(std::clamp(x, area.x, area.x + area.w));
    for (float y : {h.y, h.y + h.h}) ys.push_back(std::clamp(y, area.y, area.y + area.h));
  }
  for (auto* v : {&xs, &ys}) {
    std::sort(v->begin(), v->end());
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
  std::vector<Rect> out;
  for (size_t j = 0; j + 1 < ys.size(); ++j) {
    const float y0 = ys[j], y1 = ys[j + 1];
    size_t i = 0;
    while (i + 1 < xs.size()) {
      auto covered = [&](size_t k) {
        const engine::Vec2 c{(xs[k] + xs[k + 1]) / 2, (y0 + y1) / 2};
        return std::none_of(holes.begin(), holes.end(), [&](const Rect& h) { return h.Contains(c); });
      };
      if (!covered(i)) {
        ++i;
        continue;
      }
      size_t end = i;
      while (end + 2 < xs.size() && covered(end + 1)) ++end;
      const Rect band{xs[i], y0, xs[end + 1] - xs[i], y1 - y0};
      // A band that continues the one above with the same columns grows it instead.
      auto above = std::find_if(out.begin(), out.end(), [&](const Rect& r) {
        return r.x == band.x && r.w == band.w && r.y + r.h == band.y;
      });
      if (above != out.end()) above->h += band.h;
      else out.push_back(band);
      i = end + 1;
    }
  }
  return out;
}

void TutorialVeil::Layout() {
  if (panels.empty()) return;  // not built yet
  std::vector<Rect> open = holes ? holes() : std::vector<Rect>{};
  for (Rect& h : open) h = {h.x - margin, h.y - margin, h.w + 2 * margin, h.h + 2 * margin};
  const std::vector<Rect> pieces = Cover(area, open);
  if (pieces.size() > panels.size())
    engine::Log::Warning("The tutorial's veil has " + std::to_string(panels.size()) + " pieces for " +
                         std::to_string(pieces.size()) + ": part of the screen stays uncovered");
  for (size_t i = 0; i < panels.size(); ++i) {
    engine::UiImage* panel = panels[i];
    const bool used = i < pieces.size();
    panel->node().SetActive(used);
    if (!used) continue;
    const Rect& r = pieces[i];
    panel->node().transform().localPosition = {r.x + r.w / 2, r.y + r.h / 2, 0};
    panel->size = {r.w, r.h};
  }
  for (size_t i = 0; i < frames.size(); ++i) {
    const size_t hole = i / 4;
    const bool used = hole < open.size();
    frames[i]->node().SetActive(used);
    if (!used) continue;
    const Rect& r = open[hole];
    const float t = frameWidth;
    const Rect edges[4] = {{r.x - t, r.y - t, r.w + 2 * t, t},
                           {r.x - t, r.y + r.h, r.w + 2 * t, t},
                           {r.x - t, r.y, t, r.h},
                           {r.x + r.w, r.y, t, r.h}};
    const Rect& e = edges[i % 4];
    frames[i]->node().transform().localPosition = {e.x + e.w / 2, e.y + e.h / 2, 0};
    frames[i]->size = {e.w, e.h};
  }
}

}  // namespace mavrel::ui
