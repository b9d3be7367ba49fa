// The level creator's layout. Its texts are the developer's, in English, set as value labels (they
// are not the game's and have no entries in the language tables).
#include "devtools/LevelCreatorLayout.h"

#include <memory>
#include <string>

#include "core/MessageBus.h"
#include "devtools/CreateLevelCardController.h"
#include "devtools/ImageButton.h"
#include "devtools/ImageButtonScrollArea.h"
#include "devtools/LevelCardExportController.h"
#include "devtools/LevelCreateImageButtonController.h"
#include "devtools/LevelCreatorScene.h"
#include "devtools/LevelCreatorStatus.h"
#include "engine/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"
#include "ui/SceneBuilders.h"
#include "ui/kit/UiKit.h"

namespace mavrel::devtools {

using engine::Node;
using engine::Vec2;
using namespace ui::kit;

namespace {

constexpr float NOTE_SIZE = 30;  // the creator's small print
constexpr Vec2 SLOT_SIZE{290, 370};
constexpr Vec2 THUMBNAIL_SIZE{210, 210};
constexpr float THUMBNAIL_Y = -78;
constexpr Vec2 LIST_SIZE{1000, 470};
constexpr Vec2 ROW_SIZE{960, 150};

// The node the creator's messages start from while it runs without a game controller.
class LevelCreatorMessageRoot : public engine::Component {
 public:
  void OnCreate() override { game::MessageBus::SetRoot(&node()); }
  void OnDestroy() override { game::MessageBus::ClearRoot(&node()); }
};

// A plus sign on a mint disc.
void AddPlus(Node& parent, Vec2 at) {
  Node& plus = AddNode(parent, "Add", at);
  AddPanel(plus, "Disc", {0, 0}, {84, 84}, MINT, 42);
  AddPanel(plus, "Across", {0, 0}, {40, 10}, INK_DARK, 5);
  AddPanel(plus, "Down", {0, 0}, {10, 40}, INK_DARK, 5);
}

// One slot of the card: its frame with the slot number while empty, the picture with its remove
// badge (a tap on the picture takes it off), the count field and what the solver says under it.
std::shared_ptr<engine::Prefab> SlotPrefab() {
  auto prefab = std::make_shared<engine::Prefab>();
  prefab->name = "Slot";
  prefab->build = [](Node& n) {
    n.AddComponent<engine::UiElement>().size = SLOT_SIZE;
    AddPanel(n, "Frame", {0, THUMBNAIL_Y}, THUMBNAIL_SIZE, CARD_INSET, 30);
    Node& empty = AddNode(n, CreateLevelCardController::EMPTY, {0, THUMBNAIL_Y});
    AddValueText(empty, "Number", {0, -6}, {200, 110}, "", 96, true, INK_MUTED.WithAlpha(0.35f));
    Node& remove = AddNode(n, CreateLevelCardController::REMOVE_BUTTON, {0, THUMBNAIL_Y});
    auto& controller = remove.AddComponent<LevelCreateImageButtonController>();
    auto& button = remove.AddComponent<engine::Button>();
    button.size = THUMBNAIL_SIZE;
    button.onClick = [&controller] { controller.OnButtonClick(); };
    auto& thumbnail = AddImage(remove, CreateLevelCardController::THUMBNAIL, {0, 0}, THUMBNAIL_SIZE * 0.96f, nullptr);
    Node& badge = AddNode(thumbnail.node(), "RemoveBadge", {80, -80});
    AddPanel(badge, "Disc", {0, 0}, {56, 56}, CORAL, 28);
    AddImage(badge, "Icon", {0, 0}, {28, 28}, Art("Icons/close"), INK_DARK);
    Node& fieldNode = AddNode(n, CreateLevelCardController::INPUT_FIELD, {0, 114});
    AddValueText(fieldNode, "CountLabel", {0, -54}, {286, 32}, "SHUFFLE COUNT", NOTE_SIZE, true, INK_MUTED);
    auto& field = fieldNode.AddComponent<engine::TextField>();
    field.size = {170, 70};
    field.accepts = engine::TextField::Accepts::Digits;
    field.maxLength = 2;
    field.align = engine::TextAlign::Center;
    field.fontSize = 46;
    field.bold = true;
    field.background = INDIGO_DEEP;
    AddValueText(n, CreateLevelCardController::DIFFICULTY, {0, 168}, {290, 32}, "", NOTE_SIZE, true, MINT);
  };
  return prefab;
}

// One row of the picture list: the thumbnail, the picture's number, its parts and shuffle counts.
std::shared_ptr<engine::Prefab> RowPrefab() {
  auto prefab = std::make_shared<engine::Prefab>();
  prefab->name = "PictureButton";
  prefab->build = [](Node& n) {
    auto& background = n.AddComponent<engine::UiImage>();
    background.size = ROW_SIZE;
    background.color = CARD;
    background.cornerRadius = 28;
    n.AddComponent<ImageButton>().size = ROW_SIZE;
    AddImage(n, "Image", {-396, 0}, {124, 124}, nullptr);
    AddValueText(n, "Name", {-8, -24}, {600, 56}, "", LABEL_SIZE, true, INK, engine::TextAlign::Left);
    AddValueText(n, "Detail", {-8, 30}, {600, 42}, "", NOTE_SIZE, false, INK_MUTED, engine::TextAlign::Left);
    AddPlus(n, {404, 0});
  };
  return prefab;
}

}  // namespace

engine::Node& BuildLevelCreatorScene(engine::Node& parent, const std::filesystem::path& exportFolder) {
  Node& creator = AddNode(parent, "LevelCreator");
  creator.AddComponent<engine::UiEventSystem>();
  creator.AddComponent<LevelCreatorMessageRoot>();

  auto& scene = ui::AddScenePanel<LevelCreatorScene>(creator, "LevelCreatorScene");
  scene.defaultScene = true;
  scene.node().GetComponent<engine::Canvas>()->SetEnabled(true);
  Node& root = scene.node();

  // Templates are kept under a switched-off node; their copies are made active where they go.
  Node& templates = AddNode(root, "Templates");
  templates.SetActive(false);

  AddValueText(root, "Title", {540, 92}, {900, 90}, "LEVEL CREATOR", TITLE_SIZE, true, INK);
  AddPanel(root, "Rule", {540, 142}, {120, 10}, AMBER, 5);
  AddValueText(root, "Hint", {540, 190}, {980, 44}, "TAP A PICTURE TO ADD IT, UP TO SIX; TAP IT ON THE CARD TO TAKE IT OFF",
               NOTE_SIZE, false, INK_MUTED);

  auto& status = AddNode(root, "Status", {540, 1097}).AddComponent<LevelCreatorStatus>();
  status.text = &AddValueText(status.node(), "Text", {0, 0}, {1000, 46}, "", NOTE_SIZE, true, INK_MUTED);

  // The card.
  Node& card = AddNode(root, "Card", {540, 650});
  AddSoftShadow(card, {0, 0}, {1000, 840}, 20);
  AddPanel(card, "Background", {0, 0}, {1000, 840}, CARD, 44);
  Node& slots = AddNode(card, "Slots");
  auto& grid = slots.AddComponent<engine::LayoutGroup>();
  grid.direction = engine::LayoutGroup::Direction::Grid;
  grid.columns = 3;
  grid.spacing = 40;
  grid.cellSize = SLOT_SIZE;
  auto& controller = card.AddComponent<CreateLevelCardController>();
  controller.container = &engine::Instantiate(SlotPrefab(), templates);
  controller.layout = &grid;
  controller.status = &status;

  // The picture list.
  AddValueText(root, "PicturesLabel", {300, 1150}, {480, 44}, "PICTURES", NOTE_SIZE, true, INK_MUTED,
               engine::TextAlign::Left);
  AddValueText(root, "ScrollHint", {780, 1150}, {480, 44}, "DRAG OR TURN THE WHEEL", NOTE_SIZE, false, INK_MUTED,
               engine::TextAlign::Right);
  Node& list = AddNode(root, "PictureList", {540, 1417});
  auto& backdrop = list.AddComponent<engine::UiImage>();
  backdrop.size = LIST_SIZE;
  backdrop.color = CARD_DARK;
  backdrop.cornerRadius = 36;
  backdrop.raycastTarget = true;
  auto& view = list.AddComponent<engine::ScrollView>();
  view.size = LIST_SIZE;
  auto& panel = AddImage(list, "Panel", {0, 0}, LIST_SIZE, nullptr, Color{1, 1, 1, 0});
  view.content = &panel;
  auto& area = list.AddComponent<ImageButtonScrollArea>();
  area.panel = &panel;
  Node& row = engine::Instantiate(RowPrefab(), templates);
  // The first row stands at the top of the list, a little way in.
  row.transform().localPosition = {0, -LIST_SIZE.y / 2 + ROW_SIZE.y / 2 + 10, 0};
  area.button = row.GetComponent<ImageButton>();

  // The export bar.
  auto& exporter = root.AddComponent<LevelCardExportController>();
  exporter.card = &controller;
  exporter.status = &status;
  exporter.folder = exportFolder;
  AddValueText(root, "LineLabel", {130, 1714}, {160, 44}, "LINE", NOTE_SIZE, true, INK_MUTED, engine::TextAlign::Left);
  exporter.lineText =
      &AddValueText(root, "Line", {440, 1714}, {500, 56}, "", 38, true, INK, engine::TextAlign::Left);
  LevelCardExportController* e = &exporter;
  auto& downgrade = AddButton(root, "DowngradeButton", {880, 1714}, {300, 84}, Art("Buttons/pill_indigo"),
                              [e] { e->UI_LevelCreator_DowngradeButton(); });
  exporter.downgradeText = &AddValueText(downgrade.node(), "Caption", {0, -4}, {260, 50}, "", NOTE_SIZE, true, INK);
  auto& path = AddNode(root, "PathField", {405, 1824}).AddComponent<engine::TextField>();
  path.size = {730, 96};
  path.fontSize = 30;
  path.background = INDIGO_DEEP;
  path.placeholder = "FILE TO WRITE";
  exporter.pathField = &path;
  auto& exportButton = AddButton(root, "ExportButton", {905, 1824}, {270, 110}, Art("Buttons/pill_amber"),
                                 [e] { e->UI_LevelCreator_ExportButton(); });
  exporter.exportCaption =
      &AddValueText(exportButton.node(), "Caption", {0, -6}, {230, 70}, "EXPORT", LABEL_SIZE, true, INK_DARK);
  return creator;
}

}  // namespace mavrel::devtools
