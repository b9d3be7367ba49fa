// The menus' look in one place: the palette, the type sizes, and small helpers that build the
// nodes of a layout (pictures, labels, buttons, soft shadows) in canvas units.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/OpacityGroup.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiFittedText.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiToggle.h"

namespace mavrel::ui {
class ToggleController;
}
#include "engine/ui/UiWrappedText.h"

namespace mavrel::ui::kit {

using engine::Color;
using engine::Vec2;

// Background and surfaces, deep indigo towards teal.
inline constexpr Color INDIGO_DEEP = Color::Hex(0x12163a);
inline constexpr Color INDIGO = Color::Hex(0x1b1f4a);
inline constexpr Color TEAL = Color::Hex(0x0f5e63);
inline constexpr Color CARD = Color::Hex(0x2a2d6e);
inline constexpr Color CARD_DARK = Color::Hex(0x1e2157);
inline constexpr Color CARD_INSET = Color::Hex(0x171a46);
inline constexpr Color SHADOW = Color::Hex(0x05061a, 0.45f);
// The warm palette of the picture parts.
inline constexpr Color CORAL = Color::Hex(0xff7a6b);
inline constexpr Color AMBER = Color::Hex(0xffc145);
inline constexpr Color MINT = Color::Hex(0x5ee0b5);
inline constexpr Color SKY = Color::Hex(0x5ab8ff);
inline constexpr Color VIOLET = Color::Hex(0xb48cff);
// Type.
inline constexpr Color INK = Color::Hex(0xffffff);
// Muted text: light enough for 4.5:1 over the teal end of the background.
inline constexpr Color INK_MUTED = Color::Hex(0xc6c9ef);
inline constexpr Color INK_DARK = Color::Hex(0x1b1f4a);
// Coral for text over the dark background (the pictures' coral is too dark there).
inline constexpr Color INK_CORAL = Color::Hex(0xff9385);

inline constexpr float HEADING_SIZE = 84;
inline constexpr float TITLE_SIZE = 60;
inline constexpr float LABEL_SIZE = 44;
inline constexpr float SMALL_SIZE = 36;  // the smallest text of the menus (about 4 mm on a phone)

// Art under assets/UI.
std::shared_ptr<const engine::Sprite> Art(std::string_view path);

// An empty node at a local position.
engine::Node& AddNode(engine::Node& parent, std::string name, Vec2 position = {});
// A picture of `sprite` (or a rounded rectangle of `color` when `sprite` is empty).
engine::UiImage& AddImage(engine::Node& parent, std::string name, Vec2 position, Vec2 size,
                          std::shared_ptr<const engine::Sprite> sprite, Color color = {1, 1, 1, 1},
                          float cornerRadius = 0);
engine::UiImage& AddPanel(engine::Node& parent, std::string name, Vec2 position, Vec2 size, Color color,
                          float cornerRadius);
// A soft shadow under a rounded rectangle of `size`, dropped by `drop` canvas units.
engine::UiImage& AddSoftShadow(engine::Node& parent, Vec2 position, Vec2 size, float drop = 18);
// A label that shrinks to fit its box. Its text is the English text, shown in the player's
// language (it is the key of the language tables, assets/Languages).
engine::UiFittedText& AddText(engine::Node& parent, std::string name, Vec2 position, Vec2 size, std::string text,
                              float fontSize, bool bold = false, Color color = INK,
                              engine::TextAlign align = engine::TextAlign::Center);
// The same for a label whose text the code sets (a number, a time, a text it translates itself).
engine::UiFittedText& AddValueText(engine::Node& parent, std::string name, Vec2 position, Vec2 size,
                                   std::string text, float fontSize, bool bold = false, Color color = INK,
                                   engine::TextAlign align = engine::TextAlign::Center);
// A label of several lines, broken between words to fit its box (and drawn smaller when they do not);
// its English text is shown in the player's language, as AddText's is.
engine::UiWrappedText& AddWrappedText(engine::Node& parent, std::string name, Vec2 position, Vec2 size,
                                      std::string text, float fontSize, bool bold = false, Color color = INK);
// The same for a text the code sets.
engine::UiWrappedText& AddWrappedValueText(engine::Node& parent, std::string name, Vec2 position, Vec2 size,
                                           std::string text, float fontSize, bool bold = false, Color color = INK);
// A button whose node carries its picture; `onClick` runs on a tap.
engine::Button& AddButton(engine::Node& parent, std::string name, Vec2 position, Vec2 size,
                          std::shared_ptr<const engine::Sprite> art, std::function<void()> onClick);
// A wide pill button with an icon at its left and a caption; `pill` and `icon` name art under
// Buttons/ and Icons/.
engine::Button& AddWideButton(engine::Node& parent, const char* name, float y, const char* pill, const char* icon,
                              const char* caption, std::function<void()> click, Color ink = INK_DARK);
// The same, larger, with room for the longer captions of a menu's column.
engine::Button& AddMenuButton(engine::Node& parent, const char* name, float y, const char* pill, const char* icon,
                              const char* caption, std::function<void()> click, Color ink = INK_DARK);
// A round button with an icon (the menus' back and settings buttons).
engine::Button& AddRoundButton(engine::Node& parent, const char* name, Vec2 at, const char* icon,
                               std::function<void()> click);

// The deep shade over everything behind a menu page, catching every press (the letterbox too).
engine::UiImage& AddShade(engine::Node& parent);

// The top bar of a page: a back button at the left and the page's title in the middle.
engine::Button& AddPageTop(engine::Node& parent, const char* title, std::function<void()> back);

// One row of a settings card: its label at the left, an on/off switch at the right. The switch's
// capsule has its ball, its on label and its off label; a switch component drives them.
struct ToggleRow {
  engine::Toggle* toggle;
  ui::ToggleController* capsule;
  engine::Node* node;
};
ToggleRow AddToggleRow(engine::Node& parent, const char* name, float y, const char* label);
// The card under a page's rows, from `top` to `bottom`.
void AddSettingsCard(engine::Node& parent, float top, float bottom);

// Labels that stand together are drawn at one size (engine::UiTextFamily). `root` (a scene, a
// dialog) keeps one family per kind of label for the labels built under it; the kit's buttons and
// rows join the family of their kind ("MenuButton", "WideButton", "ToggleRow") of the nearest node
// at or above them that keeps families.
void KeepFamilies(engine::Node& root);
// That family, or none when no node at or above `at` keeps families.
std::shared_ptr<engine::UiTextFamily> FamilyOf(engine::Node& at, const std::string& kind);
// The given labels drawn at one size, a family of their own.
void FitTogether(const std::vector<engine::UiFittedText*>& labels);
// The labels named `name` under `root`, in tree order.
std::vector<engine::UiFittedText*> LabelsNamed(engine::Node& root, std::string_view name);

// An opacity group on the node.
engine::OpacityGroup& AddGroup(engine::Node& node, float alpha = 1);

// A keyframe track that sets a value through `apply`.
engine::AnimationTrack Track(std::function<void(float)> apply, std::initializer_list<engine::Keyframe> keys,
                             float (*ease)(float) = nullptr);

// A state on `animator` that slides `target` in from `dy` canvas units above its place while its
// group fades in, over `seconds`.
void AddSlideIn(engine::Animator& animator, const std::string& state, engine::Node& target,
                engine::OpacityGroup& group, float dy = -70, float seconds = 0.45f);

// Common eases for clips.
float EaseOutCubic(float k);
float EaseInCubic(float k);
float EaseOutBack(float k);

}  // namespace mavrel::ui::kit
