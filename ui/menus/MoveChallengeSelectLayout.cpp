// The move-challenge menu's layout: the top bar and one card per challenge on the carousel, each
// with its statistics face and its start face.
#include <functional>
#include <string>
#include <vector>

#include "game/MoveChallengeGameMode.h"
#include "ui/kit/GUIResourcesContainer.h"
#include "ui/menus/MoveChallengeCardController.h"
#include "ui/menus/MoveChallengeSelectScene.h"
#include "ui/menus/MoveChallengeSelectionBehaviour.h"
#include "ui/menus/MoveChallengeSelectionTouchHandler.h"
#include "ui/menus/HelpArea.h"
#include "ui/kit/ScenePanel.h"
#include "ui/menus/MenuBuilders.h"

namespace mavrel::ui {

using engine::Node;
using engine::Vec2;
using game::GameModeType;
using namespace kit;

namespace {

constexpr Vec2 CARD_SIZE{860, 1280};
constexpr float CAROUSEL_Y = 975;
constexpr float ART_Y = -150;
constexpr float ART_HEIGHT = 420;
constexpr float REWARDS_Y = 226;
constexpr float RECORD_Y = 364;
constexpr float PLAY_Y = 525;

// A small board whose picture grows with the challenge: more of its tiles carry parts, and its
// middle row stands shifted as if dragged.
void AddBoardArt(Node& face, int parts, engine::Color accent) {
  const engine::Color colours[] = {VIOLET, AMBER, SKY, MINT, accent, CORAL, AMBER, SKY, VIOLET};
  const int order[] = {4, 1, 7, 3, 5, 0, 2, 6, 8};  // which tiles carry parts, first to last
  bool carries[9] = {};
  for (int i = 0; i < parts && i < 9; ++i) carries[order[i]] = true;
  Node& board = AddNode(face, "Board", {0, ART_Y});
  AddPanel(board, "Backdrop", {0, 0}, {384, 384}, INDIGO_DEEP, 36);
  for (int i = 0; i < 9; ++i) {
    const int r = i / 3, c = i % 3;
    const float shift = r == 1 ? 32.0f : 0.0f;
    const Vec2 at{(c - 1) * 120.0f + shift, (r - 1) * 120.0f};
    const engine::Color tile = carries[i] ? colours[i].WithAlpha(r == 1 ? 1.0f : 0.9f) : CARD.WithAlpha(0.7f);
    AddPanel(board, "Tile" + std::to_string(i + 1), at, {106, 106}, tile, 20);
  }
}

// A pill button as wide as the card allows, with an icon at its left and a caption.
engine::Button& AddCardButton(Node& parent, const char* name, float y, const char* pill, const char* icon,
                              const char* caption, std::function<void()> click) {
  auto& b = AddButton(parent, name, {0, y}, {680, 170}, Art(std::string("Buttons/") + pill), std::move(click));
  AddImage(b.node(), "Icon", {-250, -8}, {76, 76}, Art(std::string("Icons/") + icon), INK_DARK);
  // Clear of the icon by the kit's gap.
  AddText(b.node(), "Caption", {55, -8}, {490, 90}, caption, TITLE_SIZE, true, INK_DARK);
  return b;
}

// The boxes the challenge can award, in a row under their caption.
void AddRewards(Node& face, const game::MoveChallengeRules& rules) {
  AddText(face, "RewardsCaption", {0, REWARDS_Y - 78}, {600, 46}, "REWARDS", SMALL_SIZE, true, INK_MUTED);
  struct Kind {
    bool available;
    const char* lid;
    const char* bottom;
  };
  const Kind kinds[] = {{rules.wood, GUIResourcesContainer::WOOD_LID, GUIResourcesContainer::WOOD_BOTTOM},
                        {rules.silver, GUIResourcesContainer::SILVER_LID, GUIResourcesContainer::SILVER_BOTTOM},
                        {rules.gold, GUIResourcesContainer::GOLD_LID, GUIResourcesContainer::GOLD_BOTTOM}};
  int count = 0;
  for (const Kind& k : kinds) count += k.available ? 1 : 0;
  float x = -75.0f * static_cast<float>(count - 1);
  for (const Kind& k : kinds) {
    if (!k.available) continue;
    Node& box = AddNode(face, std::string("Reward") + std::to_string(static_cast<int>(x)), {x, REWARDS_Y});
    AddImage(box, "Shadow", {0, 46}, {128, 34}, Art("Shadows/ellipse"));
    AddImage(box, "Bottom", {0, 0}, {116, 116}, engine::Resources::LoadSprite(k.bottom));
    AddImage(box, "Lid", {0, 0}, {116, 116}, engine::Resources::LoadSprite(k.lid));
    x += 150;
  }
}

MoveChallengeCardController& BuildChallengeCard(Node& carousel, const char* name, GameModeType type, int artParts,
                                                engine::Color accent, MoveChallengeSelectionTouchHandler& swipes) {
  const game::MoveChallengeRules& rules = *game::MoveChallengeRules::For(type);
  Node& cardNode = AddNode(carousel, name);
  auto& card = cardNode.AddComponent<MoveChallengeCardController>();
  card.type = type;
  MoveChallengeCardController* c = &card;

  AddSoftShadow(cardNode, {0, 0}, CARD_SIZE, 22);
  AddImage(cardNode, "Background", {0, 0}, CARD_SIZE, Art("Cards/mode_card"));
  card.titleText = &AddValueText(cardNode, "Title", {0, -525}, {760, 100}, "", 72, true, INK);
  card.shapesText = &AddValueText(cardNode, "Shapes", {0, -440}, {760, 60}, "", LABEL_SIZE, false, INK_MUTED);
  AddPanel(cardNode, "Accent", {0, -392}, {120, 10}, accent, 5);

  // The statistics face: a tap anywhere on it turns the card.
  Node& stats = AddNode(cardNode, "StatsFace");
  card.statsView = &AddGroup(stats);
  auto& statsButton = AddButton(stats, "StatsButton", {0, 0}, CARD_SIZE, nullptr, [c] { c->UI_OnStatsViewClick(); });
  statsButton.pressedScale = 0.98f;
  swipes.levelSelectPlayButtons.push_back(&statsButton);
  Node& face = statsButton.node();
  AddPanel(face, "ArtArea", {0, ART_Y}, {740, ART_HEIGHT}, CARD_INSET.WithAlpha(0.85f), 40);
  AddBoardArt(face, artParts, accent);
  Node& passed = AddNode(face, "PassedMark", {0, ART_Y + ART_HEIGHT / 2});
  AddImage(passed, "Pill", {0, 0}, {320, 92}, Art("Buttons/pill_mint"));
  AddImage(passed, "Icon", {-104, -6}, {52, 52}, Art("Icons/check"), INK_DARK);
  AddText(passed, "Text", {30, -6}, {200, 56}, "PASSED", SMALL_SIZE, true, INK_DARK);
  card.passedMark = &passed;
  AddRewards(face, rules);
  Node& record = AddNode(face, "Record", {0, RECORD_Y});
  AddPanel(record, "Strip", {0, 0}, {660, 104}, CARD_INSET.WithAlpha(0.85f), 52);
  AddText(record, "Caption", {-175, 0}, {260, 56}, "BEST", LABEL_SIZE, true, INK_MUTED);
  card.myRecordValue = &AddValueText(record, "Value", {140, -2}, {280, 80}, "", 64, true, AMBER);
  card.recordText = &record;
  Node& play = AddNode(face, "PlayPill", {0, PLAY_Y});
  AddImage(play, "Pill", {0, 0}, {480, 136}, Art("Buttons/pill_amber"));
  AddImage(play, "Icon", {0, -6}, {76, 76}, Art("Icons/play"), INK_DARK);

  // The start face.
  Node& start = AddNode(cardNode, "StartFace");
  card.modeStartView = &AddGroup(start, 0);
  // The saved game, as the game screen's header shows it.
  Node& saved = AddNode(start, "SavedGame", {0, -190});
  AddPanel(saved, "Panel", {0, 0}, {740, 230}, CARD_INSET.WithAlpha(0.85f), 40);
  // The moves' caption is the longer one in most languages: its column is the wider.
  AddText(saved, "ShapesCaption", {-215, -50}, {270, 50}, "SHAPES", 34, true, INK_MUTED);
  card.savedShapes = &AddValueText(saved, "Shapes", {-215, 30}, {270, 110}, "", 92, true, INK);
  AddText(saved, "MovesCaption", {135, -50}, {410, 50}, "MOVES LEFT", 34, true, INK_MUTED);
  card.savedMovesLeft = &AddValueText(saved, "MovesLeft", {135, 30}, {410, 110}, "", 92, true, accent);
  card.savedGame = &saved;
  card.continueGameButton =
      &AddCardButton(start, "ContinueButton", 60, "pill_mint", "play", "CONTINUE", [c] { c->UI_OnContinueGameClick(); });
  card.newGameButton =
      &AddCardButton(start, "NewGameButton", 260, "pill_amber", "restart", "NEW GAME", [c] { c->UI_OnNewGameClick(); });
  card.newGameY = 260;
  card.newGameAloneY = -40;
  auto& back = AddButton(start, "BackButton", {0, PLAY_Y}, {150, 150}, Art("Buttons/round"), [c] { c->UI_OnBackClick(); });
  AddImage(back.node(), "Icon", {0, -4}, {64, 64}, Art("Icons/close"), INK);
  for (engine::Button* b : {card.continueGameButton, card.newGameButton, &back}) swipes.levelSelectPlayButtons.push_back(b);
  return card;
}

}  // namespace

engine::Node& BuildMoveChallengeSelectScene(engine::Node& parent) {
  EnsureGuiResources(parent);
  auto& scene = AddScenePanel<MoveChallengeSelectScene>(parent, "MoveChallengeSelectScene");
  Node& root = scene.node();
  auto& swipes = root.AddComponent<MoveChallengeSelectionTouchHandler>();
  scene.touchListener = [h = &swipes](bool on) { h->acceptsTouchEvents = on; };

  auto& back = AddButton(root, "BackButton", {112, 124}, {150, 150}, Art("Buttons/round"),
                         [] { MoveChallengeSelectScene::UI_OnBackButtonClick(); });
  AddImage(back.node(), "Icon", {0, -4}, {70, 70}, Art("Icons/back"), INK);
  AddText(root, "Title", {540, 120}, {620, 90}, "MOVE CHALLENGES", TITLE_SIZE, true, INK);

  Node& carousel = AddNode(root, "Carousel", {540, CAROUSEL_Y});
  auto& behaviour = carousel.AddComponent<MoveChallengeSelectionBehaviour>();
  auto& twenty = BuildChallengeCard(carousel, "TwentyMovesCard", GameModeType::TWENTYMOVE, 3, MINT, swipes);
  auto& fifty = BuildChallengeCard(carousel, "FiftyMovesCard", GameModeType::FIFTYMOVE, 5, SKY, swipes);
  auto& hundred = BuildChallengeCard(carousel, "OneHundredMovesCard", GameModeType::ONEHUNDRED, 8, CORAL, swipes);
  behaviour.cards = {&twenty.node(), &fifty.node(), &hundred.node()};
  // The cards' titles are drawn at one size, and so are their lines and the captions of their buttons.
  std::vector<engine::UiFittedText*> titles, lines, captions;
  for (MoveChallengeCardController* card : {&twenty, &fifty, &hundred}) {
    titles.push_back(dynamic_cast<engine::UiFittedText*>(card->titleText));
    lines.push_back(dynamic_cast<engine::UiFittedText*>(card->shapesText));
    for (engine::Button* b : {card->continueGameButton, card->newGameButton})
      for (engine::UiFittedText* caption : LabelsNamed(b->node(), "Caption")) captions.push_back(caption);
  }
  FitTogether(titles);
  FitTogether(lines);
  FitTogether(captions);
  scene.helpTextController = &AddHelpArea(root, {540, 1788});
  return root;
}

}  // namespace mavrel::ui
