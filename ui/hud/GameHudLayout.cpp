// The game screen's widgets around the board: where they stand and how they look.
#include <string>

#include "board/CorrectThumbnailController.h"
#include "board/ShowCorrectOrderButton.h"
#include "board/StaticBoxController.h"
#include "board/TimeBonusPoolBehaviour.h"
#include "progress/LootReceivedFromMode.h"
#include "ui/kit/GUIResourcesContainer.h"
#include "ui/hud/GameHud.h"
#include "ui/hud/MoveChallengeShapeCounterController.h"
#include "ui/hud/PlayHeaderController.h"
#include "ui/hud/PracticeControls.h"
#include "ui/kit/UiKit.h"

namespace mavrel::ui {

using engine::Node;
using engine::Vec2;
using namespace kit;

namespace {

// Beside the counter above the board: the shape counter on the left, the thumbnail on the right.
constexpr float HEADER_Y = 385;
constexpr Vec2 THUMBNAIL_AT{890, HEADER_Y};
constexpr Vec2 LOOT_AT{540, 1770};
constexpr float BOX_SIDE = 140;
constexpr float BOX_STEP = 190;

// One box kind of the loot display: the faint closed box, or the open one with its count.
board::StaticBoxController& AddBoxIndicator(Node& parent, const char* name, float x, progress::LootBoxType type,
                                            const char* lid, const char* bottom) {
  Node& n = AddNode(parent, name, {x, 0});
  auto& box = n.AddComponent<board::StaticBoxController>();
  box.type = type;
  AddImage(n, "Shadow", {0, BOX_SIDE * 0.42f}, {BOX_SIDE * 1.1f, BOX_SIDE * 0.28f}, Art("Shadows/ellipse"));
  Node& full = AddNode(n, "FullBox");
  AddImage(full, "Bottom", {0, 0}, {BOX_SIDE, BOX_SIDE}, engine::Resources::LoadSprite(bottom),
           GUIResourcesContainer::transparentColor);
  AddImage(full, "Lid", {0, 0}, {BOX_SIDE, BOX_SIDE}, engine::Resources::LoadSprite(lid),
           GUIResourcesContainer::transparentColor);
  box.fullBoxImage = &full;
  box.bottom = &AddImage(n, "Bottom", {0, 0}, {BOX_SIDE, BOX_SIDE}, engine::Resources::LoadSprite(bottom));
  // The lid of an earned box stands open above it.
  box.top = &AddImage(n, "Lid", {-6, -BOX_SIDE * 0.2f}, {BOX_SIDE, BOX_SIDE}, engine::Resources::LoadSprite(lid));
  box.top->node().transform().localRotation = -10;
  Node& badge = AddNode(n, "Count", {BOX_SIDE * 0.42f, -BOX_SIDE * 0.36f});
  AddImage(badge, "Badge", {0, 0}, {70, 70}, Art("Badges/count"));
  box.amountText = &AddValueText(badge, "Amount", {0, 0}, {52, 44}, "0", 38, true, INK_DARK);
  box.amountBadge = &badge;
  n.SetActive(false);
  return box;
}

}  // namespace

CorrectOrderButton AddCorrectOrderButton(Node& parent, Vec2 at) {
  CorrectOrderButton parts;
  Node& root = AddNode(parent, "CorrectOrder", at);
  parts.button = &AddButton(root, "CorrectOrderButton", {0, 0}, {176, 176}, nullptr, nullptr);
  Node& face = parts.button->node();
  AddSoftShadow(face, {0, 0}, {176, 176}, 12);
  AddPanel(face, "Frame", {0, 0}, {176, 176}, CARD, 30);
  auto& thumbnail = AddImage(face, "Thumbnail", {0, 0}, {144, 144}, nullptr);
  Node& eye = AddNode(face, "Eye", {62, 62});
  AddImage(eye, "Disc", {0, 0}, {64, 64}, Art("Buttons/round_amber"));
  AddImage(eye, "Icon", {0, -2}, {40, 40}, Art("Icons/eye"), INK_DARK);
  parts.display = &face.AddComponent<board::ShowCorrectOrderButton>();
  parts.display->Attach(*parts.button);
  parts.thumbnail = &face.AddComponent<board::CorrectThumbnailController>();
  parts.thumbnail->thumbnail = &thumbnail;
  AddText(root, "Caption", {0, 122}, {290, 44}, "HOLD TO SEE", 30, true, INK_MUTED);
  return parts;
}

MoveChallengeShapeCounterController& AddShapeCounter(Node& parent) {
  Node& header = AddNode(parent, "ChallengeHeader");
  auto& counter = header.AddComponent<MoveChallengeShapeCounterController>();
  counter.textContainer = &header;
  AddText(header, "MovesLeftCaption", {540, 250}, {700, 70}, "MOVES LEFT", LABEL_SIZE, true, INK_MUTED);
  Node& shapes = AddNode(header, "ShapeCounter", {190, HEADER_Y});
  AddText(shapes, "Caption", {0, -58}, {280, 50}, "SHAPES", 34, true, INK_MUTED);
  counter.text = &AddValueText(shapes, "Count", {0, 22}, {280, 110}, "0/0", 92, true, INK);
  header.SetActive(false);
  return counter;
}

PlayHeaderController& AddPlayHeader(Node& parent) {
  Node& header = AddNode(parent, "PlayHeader");
  auto& controller = header.AddComponent<PlayHeaderController>();
  // Left of the clock, where a challenge shows its shapes: a caption over a value, a line under.
  Node& column = AddNode(header, "PlayProgress", {190, HEADER_Y});
  controller.column = &column;
  controller.caption = &AddValueText(column, "Caption", {0, -58}, {280, 50}, "", 34, true, INK_MUTED);
  controller.value = &AddValueText(column, "Value", {0, 22}, {280, 110}, "", 92, true, INK);
  controller.line = &AddValueText(column, "Line", {0, 122}, {290, 44}, "", 30, true, INK_MUTED);
  column.SetActive(false);
  // In the clock's place, for practice.
  Node& practice = AddNode(header, "PracticeHeader");
  controller.practiceHeader = &practice;
  controller.practiceCaption = &AddValueText(practice, "Caption", {540, 250}, {700, 70}, "", LABEL_SIZE, true, INK_MUTED);
  controller.practiceCount = &AddValueText(practice, "Count", {540, 380}, {700, 190}, "", 170, true, INK);
  practice.SetActive(false);
  return controller;
}

progress::LootReceivedFromMode& AddLootDisplay(Node& parent, Vec2 at) {
  // The component shows and hides its own node.
  Node& n = AddNode(parent, "LootReceived", at);
  auto& loot = n.AddComponent<progress::LootReceivedFromMode>();
  // The kinds a challenge can award stand centred side by side (the others are hidden).
  auto& row = n.AddComponent<engine::LayoutGroup>();
  row.direction = engine::LayoutGroup::Direction::Horizontal;
  row.cellSize = {BOX_SIDE, BOX_SIDE};
  row.spacing = BOX_STEP - BOX_SIDE;
  loot.boxes = {&AddBoxIndicator(n, "Wood", -BOX_STEP, progress::LootBoxType::CHEAP, GUIResourcesContainer::WOOD_LID,
                                 GUIResourcesContainer::WOOD_BOTTOM),
                &AddBoxIndicator(n, "Silver", 0, progress::LootBoxType::NORMAL, GUIResourcesContainer::SILVER_LID,
                                 GUIResourcesContainer::SILVER_BOTTOM),
                &AddBoxIndicator(n, "Gold", BOX_STEP, progress::LootBoxType::EXPENSIVE, GUIResourcesContainer::GOLD_LID,
                                 GUIResourcesContainer::GOLD_BOTTOM)};
  return loot;
}

void BuildGameHud(Node& hud) {
  AddShapeCounter(hud);
  AddPlayHeader(hud);
  AddCorrectOrderButton(hud, THUMBNAIL_AT);
  AddLootDisplay(hud, LOOT_AT);
  AddPracticeControls(hud);
  // The images a time card's seconds fly in with: copies of the +5 card, made once.
  Node& bonuses = AddNode(hud, "TimeBonuses", {540, HEADER_Y});
  auto& pool = bonuses.AddComponent<board::TimeBonusPoolBehaviour>();
  Node& templates = AddNode(hud, "Templates");
  templates.SetActive(false);
  auto prefab = std::make_shared<engine::Prefab>();
  prefab->name = "TimeBonus";
  prefab->build = [](Node& n) {
    auto& image = n.AddComponent<engine::UiImage>();
    image.size = {150, 150};
    image.sprite = Art("TimeCards/plus5");
  };
  pool.tile = engine::Instantiate(prefab, templates).GetComponent<engine::UiImage>();
}

}  // namespace mavrel::ui
