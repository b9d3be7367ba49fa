// The mode menu's layout: the heading and one card per mode on the carousel.
#include <string>

#include "engine/Platform.h"
#include "ui/kit/HistoryApi.h"
#include "ui/menus/DailyCardController.h"
#include "game/MoveChallengeGameMode.h"
#include "ui/menus/MenuButtons.h"
#include "ui/menus/ModeSelectScene.h"
#include "ui/menus/ModeMovesControllerBehaviour.h"
#include "ui/menus/ModeRecordCardController.h"
#include "ui/menus/ModeSelection.h"
#include "ui/menus/ModeSelectionBehaviour.h"
#include "ui/menus/ModeSelectionTouchHandler.h"
#include "ui/menus/HelpArea.h"
#include "ui/kit/MenuTimeCards.h"
#include "ui/kit/ScenePanel.h"
#include "ui/menus/MenuBuilders.h"
#include "progress/PuzzlePlayerStats.h"

namespace mavrel::ui {

using engine::Node;
using engine::Vec2;
using namespace kit;

namespace {

constexpr Vec2 CARD_SIZE{860, 1280};
constexpr float CAROUSEL_Y = 930;
// The cards drawn smaller, to leave the help area its room at the foot.
constexpr float CAROUSEL_SCALE = 0.86f;
constexpr float PLAY_Y = 505;

Node& AddModeCard(Node& carousel, const char* name, const char* title, const char* line) {
  Node& card = AddNode(carousel, name);
  AddSoftShadow(card, {0, 0}, CARD_SIZE, 22);
  AddImage(card, "Background", {0, 0}, CARD_SIZE, Art("Cards/mode_card"));
  AddText(card, "Title", {0, -500}, {760, 100}, title, 72, true, INK);
  AddText(card, "Line", {0, -405}, {760, 60}, line, LABEL_SIZE, false, INK_MUTED);
  AddPanel(card, "ArtArea", {0, 20}, {740, 700}, CARD_INSET.WithAlpha(0.85f), 40);
  return card;
}

// A solved picture of four tiles (the game's emblem) with the clock of a timed sequence.
void AddSequenceArt(Node& card) {
  AddImage(card, "Picture", {0, 0}, {520, 520}, Art("logo"));
  Node& badge = AddNode(card, "ClockBadge", {230, 250});
  AddImage(badge, "Disc", {0, 0}, {190, 190}, Art("Buttons/round_amber"));
  AddImage(badge, "Clock", {0, -6}, {112, 112}, Art("Icons/clock"), INK_DARK);
}

// A three-by-three board of tiles, its middle row being shifted, with the first challenge's moves.
void AddMovesArt(Node& card) {
  const engine::Color colours[9] = {CORAL, AMBER, MINT, SKY, VIOLET, CORAL, MINT, SKY, AMBER};
  Node& board = AddNode(card, "Board", {0, 0});
  AddPanel(board, "Backdrop", {0, 0}, {540, 540}, INDIGO_DEEP, 44);
  for (int i = 0; i < 9; ++i) {
    int r = i / 3, c = i % 3;
    float shift = r == 1 ? 44.0f : 0.0f;
    Vec2 at{(c - 1) * 168.0f + shift, (r - 1) * 168.0f};
    AddPanel(board, "Tile" + std::to_string(i + 1), at, {150, 150}, colours[i].WithAlpha(r == 1 ? 1.0f : 0.85f), 26);
  }
  Node& arrow = AddNode(board, "Arrow", {0, 0});
  AddImage(arrow, "Icon", {0, 0}, {120, 120}, Art("Icons/play"), INK);
  Node& badge = AddNode(card, "MovesBadge", {230, 250});
  AddImage(badge, "Disc", {0, 0}, {190, 190}, Art("Buttons/round_mint"));
  // The first challenge's name: its move budget, as its card says.
  const int moves = game::MoveChallengeRules::For(game::GameModeType::TWENTYMOVE)->maxMoves;
  AddValueText(badge, "Count", {0, -8}, {150, 90}, std::to_string(moves), 76, true, INK_DARK);
}

// Three boards of tiles, one behind the other, and the ten seconds each solved one adds.
void AddSurvivalArt(Node& card) {
  const engine::Color colours[3] = {SKY, VIOLET, CORAL};
  for (int k = 2; k >= 0; --k) {
    Node& board = AddNode(card, "Board" + std::to_string(k + 1), {-70.0f + 70 * k, -40.0f - 40 * k});
    AddPanel(board, "Backdrop", {0, 0}, {380, 380}, INDIGO_DEEP.WithAlpha(1.0f - 0.25f * k), 36);
    for (int i = 0; i < 4; ++i) {
      Vec2 at{(i % 2 - 0.5f) * 176, (i / 2 - 0.5f) * 176};
      AddPanel(board, "Tile" + std::to_string(i + 1), at, {160, 160}, colours[(i + k) % 3].WithAlpha(1.0f - 0.3f * k), 24);
    }
  }
  AddImage(card, "TimeCard", {230, 170}, {190, 190}, Art("TimeCards/plus10"));
}

// One solved picture of four tiles and a check: the same picture, as often as the player likes.
void AddPracticeArt(Node& card) {
  AddImage(card, "Picture", {0, -50}, {440, 440}, Art("logo"));
  Node& badge = AddNode(card, "CheckBadge", {230, 170});
  AddImage(badge, "Disc", {0, 0}, {190, 190}, Art("Buttons/round_mint"));
  AddImage(badge, "Check", {0, -4}, {112, 112}, Art("Icons/check"), INK_DARK);
}

// A calendar page with today's day of the month and date, and a check once today's puzzle is solved.
DailyCardController& AddDailyArt(Node& card) {
  auto& controller = card.AddComponent<DailyCardController>();
  Node& page = AddNode(card, "Calendar", {0, -60});
  AddSoftShadow(page, {0, 0}, {460, 440}, 14);
  AddPanel(page, "Page", {0, 0}, {460, 440}, INK, 48);
  AddPanel(page, "Band", {0, -165}, {460, 110}, CORAL, 48);
  AddPanel(page, "BandFoot", {0, -130}, {460, 40}, CORAL, 0);
  for (int k : {-1, 1}) AddPanel(page, k < 0 ? "RingLeft" : "RingRight", {k * 120.0f, -222}, {36, 86}, INK_DARK, 18);
  controller.dayText = &AddValueText(page, "Day", {0, 40}, {400, 220}, "", 200, true, INK_DARK);
  controller.dateText = &AddValueText(page, "Date", {0, 170}, {400, 56}, "", LABEL_SIZE, true, CARD);
  Node& badge = AddNode(card, "SolvedBadge", {230, 170});
  AddImage(badge, "Disc", {0, 0}, {190, 190}, Art("Buttons/round_mint"));
  AddImage(badge, "Check", {0, -4}, {112, 112}, Art("Icons/check"), INK_DARK);
  controller.solvedBadge = &badge;
  return controller;
}

// The player's record on the card's face, in a pill at the foot of its art.
void AddRecord(Node& card, const char* format, std::function<int()> read) {
  auto& controller = card.AddComponent<ModeRecordCardController>();
  AddPanel(card, "RecordPill", {0, 300}, {560, 84}, INDIGO_DEEP.WithAlpha(0.9f), 42);
  controller.recordText = &AddValueText(card, "Record", {0, 296}, {520, 64}, "", LABEL_SIZE, true, AMBER);
  controller.recordFormat = format;
  controller.readRecord = std::move(read);
  controller.Refresh();
}

engine::Button& AddPlay(Node& card, std::function<void()> click) {
  auto& play = AddButton(card, "PlayButton", {0, PLAY_Y}, {480, 136}, Art("Buttons/pill_amber"), std::move(click));
  AddImage(play.node(), "Icon", {0, -6}, {76, 76}, Art("Icons/play"), INK_DARK);
  return play;
}

}  // namespace

engine::Node& BuildModeSelectScene(engine::Node& parent) {
  auto& scene = AddScenePanel<ModeSelectScene>(parent, "ModeSelectScene");
  Node& root = scene.node();
  auto& swipes = root.AddComponent<ModeSelectionTouchHandler>();
  scene.touchListener = [h = &swipes](bool on) { h->acceptsTouchEvents = on; };

  Node& heading = AddNode(root, "Heading", {540, 250});
  auto& headingFade = AddGroup(heading);
  AddText(heading, "Title", {0, 0}, {960, 110}, "SELECT MODE", HEADING_SIZE, true, INK);
  AddPanel(heading, "Rule", {0, 82}, {120, 10}, AMBER, 5);
  auto& anim = heading.AddComponent<engine::Animator>();
  AddSlideIn(anim, ModeSelectScene::SLIDE_IN_STATE, heading, headingFade);
  scene.selectModeTextAnimator = &anim;

  Node& carousel = AddNode(root, "Carousel", {540, CAROUSEL_Y});
  carousel.transform().localScale = {CAROUSEL_SCALE, CAROUSEL_SCALE, 1};
  auto& behaviour = carousel.AddComponent<ModeSelectionBehaviour>();

  Node& sequences = AddModeCard(carousel, "SequenceModeCard", "SEQUENCES", "BEAT THE CLOCK");
  AddSequenceArt(sequences);
  swipes.levelSelectPlayButtons.push_back(&AddPlay(sequences, [] { ModeSelectionBehaviour::UI_MoveToLevelSelect(); }));

  Node& moves = AddModeCard(carousel, "MoveModeCard", "MOVE CHALLENGES", "EVERY MOVE COUNTS");
  moves.AddComponent<ModeMovesControllerBehaviour>();
  AddMovesArt(moves);
  swipes.levelSelectPlayButtons.push_back(&AddPlay(moves, [] { ModeMovesControllerBehaviour::UI_OnMoveModeSelected(); }));

  Node& survival = AddModeCard(carousel, "SurvivalModeCard", "SURVIVAL", "EVERY PICTURE BUYS TIME");
  AddSurvivalArt(survival);
  AddRecord(survival, "BEST RUN: {0}", [] { return progress::PuzzlePlayerStats::survivalBestScore.Get(); });
  swipes.levelSelectPlayButtons.push_back(&AddPlay(survival, [] { ModeRecordCardController::UI_OnSurvivalModeSelected(); }));

  Node& practice = AddModeCard(carousel, "PracticeModeCard", "PRACTICE", "NO CLOCK, NO HURRY");
  AddPracticeArt(practice);
  AddRecord(practice, "PICTURES SOLVED: {0}", [] { return progress::PuzzlePlayerStats::practicePicturesSolved.Get(); });
  swipes.levelSelectPlayButtons.push_back(&AddPlay(practice, [] { ModeRecordCardController::UI_OnPracticeModeSelected(); }));

  Node& daily = AddModeCard(carousel, "DailyModeCard", "DAILY PUZZLE", "ONE PICTURE A DAY");
  DailyCardController& dailyCard = AddDailyArt(daily);
  AddPanel(daily, "RecordPill", {0, 300}, {560, 84}, INDIGO_DEEP.WithAlpha(0.9f), 42);
  dailyCard.recordText = &AddValueText(daily, "Record", {0, 296}, {520, 64}, "", LABEL_SIZE, true, AMBER);
  engine::Button& dailyPlay = AddPlay(daily, [] { DailyCardController::UI_OnDailyModeSelected(); });
  dailyCard.playIcon = dailyPlay.node().Find("Icon")->GetComponent<engine::UiImage>();
  swipes.levelSelectPlayButtons.push_back(&dailyPlay);
  dailyCard.Refresh();

  behaviour.cards = {&sequences, &moves, &survival, &practice, &daily};
  // The cards' titles are drawn at one size, their lines and their records likewise.
  for (const char* label : {"Title", "Line", "Record"}) FitTogether(LabelsNamed(carousel, label));
  scene.timeCardsController = &AddMenuTimeCards(root, {540, 1570});
  scene.helpTextController = &AddHelpArea(root, {540, 1788});

  AddRoundButton(root, "SettingsButton", {968, 124}, "settings", [] { SettingsButton::UI_LevelSelect_ClickSettingsButton(); });
  AddRoundButton(root, "StatisticsButton", {112, 124}, "chart", [] { HistoryApi::ChangeTo(game::SceneId::StatisticsScene); });
  const ConfirmDialogTexts question{"QUIT MAVREL?", nullptr, nullptr, "QUIT", "CANCEL"};
  scene.quitDialog = &BuildConfirmDialog(root, "QuitDialog", question, 960, 700, 940, 1160);
  scene.quitDialog->armDelay = 0.3f;
  scene.quitDialog->onConfirm = [] { engine::Device::Quit(0); };
  return root;
}

}  // namespace mavrel::ui
