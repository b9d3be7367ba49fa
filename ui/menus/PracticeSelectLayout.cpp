// Practice's gallery: the back button and the heading, the scrolled cards of the pictures offered
// (thumbnail, number, record line), and the difficulty buttons under them.
#include <string>

#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "ui/kit/ScenePanel.h"
#include "ui/menus/MenuBuilders.h"
#include "ui/menus/PracticeSelectScene.h"

namespace mavrel::ui {

using engine::Node;
using engine::Vec2;
using namespace kit;

namespace {
constexpr Vec2 LIST_AT{540, 880};
constexpr Vec2 LIST_SIZE{1000, 1090};
constexpr Vec2 CARD_SIZE{296, 350};
constexpr float DIFFICULTY_Y = 1700;
constexpr float DIFFICULTY_PITCH = 110;
}  // namespace

engine::Node& BuildPracticeSelectScene(engine::Node& parent) {
  auto& scene = AddScenePanel<PracticeSelectScene>(parent, "PracticeSelectScene");
  Node& root = scene.node();
  auto& shade = AddImage(root, "Shade", {540, 960}, {1080, 1920}, nullptr, Color::Hex(0x0b0d26, 0.96f));
  shade.raycastTarget = true;
  AddRoundButton(root, "BackButton", {112, 124}, "back", [] { PracticeSelectScene::UI_PracticeSelect_BackButtonClick(); });
  AddText(root, "Title", {540, 120}, {620, 90}, "PRACTICE", TITLE_SIZE, true, INK);
  AddText(root, "Caption", {540, 250}, {900, 60}, "CHOOSE A PICTURE", LABEL_SIZE, true, AMBER);

  Node& list = AddNode(root, "PictureList", LIST_AT);
  auto& backdrop = list.AddComponent<engine::UiImage>();
  backdrop.size = LIST_SIZE;
  backdrop.color = CARD_DARK.WithAlpha(0.6f);
  backdrop.cornerRadius = 36;
  backdrop.raycastTarget = true;
  auto& view = list.AddComponent<engine::ScrollView>();
  view.size = LIST_SIZE;
  auto& panel = AddImage(list, "Panel", {0, 0}, LIST_SIZE, nullptr, Color{1, 1, 1, 0});
  view.content = &panel;
  scene.content = &panel;

  PracticeSelectScene* self = &scene;
  for (int i = 0; i < PracticeSelectScene::MAX_CARDS; ++i) {
    const float x = static_cast<float>(i % 3 - 1) * PracticeSelectScene::CARD_PITCH_X;
    const float y = -LIST_SIZE.y / 2 + 20 + PracticeSelectScene::CARD_PITCH_Y * (static_cast<float>(i / 3) + 0.5f);
    PracticeSelectScene::Card card;
    card.button = &AddButton(panel.node(), "PictureCard" + std::to_string(i + 1), {x, y}, CARD_SIZE, nullptr,
                             [self, i] { self->Choose(self->cards[static_cast<size_t>(i)].picture); });
    card.node = &card.button->node();
    card.frame = &AddPanel(*card.node, "Chosen", {0, 0}, {CARD_SIZE.x + 16, CARD_SIZE.y + 16}, AMBER, 34);
    AddPanel(*card.node, "Card", {0, 0}, CARD_SIZE, CARD, 28);
    card.thumbnail = &AddImage(*card.node, "Thumbnail", {0, -28}, {210, 210}, nullptr);
    card.number = &AddValueText(*card.node, "Number", {0, -154}, {120, 34}, "", 28, true, INK_MUTED);
    card.record = &AddValueText(*card.node, "Record", {0, 130}, {270, 44}, "", 30, true, INK);
    card.node->SetActive(false);
    scene.cards.push_back(card);
  }

  AddText(root, "DifficultyCaption", {540, 1580}, {900, 60}, "CHOOSE DIFFICULTY", LABEL_SIZE, true, INK_MUTED);
  for (int d = 1; d <= PracticeSelectScene::MAX_DIFFICULTY; ++d) {
    const float x = 540 + (static_cast<float>(d) - 5) * DIFFICULTY_PITCH;
    auto& b = AddButton(root, "Difficulty" + std::to_string(d), {x, DIFFICULTY_Y}, {100, 100}, Art("Buttons/round_amber"),
                        [self, d] { self->Start(d); });
    AddValueText(b.node(), "Number", {0, -4}, {70, 60}, std::to_string(d), 48, true, INK_DARK);
    scene.difficulties.push_back(&b);
  }
  return root;
}

}  // namespace mavrel::ui
