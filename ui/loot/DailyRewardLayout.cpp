// The daily-reward scene's layout: the heading and the day's label sliding in, the chest of the
// streak day over a light burst, and the two buttons.
#include <string>
#include <vector>

#include "engine/ui/UiSparkles.h"
#include "progress/DailyRewardBehaviour.h"
#include "ui/loot/DailyRewardScene.h"
#include "ui/kit/GUIResourcesContainer.h"
#include "ui/kit/ScenePanel.h"
#include "ui/loot/LootBuilders.h"

namespace mavrel::ui {

using engine::Node;
using engine::Vec2;
using progress::LootBoxType;
using namespace kit;

namespace {

constexpr Vec2 CHEST_AT{540, 1010};

// One box of a chest picture, its shadow under it.
void AddBox(Node& parent, Vec2 at, float side, LootBoxType type) {
  const BoxSprites& art = GUIResourcesContainer::Instance().GetBoxSprites(type);
  AddImage(parent, "Shadow", {at.x, at.y + side * 0.42f}, {side * 1.05f, side * 0.27f}, Art("Shadows/ellipse"));
  AddImage(parent, "Bottom", at, {side, side}, art.bottom);
  AddImage(parent, "Lid", at, {side, side}, art.lid);
}

// The chest of a streak day: the boxes it gives, side by side (silver before gold); the streak's
// last day has a star over them.
Node& AddChest(Node& parent, int day) {
  Node& chest = AddNode(parent, "ChestDay" + std::to_string(day), CHEST_AT);
  const progress::DailyRewardBehaviour::Boxes reward = progress::DailyRewardBehaviour::RewardOf(day, false);
  std::vector<LootBoxType> boxes(static_cast<size_t>(reward.normal), LootBoxType::NORMAL);
  boxes.insert(boxes.end(), static_cast<size_t>(reward.expensive), LootBoxType::EXPENSIVE);
  const int n = static_cast<int>(boxes.size());
  const float side = n <= 1 ? 460 : 360;
  const float pitch = n <= 1 ? 0 : 760.0f / static_cast<float>(n);
  for (int i = 0; i < n; ++i)
    AddBox(chest, {pitch * (static_cast<float>(i) - (static_cast<float>(n) - 1) / 2), 20}, side, boxes[static_cast<size_t>(i)]);
  if (day == 7) {
    Node& crown = AddNode(chest, "Crown", {0, -270});
    AddImage(crown, "Disc", {0, 0}, {200, 200}, Art("Buttons/round_amber"));
    AddImage(crown, "Star", {0, -4}, {124, 124}, Art("Icons/star"), INK_DARK);
  }
  return chest;
}

}  // namespace

engine::Node& BuildDailyRewardScene(engine::Node& parent) {
  EnsureGuiResources(parent);
  auto& scene = AddScenePanel<DailyRewardScene>(parent, "DailyRewardScene");
  Node& root = scene.node();

  Node& texts = AddNode(root, "Texts", {540, 330});
  auto& fade = AddGroup(texts);
  AddText(texts, "Title", {0, 0}, {980, 130}, "DAILY REWARD", 96, true, AMBER);
  // The box's own rectangle is the pill it draws, sized to the day's name.
  Node& dayBox = AddImage(texts, "DayBox", {0, 150}, {DailyRewardScene::DAY_BOX_WIDTHS[0], DailyRewardScene::DAY_BOX_HEIGHT},
                          Art("Buttons/pill_coral"))
                     .node();
  AddValueText(dayBox, "Day", {0, -6}, {DailyRewardScene::DAY_BOX_WIDTHS[0] - DailyRewardScene::DAY_LABEL_PADDING, 76}, "",
               56, true, INK_DARK);
  scene.dayBox = &dayBox;
  auto& slide = texts.AddComponent<engine::Animator>();
  AddSlideIn(slide, DailyRewardScene::SLIDE_IN_STATE, texts, fade);
  scene.textAnim = &slide;

  AddImage(root, "Burst", CHEST_AT, {1000, 1000}, Art("Effects/burst"));
  Node& glitter = AddNode(root, "Glitter", CHEST_AT);
  auto& sparkles = glitter.AddComponent<engine::UiSparkles>();
  sparkles.size = {760, 520};
  sparkles.sprite = Art("Effects/star");
  scene.glitter = &sparkles;
  for (int day = 1; day <= 7; ++day) scene.chests.push_back(&AddChest(root, day));

  AddWideButton(root, "TakeButton", 1520, "pill_mint", "check", "CLAIM", [] { DailyRewardScene::UI_DailyReward_Take(); });
  auto& ad = AddWideButton(root, "DoubleButton", 1720, "pill_sky", "video", "DOUBLE",
                           [] { DailyRewardScene::UI_DailyReward_WatchAd(); });
  scene.adButton = &ad;
  scene.adButtonGroup = &AddGroup(ad.node(), DailyRewardScene::WAITING_ALPHA);
  return root;
}

}  // namespace mavrel::ui
