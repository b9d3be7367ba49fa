// The daily puzzle result's layout: the heading with the date, the verdict, the moves against the
// fewest possible and the time in a card, the day streak and whether the play was scored, and the
// SHARE, REPLAY and MENU buttons.
#include "ui/kit/PressGuard.h"
#include "ui/kit/ScenePanel.h"
#include "ui/results/DailyResultScene.h"
#include "ui/results/ResultBuilders.h"

namespace mavrel::ui {

using engine::Node;
using namespace kit;

engine::Node& BuildDailyResultScene(engine::Node& parent) {
  auto& scene = AddScenePanel<DailyResultScene>(parent, "DailyResultScene");
  Node& root = scene.node();
  DailyResultScene* s = &scene;

  Node& heading = AddNode(root, "Heading", {540, 300});
  auto& fade = AddGroup(heading);
  AddText(heading, "Title", {0, 0}, {980, 120}, "DAILY PUZZLE", 96, true, INK);
  scene.dateText = &AddValueText(heading, "Date", {0, 110}, {700, 64}, "", LABEL_SIZE, true, INK_MUTED);
  auto& anim = heading.AddComponent<engine::Animator>();
  AddSlideIn(anim, DailyResultScene::SLIDE_IN_STATE, heading, fade);
  scene.headingAnim = &anim;

  Node& card = AddNode(root, "Result", {540, 800});
  AddSoftShadow(card, {0, 0}, {900, 560}, 16);
  AddPanel(card, "Panel", {0, 0}, {900, 560}, CARD, 48);
  scene.verdictText = &AddValueText(card, "Verdict", {0, -170}, {820, 120}, "", 104, true, AMBER);
  scene.movesText = &AddValueText(card, "Moves", {0, -20}, {820, 80}, "", 60, true, INK);
  AddImage(card, "Clock", {-150, 120}, {80, 80}, Art("Icons/clock"), INK_MUTED);
  scene.timeText = &AddValueText(card, "Time", {40, 120}, {300, 110}, "", 96, true, INK);

  scene.streakText = &AddValueText(root, "Streak", {540, 1130}, {900, 70}, "", LABEL_SIZE, true, AMBER);
  scene.scoredText = &AddValueText(root, "Scored", {540, 1195}, {900, 60}, "", SMALL_SIZE, true, INK_MUTED);

  Node& buttons = AddNode(root, "Buttons");
  auto& guard = buttons.AddComponent<PressGuard>();
  guard.buttons = &AddGroup(buttons);
  guard.sceneGroup = scene.canvasGroup;
  scene.pressGuard = &guard;
  scene.shareButton =
      &AddWideButton(buttons, "ShareButton", 1320, "pill_sky", "share", "SHARE", [s] { s->UI_DailyResult_ShareButton(); })
           .node();
  scene.shareNote = &AddValueText(buttons, "ShareNote", {540, 1418}, {900, 56}, "", SMALL_SIZE, true, INK);
  AddWideButton(buttons, "ReplayButton", 1520, "pill_amber", "restart", "REPLAY",
                [] { DailyResultScene::UI_DailyResult_ReplayButton(); });
  AddWideButton(buttons, "MenuButton", 1720, "pill_indigo", "menu", "MENU", [] { DailyResultScene::UI_DailyResult_MenuButton(); },
                INK);
  return root;
}

}  // namespace mavrel::ui
