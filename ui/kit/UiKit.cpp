#include "ui/kit/UiKit.h"

#include <cmath>
#include <map>

#include "ui/kit/ToggleController.h"
#include "audio/TranslatedText.h"
#include "engine/Resources.h"

namespace mavrel::ui::kit {

std::shared_ptr<const engine::Sprite> Art(std::string_view path) {
  return engine::Resources::LoadSprite("UI/" + std::string(path));
}

engine::Node& AddNode(engine::Node& parent, std::string name, Vec2 position) {
  engine::Node& n = parent.AddChild(std::move(name));
  n.transform().localPosition = {position.x, position.y, 0};
  return n;
}

engine::UiImage& AddImage(engine::Node& parent, std::string name, Vec2 position, Vec2 size,
                          std::shared_ptr<const engine::Sprite> sprite, Color color, float cornerRadius) {
  auto& img = AddNode(parent, std::move(name), position).AddComponent<engine::UiImage>();
  img.size = size;
  img.sprite = std::move(sprite);
  img.color = color;
  img.cornerRadius = cornerRadius;
  return img;
}

engine::UiImage& AddPanel(engine::Node& parent, std::string name, Vec2 position, Vec2 size, Color color,
                          float cornerRadius) {
  return AddImage(parent, std::move(name), position, size, nullptr, color, cornerRadius);
}

engine::UiImage& AddSoftShadow(engine::Node& parent, Vec2 position, Vec2 size, float drop) {
  // The shadow picture fades out over its outer eighth on each side, so it is drawn larger.
  Vec2 grown{size.x * 1.05f + 50, size.y * 1.035f + 50};
  return AddImage(parent, "Shadow", {position.x, position.y + drop}, grown, Art("Shadows/soft"));
}

engine::UiFittedText& AddValueText(engine::Node& parent, std::string name, Vec2 position, Vec2 size,
                                   std::string text, float fontSize, bool bold, Color color, engine::TextAlign align) {
  auto& t = AddNode(parent, std::move(name), position).AddComponent<engine::UiFittedText>();
  t.size = size;
  t.text = std::move(text);
  t.fontSize = fontSize;
  t.bold = bold;
  t.color = color;
  t.align = align;
  return t;
}

engine::UiFittedText& AddText(engine::Node& parent, std::string name, Vec2 position, Vec2 size, std::string text,
                              float fontSize, bool bold, Color color, engine::TextAlign align) {
  auto& t = AddValueText(parent, std::move(name), position, size, std::move(text), fontSize, bold, color, align);
  audio::TranslatedText::Attach(t);
  return t;
}

engine::UiWrappedText& AddWrappedValueText(engine::Node& parent, std::string name, Vec2 position, Vec2 size,
                                           std::string text, float fontSize, bool bold, Color color) {
  auto& t = AddNode(parent, std::move(name), position).AddComponent<engine::UiWrappedText>();
  t.size = size;
  t.text = std::move(text);
  t.fontSize = fontSize;
  t.bold = bold;
  t.color = color;
  return t;
}

engine::UiWrappedText& AddWrappedText(engine::Node& parent, std::string name, Vec2 position, Vec2 size,
                                      std::string text, float fontSize, bool bold, Color color) {
  auto& t = AddWrappedValueText(parent, std::move(name), position, size, std::move(text), fontSize, bold, color);
  audio::TranslatedText::Attach(t);
  return t;
}

engine::Button& AddButton(engine::Node& parent, std::string name, Vec2 position, Vec2 size,
                          std::shared_ptr<const engine::Sprite> art, std::function<void()> onClick) {
  engine::Node& n = AddNode(parent, std::move(name), position);
  if (art) {
    auto& img = n.AddComponent<engine::UiImage>();
    img.size = size;
    img.sprite = std::move(art);
  }
  auto& b = n.AddComponent<engine::Button>();
  b.size = size;
  b.onClick = std::move(onClick);
  return b;
}

namespace {
// The families a scene or a dialog keeps for the labels under it, by kind.
class LabelFamilies : public engine::Component {
 public:
  std::map<std::string, std::shared_ptr<engine::UiTextFamily>> byKind;
};

void JoinFamilyOf(engine::Node& at, const std::string& kind, engine::UiFittedText& label) {
  if (auto family = FamilyOf(at, kind)) engine::UiTextFamily::Join(family, label);
}
}  // namespace

void KeepFamilies(engine::Node& root) {
  if (!root.GetComponent<LabelFamilies>()) root.AddComponent<LabelFamilies>();
}

std::shared_ptr<engine::UiTextFamily> FamilyOf(engine::Node& at, const std::string& kind) {
  for (engine::Node* n = &at; n; n = n->Parent())
    if (auto* families = n->GetComponent<LabelFamilies>()) {
      auto& family = families->byKind[kind];
      if (!family) family = std::make_shared<engine::UiTextFamily>();
      return family;
    }
  return nullptr;
}

void FitTogether(const std::vector<engine::UiFittedText*>& labels) {
  auto family = std::make_shared<engine::UiTextFamily>();
  for (engine::UiFittedText* label : labels)
    if (label) engine::UiTextFamily::Join(family, *label);
}

std::vector<engine::UiFittedText*> LabelsNamed(engine::Node& root, std::string_view name) {
  std::vector<engine::UiFittedText*> all, named;
  root.GetComponentsInChildren(all);
  for (engine::UiFittedText* label : all)
    if (label->node().Name() == name) named.push_back(label);
  return named;
}

engine::OpacityGroup& AddGroup(engine::Node& node, float alpha) {
  auto& g = node.AddComponent<engine::OpacityGroup>();
  g.alpha = alpha;
  return g;
}

engine::AnimationTrack Track(std::function<void(float)> apply, std::initializer_list<engine::Keyframe> keys,
                             float (*ease)(float)) {
  engine::AnimationTrack t;
  t.apply = std::move(apply);
  t.keys = keys;
  t.ease = ease;
  return t;
}

void AddSlideIn(engine::Animator& animator, const std::string& state, engine::Node& target,
                engine::OpacityGroup& group, float dy, float seconds) {
  engine::Node* node = &target;
  engine::OpacityGroup* g = &group;
  const float restY = target.transform().localPosition.y;
  engine::AnimationClip clip;
  clip.name = state;
  clip.duration = seconds;
  clip.tracks.push_back(Track([node, restY](float v) { node->transform().localPosition.y = restY + v; },
                              {{0, dy}, {seconds, 0}}, EaseOutCubic));
  clip.tracks.push_back(Track([g](float v) { g->alpha = v; }, {{0, 0}, {seconds * 0.8f, 1}}));
  animator.AddState(std::move(clip));
}

float EaseOutCubic(float k) {
  float m = 1 - k;
  return 1 - m * m * m;
}

float EaseInCubic(float k) { return k * k * k; }

float EaseOutBack(float k) {
  const float c1 = 1.70158f, c3 = c1 + 1;
  float m = k - 1;
  return 1 + c3 * m * m * m + c1 * m * m;
}

// The caption of a pill button keeps this much room between itself and the icon at its left.
constexpr float ICON_GAP = 24;

engine::Button& AddWideButton(engine::Node& parent, const char* name, float y, const char* pill, const char* icon,
                              const char* caption, std::function<void()> click, Color ink) {
  auto& b = AddButton(parent, name, {540, y}, {700, 170}, Art(std::string("Buttons/") + pill), std::move(click));
  AddImage(b.node(), "Icon", {-250, -8}, {76, 76}, Art(std::string("Icons/") + icon), ink);
  const float left = -250 + 38 + ICON_GAP, right = 310;
  auto& text = AddText(b.node(), "Caption", {(left + right) / 2, -8}, {right - left, 90}, caption, TITLE_SIZE, true, ink);
  JoinFamilyOf(parent, "WideButton", text);
  return b;
}

engine::Button& AddMenuButton(engine::Node& parent, const char* name, float y, const char* pill, const char* icon,
                              const char* caption, std::function<void()> click, Color ink) {
  auto& b = AddButton(parent, name, {540, y}, {760, 190}, Art(std::string("Buttons/") + pill), std::move(click));
  AddImage(b.node(), "Icon", {-290, -8}, {80, 80}, Art(std::string("Icons/") + icon), ink);
  const float left = -290 + 40 + ICON_GAP, right = 335;
  auto& text = AddText(b.node(), "Caption", {(left + right) / 2, -8}, {right - left, 96}, caption, TITLE_SIZE, true, ink);
  JoinFamilyOf(parent, "MenuButton", text);
  return b;
}

engine::Button& AddRoundButton(engine::Node& parent, const char* name, Vec2 at, const char* icon,
                               std::function<void()> click) {
  auto& b = AddButton(parent, name, at, {150, 150}, Art("Buttons/round"), std::move(click));
  AddImage(b.node(), "Icon", {0, -4}, {70, 70}, Art(std::string("Icons/") + icon), INK);
  return b;
}

engine::UiImage& AddShade(engine::Node& parent) {
  auto& shade = AddPanel(parent, "Shade", {540, 960}, {1080 * 3, 1920 * 2}, Color::Hex(0x0b0d26, 0.82f), 0);
  shade.raycastTarget = true;
  return shade;
}

engine::Button& AddPageTop(engine::Node& parent, const char* title, std::function<void()> back) {
  engine::Button& b = AddRoundButton(parent, "BackButton", {112, 124}, "back", std::move(back));
  AddText(parent, "Title", {540, 120}, {620, 90}, title, TITLE_SIZE, true, INK);
  return b;
}

namespace {
constexpr Vec2 CAPSULE{272, 104};
constexpr float TRACK = 248;  // the ball's travel: the capsule less its rim
constexpr float BALL = 84;
constexpr float ROW_LABEL_X = 110;
constexpr float CAPSULE_X = 844;
}  // namespace

void AddSettingsCard(engine::Node& parent, float top, float bottom) {
  const Vec2 size{960, bottom - top};
  const Vec2 centre{540, (top + bottom) / 2};
  AddSoftShadow(parent, centre, size, 18);
  AddPanel(parent, "Card", centre, size, CARD, 48);
}

ToggleRow AddToggleRow(engine::Node& parent, const char* name, float y, const char* label) {
  engine::Node& row = AddNode(parent, name, {0, y});
  auto& text = AddText(row, "Label", {ROW_LABEL_X + 280, 0}, {560, 80}, label, 52, true, INK, engine::TextAlign::Left);
  JoinFamilyOf(parent, "ToggleRow", text);
  auto& toggle = AddNode(row, "Switch", {CAPSULE_X, 0}).AddComponent<engine::Toggle>();
  toggle.size = {CAPSULE.x + 40, CAPSULE.y + 40};  // a little larger than it looks, for fingers
  toggle.pressedScale = 0.96f;
  engine::Node& sw = toggle.node();
  AddPanel(sw, "Capsule", {0, 0}, CAPSULE, CARD_INSET, CAPSULE.y / 2);
  auto& capsule = sw.AddComponent<ui::ToggleController>();
  capsule.self = &AddImage(sw, "Track", {0, 0}, {TRACK, BALL}, nullptr, Color{1, 1, 1, 0});
  // The labels sit in the part the ball leaves free: on at the left, off at the right.
  const float free = TRACK - BALL;
  const float at = TRACK / 2 - free / 2;
  capsule.onTextImage = &AddText(sw, "On", {-at, -2}, {free - 12, 60}, "ON", 30, true, MINT);
  capsule.offTextImage = &AddText(sw, "Off", {at, -2}, {free - 12, 60}, "OFF", 30, true, INK_MUTED);
  capsule.toggleBallContainer = &AddPanel(sw, "Ball", {0, 0}, {BALL, BALL}, INK, BALL / 2);
  capsule.toggleBallContainer->node().transform().localPosition = capsule.BallTarget(true);
  capsule.offTextImage->color.a = 0;
  return {&toggle, &capsule, &row};
}

}  // namespace mavrel::ui::kit
