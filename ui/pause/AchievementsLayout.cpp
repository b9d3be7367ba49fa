// The achievements page's layout: a back button and the heading, the count unlocked, and one row
// per achievement with its title, what earns it, and a check with the day or a lock.
#include <string>
#include <vector>

#include "engine/ui/Ui.h"
#include "services/AchievementKeys.h"
#include "ui/kit/AchievementTexts.h"
#include "ui/pause/AchievementsScene.h"
#include "ui/kit/ScenePanel.h"
#include "ui/pause/PauseBuilders.h"

namespace mavrel::ui {

using engine::Node;
using engine::TextAlign;
using engine::Vec2;
using namespace kit;

namespace {
constexpr float FIRST_ROW_Y = 372;
constexpr float ROW_PITCH = 123;
constexpr Vec2 ROW_SIZE{984, 112};
constexpr float TEXT_LEFT = -370;  // the left edge of a row's texts, from the row's middle
}  // namespace

engine::Node& BuildAchievementsScene(engine::Node& parent) {
  auto& scene = AddScenePanel<AchievementsScene>(parent, "AchievementsScene");
  Node& root = scene.node();
  auto& shade = AddImage(root, "Shade", {540, 960}, {1080, 1920}, nullptr, Color::Hex(0x0b0d26, 0.9f));
  shade.raycastTarget = true;

  auto& back = AddButton(root, "BackButton", {112, 124}, {150, 150}, Art("Buttons/round"),
                         [] { AchievementsScene::UI_Achievements_BackButtonClick(); });
  AddImage(back.node(), "Icon", {0, -4}, {70, 70}, Art("Icons/back"), INK);
  AddText(root, "Title", {540, 120}, {620, 90}, "ACHIEVEMENTS", TITLE_SIZE, true, INK);
  scene.countText = &AddValueText(root, "Count", {540, 236}, {900, 60}, "", LABEL_SIZE, true, AMBER);

  std::vector<engine::UiFittedText*> titles, descriptions;
  for (size_t i = 0; i < ACHIEVEMENT_TEXTS.size(); ++i) {
    const AchievementText& text = ACHIEVEMENT_TEXTS[i];
    Node& row = AddNode(root, std::string(services::AchievementKeys::ALL[i].name), {540, FIRST_ROW_Y + ROW_PITCH * i});
    AchievementsScene::Row& r = scene.rows[i];
    r.group = &AddGroup(row);
    AddPanel(row, "Background", {0, 0}, ROW_SIZE, CARD, 28);

    Node& unlocked = AddNode(row, "Unlocked");
    AddImage(unlocked, "Disc", {-430, 0}, {86, 86}, Art("Buttons/round_mint"));
    AddImage(unlocked, "Check", {-430, -2}, {52, 52}, Art("Icons/check"), INK_DARK);
    r.date = &AddValueText(unlocked, "Date", {370, -24}, {200, 44}, "", SMALL_SIZE, true, AMBER, TextAlign::Right);
    r.unlocked = &unlocked;
    Node& locked = AddNode(row, "Locked");
    AddImage(locked, "Shackle", {-430, 0}, {58, 70}, Art("Lock/shackle"), INK_MUTED);
    AddImage(locked, "Body", {-430, 0}, {58, 70}, Art("Lock/body"), INK_MUTED);
    r.locked = &locked;

    // The texts start clear of the check or lock; the title leaves the date its room.
    titles.push_back(&AddText(row, "Title", {TEXT_LEFT + 310, -24}, {620, 50}, text.title, 42, true, INK, TextAlign::Left));
    descriptions.push_back(&AddText(row, "Description", {TEXT_LEFT + 410, 26}, {820, 44}, text.description, SMALL_SIZE,
                                    false, INK_MUTED, TextAlign::Left));
  }
  // Every row's title is drawn at one size, and every row's description at one size.
  FitTogether(titles);
  FitTogether(descriptions);
  return root;
}

}  // namespace mavrel::ui
