// Every label of the game stands out from what is drawn behind it: at least 4.5:1 (the contrast
// ratio of relative luminances) over the colours under its text, worked out from the pictures and
// panels drawn before it in its scene and the scene's background.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "app/SceneLook.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "ui/kit/UiKit.h"

using namespace mavrel;
using engine::Color;
using engine::Node;
using engine::Vec2;

namespace {

constexpr double REQUIRED = 4.5;

double Channel(float c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Luminance(Color c) { return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b); }
double Contrast(Color a, Color b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// `top` drawn with its alpha over an opaque `under`.
Color Over(Color top, Color under) {
  return {top.r * top.a + under.r * (1 - top.a), top.g * top.a + under.g * (1 - top.a),
          top.b * top.a + under.b * (1 - top.a), 1};
}
std::string Hex(Color c) {
  char s[8];
  std::snprintf(s, sizeof s, "#%02x%02x%02x", static_cast<int>(std::lround(c.r * 255)),
                static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
  return s;
}

Color ParseHex(const std::string& hex) {
  return Color::Hex(static_cast<uint32_t>(std::stoul(hex.substr(1), nullptr, 16)));
}

// The fills of a small SVG, enough for the flat art of the menus: rectangles, circles and ellipses
// filled with a colour or a linear or radial gradient. Anything else is reported as not known.
class SvgArt {
 public:
  explicit SvgArt(const std::string& text) {
    std::smatch m;
    if (std::regex_search(text, m, std::regex(R"re(viewBox="([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+)")re")))
      view_ = {std::stof(m[3]), std::stof(m[4])};
    const std::regex gradient(R"(<(linear|radial)Gradient([^>]*)>([\s\S]*?)</\1Gradient>)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), gradient); it != std::sregex_iterator(); ++it) {
      Attrs a = Parse((*it)[2]);
      Gradient g;
      g.radial = (*it)[1] == "radial";
      g.a = {Num(a, g.radial ? "cx" : "x1"), Num(a, g.radial ? "cy" : "y1")};
      g.b = {Num(a, "x2"), Num(a, "y2")};
      g.r = Num(a, "r");
      const std::string stops = (*it)[3];
      const std::regex stop(R"(<stop([^>]*)/>)");
      for (auto s = std::sregex_iterator(stops.begin(), stops.end(), stop); s != std::sregex_iterator(); ++s) {
        Attrs sa = Parse((*s)[1]);
        Color c = ParseHex(sa["stop-color"]);
        c.a = sa.count("stop-opacity") ? std::stof(sa["stop-opacity"]) : 1;
        g.stops.push_back({Num(sa, "offset"), c});
      }
      gradients_[a["id"]] = g;
    }
    const std::regex shape(R"(<(rect|circle|ellipse|path|polygon)\b([^>]*)/?>)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), shape); it != std::sregex_iterator(); ++it) {
      Attrs a = Parse((*it)[2]);
      Shape sh;
      sh.kind = (*it)[1];
      sh.fill = a["fill"];
      sh.opacity = a.count("fill-opacity") ? std::stof(a["fill-opacity"]) : 1;
      sh.x = Num(a, "x"), sh.y = Num(a, "y");
      sh.w = a["width"].empty() || a["width"].back() == '%' ? view_.x : Num(a, "width");
      sh.h = a["height"].empty() || a["height"].back() == '%' ? view_.y : Num(a, "height");
      sh.cx = Num(a, "cx"), sh.cy = Num(a, "cy");
      sh.rx = sh.kind == "circle" ? Num(a, "r") : Num(a, "rx");
      sh.ry = sh.kind == "circle" ? sh.rx : Num(a, "ry");
      shapes_.push_back(sh);
    }
  }

  // The colour at a point of the picture (in its own units), over `under`; none when a shape
  // there is not one this reader understands.
  std::optional<Color> At(Vec2 p, Color under) const {
    Color out = under;
    for (const Shape& s : shapes_) {
      if (s.fill == "none") continue;  // outlines are thin lines, not backdrops
      if (s.kind == "path" || s.kind == "polygon") return std::nullopt;
      if (!Covers(s, p)) continue;
      std::optional<Color> c = Fill(s.fill, p);
      if (!c) return std::nullopt;
      c->a *= s.opacity;
      out = Over(*c, out);
    }
    return out;
  }
  Vec2 View() const { return view_; }

 private:
  using Attrs = std::map<std::string, std::string>;
  struct Shape {
    std::string kind, fill;
    float opacity = 1, x = 0, y = 0, w = 0, h = 0, cx = 0, cy = 0, rx = 0, ry = 0;
  };
  struct Gradient {
    bool radial = false;
    Vec2 a{}, b{};
    float r = 0;
    std::vector<std::pair<float, Color>> stops;
  };
  static Attrs Parse(const std::string& text) {
    static const std::regex attr(R"re(([\w:-]+)="([^"]*)")re");
    Attrs out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), attr); it != std::sregex_iterator(); ++it)
      out[(*it)[1]] = (*it)[2];
    return out;
  }
  static float Num(const Attrs& a, const std::string& name) {
    auto it = a.find(name);
    return it == a.end() || it->second.empty() ? 0 : std::stof(it->second);
  }
  static bool Covers(const Shape& s, Vec2 p) {
    if (s.kind == "rect") return p.x >= s.x && p.x <= s.x + s.w && p.y >= s.y && p.y <= s.y + s.h;
    float dx = (p.x - s.cx) / s.rx, dy = (p.y - s.cy) / s.ry;
    return dx * dx + dy * dy <= 1;
  }
  std::optional<Color> Fill(const std::string& fill, Vec2 p) const {
    if (!fill.empty() && fill[0] == '#') return ParseHex(fill);
    if (fill.rfind("url(#", 0) != 0 || fill.back() != ')') return std::nullopt;
    auto it = gradients_.find(fill.substr(5, fill.size() - 6));
    if (it == gradients_.end() || it->second.stops.empty()) return std::nullopt;
    const Gradient& g = it->second;
    float t;
    if (g.radial) {
      t = std::hypot(p.x - g.a.x, p.y - g.a.y) / g.r;
    } else {
      Vec2 d{g.b.x - g.a.x, g.b.y - g.a.y};
      t = ((p.x - g.a.x) * d.x + (p.y - g.a.y) * d.y) / (d.x * d.x + d.y * d.y);
    }
    t = std::clamp(t, 0.0f, 1.0f);
    const auto& st = g.stops;
    if (t <= st.front().first) return st.front().second;
    for (size_t i = 1; i < st.size(); ++i)
      if (t <= st[i].first) {
        float k = (t - st[i - 1].first) / (st[i].first - st[i - 1].first);
        const Color a = st[i - 1].second, b = st[i].second;
        return Color{a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
      }
    return st.back().second;
  }

  Vec2 view_{100, 100};
  std::map<std::string, Gradient> gradients_;
  std::vector<Shape> shapes_;
};

// The pictures read so far, by file.
using ArtCache = std::map<std::string, std::optional<SvgArt>>;

const SvgArt* ArtOf(ArtCache& cache, const engine::Sprite& sprite) {
  auto [it, added] = cache.try_emplace(sprite.file);
  if (added && sprite.vector && !sprite.file.empty()) {
    std::ifstream in(sprite.file);
    std::stringstream text;
    text << in.rdbuf();
    it->second.emplace(text.str());
  }
  return it->second ? &*it->second : nullptr;
}

// One image as it paints a canvas point over what is below; none when that is not known (a
// picture the game fills in at run time, a composite, a shape this reader does not follow).
std::optional<Color> Paint(ArtCache& cache, const engine::UiImage& image, Vec2 p, Color under) {
  const engine::Rect r = image.CanvasRect();
  if (image.sprite) {
    const SvgArt* art = ArtOf(cache, *image.sprite);
    if (!art) return std::nullopt;
    Vec2 local{(p.x - r.x) / r.w * art->View().x, (p.y - r.y) / r.h * art->View().y};
    // A tinted picture: its colours multiplied by the tint, drawn with the tint's alpha.
    std::optional<Color> own = art->At(local, Color{0, 0, 0, 0});
    std::optional<Color> painted = art->At(local, under);
    if (!own || !painted) return std::nullopt;
    Color tinted{painted->r * image.color.r, painted->g * image.color.g, painted->b * image.color.b, image.color.a};
    if (image.color.r == 1 && image.color.g == 1 && image.color.b == 1) tinted = *painted, tinted.a = image.color.a;
    return Over(tinted, under);
  }
  // A white plain image is a place for a picture set at run time.
  if (image.color == Color{} && !image.verticalGradient) return std::nullopt;
  Color c = image.color;
  if (image.verticalGradient) {
    float k = std::clamp((p.y - r.y) / r.h, 0.0f, 1.0f);
    const Color b = image.gradientBottom;
    c = {c.r + (b.r - c.r) * k, c.g + (b.g - c.g) * k, c.b + (b.b - c.b) * k, c.a + (b.a - c.a) * k};
  }
  return Over(c, under);
}

struct Drawn {
  const engine::UiImage* image = nullptr;
  const engine::UiText* label = nullptr;
};

// Every image and label under `node`, in the order they are drawn.
void DrawOrder(const Node& node, std::vector<Drawn>& out) {
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    const engine::Component* c = node.ComponentAt(i);
    if (auto* img = dynamic_cast<const engine::UiImage*>(c)) out.push_back({img, nullptr});
    else if (auto* t = dynamic_cast<const engine::UiText*>(c)) out.push_back({nullptr, t});
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) DrawOrder(*node.Child(i), out);
}

// Whether `image` is on the label's own branch or drawn before it on a branch that the label's
// scene shows with it: images of an inactive branch that the label is not on are left out, as are
// images of a branch shown instead of the label's (siblings that stand at its place one at a time).
bool SharesTheScreen(const Node& image, const Node& label) {
  for (const Node* n = &image; n; n = n->Parent()) {
    bool ancestorOfLabel = false;
    for (const Node* m = &label; m; m = m->Parent())
      if (m == n) ancestorOfLabel = true;
    if (ancestorOfLabel) return true;
    if (!n->ActiveSelf()) return false;
  }
  return true;
}

struct Finding {
  std::string where, text;
  double ratio;
  Color ink, backdrop;
};

class Contrast : public ::testing::Test {
 protected:
  engine::Prefs prefs;
  std::unique_ptr<engine::Scene> scene;
  ArtCache cache;
  Contrast() {
    engine::Resources::SetRoot(std::string(MAVREL_SOURCE_DIR) + "/assets");
    engine::Prefs::SetCurrent(&prefs);
    scene = std::make_unique<engine::Scene>();
    app::BuildGameScene(*scene, {});
    // A second of frames: every switch has come to rest in its state.
    for (int i = 0; i < 60; ++i) scene->Frame(1.0 / 60);
  }
  ~Contrast() override { scene.reset(); }

  // The colours under a canvas point of the menus' background (any of its blending pictures).
  std::vector<Color> MenuBackground(Vec2 p) {
    std::vector<Color> out;
    for (int i = 1; i <= 4; ++i) {
      auto sprite = ui::kit::Art("Backgrounds/gradient-" + std::to_string(i));
      const SvgArt* art = sprite ? ArtOf(cache, *sprite) : nullptr;
      if (!art) continue;
      if (auto c = art->At({p.x / 1080 * art->View().x, p.y / 1920 * art->View().y}, {0, 0, 0, 1})) out.push_back(*c);
    }
    return out;
  }
  std::vector<Color> GameBackground(Vec2 p) {
    float k = std::clamp(p.y / 1920, 0.0f, 1.0f);
    const Color a = app::BACKGROUND_TOP, b = app::BACKGROUND_BOTTOM;
    return {{a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, 1}};
  }

  // The worst contrast of every label of the scene drawn under `root` (a scene's own canvas).
  void Check(const Node& root, bool onGameBackground, std::vector<Finding>& low, int& checked) {
    std::vector<Drawn> order;
    DrawOrder(root, order);
    for (size_t i = 0; i < order.size(); ++i) {
      const engine::UiText* label = order[i].label;
      if (!label || label->color.a <= 0) continue;
      const engine::Rect box = label->CanvasRect();
      if (box.w <= 0 || box.h <= 0) continue;  // scaled away until an animation brings it in
      const Vec2 c = box.Center();
      const Vec2 samples[] = {c, {c.x - box.w / 4, c.y}, {c.x + box.w / 4, c.y}, {c.x, c.y - box.h / 4},
                              {c.x, c.y + box.h / 4}};
      double worst = 1e9;
      Color worstBackdrop{};
      Color worstInk{};
      bool known = true;
      for (const Vec2 p : samples) {
        for (Color base : onGameBackground ? GameBackground(p) : MenuBackground(p)) {
          Color under = base;
          for (size_t j = 0; j < i && known; ++j) {
            const engine::UiImage* img = order[j].image;
            if (!img || img->color.a <= 0 || !img->CanvasRect().Contains(p)) continue;
            if (!SharesTheScreen(img->node(), label->node())) continue;
            std::optional<Color> painted = Paint(cache, *img, p, under);
            if (!painted) known = false;
            else under = *painted;
          }
          if (!known) break;
          const Color ink = Over(label->color, under);
          if (double r = ::Contrast(ink, under); r < worst) worst = r, worstBackdrop = under, worstInk = ink;
        }
        if (!known) break;
      }
      if (!known) continue;
      ++checked;
      if (worst < REQUIRED) {
        std::string where;
        for (const Node* n = &label->node(); n && n != &root; n = n->Parent()) where = "/" + n->Name() + where;
        low.push_back({root.Name() + where, label->text, worst, worstInk, worstBackdrop});
      }
    }
  }
};

}  // namespace

TEST_F(Contrast, EveryLabelReachesFourAndAHalfToOneOverItsBackdrop) {
  std::vector<Finding> low;
  int checked = 0;
  // Each scene draws under a canvas of its own; the board's clock draws over the game background.
  std::vector<engine::Canvas*> canvases;
  scene->Root().GetComponentsInChildren(canvases);
  for (engine::Canvas* canvas : canvases) {
    const Node& root = canvas->node();
    if (root.Name() == "MenuBackground") continue;
    Check(root, root.Name() == "GameHud", low, checked);
  }
  EXPECT_GT(checked, 40) << "labels whose backdrop is known";
  for (const Finding& f : low)
    ADD_FAILURE() << f.where << " \"" << f.text << "\": " << f.ratio << ":1, " << Hex(f.ink) << " on "
                  << Hex(f.backdrop);
}

TEST(ContrastRatio, MatchesKnownPairs) {
  EXPECT_NEAR(::Contrast(Color::Hex(0x000000), Color::Hex(0xffffff)), 21, 1e-6);
  EXPECT_NEAR(::Contrast(Color::Hex(0x777777), Color::Hex(0xffffff)), 4.48, 0.01);
  // The quit label's first colours: dark navy on the indigo pill.
  EXPECT_LT(::Contrast(ui::kit::INK_DARK, Color::Hex(0x363c8f)), 2);
}
