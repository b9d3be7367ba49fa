// The layouts of the two result scenes: headings, boxes, and the buttons that lead on.
#include <string>

#include "game/GameController.h"
#include "ui/kit/GUIResourcesContainer.h"
#include "ui/results/LevelCompletedScene.h"
#include "ui/results/LevelFailedScene.h"
#include "ui/results/LootBoxGlitter.h"
#include "ui/kit/PressGuard.h"
#include "ui/kit/ScenePanel.h"
#include "ui/results/ResultBuilders.h"
#include "ui/results/ScorePanel.h"
#include "util/Easing.h"

namespace mavrel::ui {

using engine::Node;
using engine::Vec2;
using namespace kit;

namespace {

constexpr float BOXES_Y = 930;

engine::Animator& AddHeading(Node& root, const char* title, engine::Color titleColor, const char* line,
                             const char* state) {
  Node& heading = AddNode(root, "Heading", {540, 330});
  auto& fade = AddGroup(heading);
  AddText(heading, "Title", {0, 0}, {980, 140}, title, 104, true, titleColor);
  AddText(heading, "Line", {0, 120}, {900, 64}, line, LABEL_SIZE, true, INK_MUTED);
  auto& anim = heading.AddComponent<engine::Animator>();
  AddSlideIn(anim, state, heading, fade);
  return anim;
}


struct Slot {
  engine::UiImage* lid;
  engine::UiImage* bottom;
  engine::UiImage* shadow;
  engine::UiImage* count;
  engine::UiText* countText;
};

// One box slot of the score panel; `side` is the box's side in canvas units.
Slot AddSlot(Node& parent, const char* name, Vec2 at, float side) {
  Node& root = AddNode(parent, name, at);
  Slot s{};
  // The shadow is drawn at its slot's scale, so its base size is that of the largest box.
  s.shadow = &AddImage(root, "Shadow", {0, side * 0.42f}, {470, 118}, Art("Shadows/ellipse"));
  s.bottom = &AddImage(root, "Bottom", {0, 0}, {side, side}, nullptr);
  s.lid = &AddImage(root, "Lid", {0, 0}, {side, side}, nullptr);
  s.count = &AddImage(root, "Count", {side * 0.36f, -side * 0.3f}, {side * 0.3f, side * 0.3f}, Art("Badges/count"));
  s.countText = &AddText(s.count->node(), "Text", {0, 0}, {side * 0.24f, side * 0.2f}, "", side * 0.16f, true,
                         GUIResourcesContainer::hiddenColor);
  return s;
}

// The node of a result scene's buttons, held back until the scene has stood a moment.
PressGuard& AddGuardedButtons(Node& parent, engine::OpacityGroup& sceneGroup) {
  Node& n = AddNode(parent, "Buttons");
  auto& guard = n.AddComponent<PressGuard>();
  guard.buttons = &AddGroup(n);
  guard.sceneGroup = &sceneGroup;
  return guard;
}

}  // namespace

engine::Node& BuildLevelCompletedScene(engine::Node& parent) {
  EnsureGuiResources(parent);
  auto& scene = AddScenePanel<LevelCompletedScene>(parent, "LevelCompletedScene");
  Node& root = scene.node();
  scene.levelCompletedTextsAnim =
      &AddHeading(root, "WELL DONE!", AMBER, "SEQUENCE COMPLETED", LevelCompletedScene::SLIDE_IN_STATE);
  Node& heading = scene.levelCompletedTextsAnim->node();
  scene.sequenceTitle = heading.Find("Title");
  scene.sequenceLine = heading.Find("Line");
  scene.challengeTitle = &AddValueText(heading, "ChallengeTitle", {0, 0}, {980, 140}, "", 104, true, AMBER);
  scene.challengeLine = &AddValueText(heading, "ChallengeLine", {0, 120}, {900, 64}, "", LABEL_SIZE, true, INK_MUTED);
  scene.challengeTitle->node().SetActive(false);
  scene.challengeLine->node().SetActive(false);
  // A survival run is no sequence: its line says how many pictures it solved instead.
  scene.runLine = &AddValueText(heading, "RunLine", {0, 120}, {900, 64}, "", LABEL_SIZE, true, INK_MUTED);
  scene.runLine->node().SetActive(false);
  scene.runBestLine = &AddValueText(heading, "RunBestLine", {0, 190}, {900, 56}, "", SMALL_SIZE, true, INK_MUTED);
  scene.runBestLine->node().SetActive(false);
  scene.parLine = &AddValueText(heading, "ParLine", {0, 200}, {900, 60}, "", LABEL_SIZE, true, INK);
  scene.parLine->node().SetActive(false);

  Node& panelNode = AddNode(root, "ScorePanel");
  auto& panel = panelNode.AddComponent<ScorePanel>();
  panel.startBurst = &AddImage(panelNode, "Burst", {540, BOXES_Y}, {980, 980}, Art("Effects/burst"));

  Slot left = AddSlot(panelNode, "LeftSlot", {225, BOXES_Y + 90}, 300);
  Slot right = AddSlot(panelNode, "RightSlot", {855, BOXES_Y + 90}, 300);
  Slot centre = AddSlot(panelNode, "CenterSlot", {540, BOXES_Y}, 420);
  panel.leftBoxLid1 = left.lid, panel.leftBoxBottom1 = left.bottom, panel.leftShadow = left.shadow;
  panel.leftCount = left.count, panel.leftCountText = left.countText;
  panel.rightBoxLid2 = right.lid, panel.rightBoxBottom2 = right.bottom, panel.rightShadow = right.shadow;
  panel.rightCount = right.count, panel.rightCountText = right.countText;
  panel.centerBoxLid3 = centre.lid, panel.centerBoxBottom3 = centre.bottom, panel.centerShadow = centre.shadow;
  panel.centerCount = centre.count, panel.centerCountText = centre.countText;

  Node& glitter = AddNode(panelNode, "LootBoxGlitter", {540, BOXES_Y - 20});
  auto& sparkles = glitter.AddComponent<engine::UiSparkles>();
  sparkles.size = {760, 460};
  sparkles.sprite = Art("Effects/star");
  panel.lootBoxGlitter = &sparkles;
  auto& glitterSwitch = panelNode.AddComponent<LootBoxGlitter>();
  glitterSwitch.sparkles = &sparkles;
  glitterSwitch.allowed = [p = &panel] { return p->HasReward(); };
  glitter.SetActive(false);

  Node& coolDown = AddNode(panelNode, "CoolDownCaption", {540, 1225});
  AddImage(coolDown, "Clock", {-250, 0}, {56, 56}, Art("Icons/clock"), INK_MUTED);
  AddText(coolDown, "Text", {30, 0}, {500, 60}, "NEXT REWARD IN", LABEL_SIZE, true, INK_MUTED);
  coolDown.SetActive(false);
  panel.coolDownCaption = &coolDown;
  panel.coolDownText = &AddText(panelNode, "CoolDownText", {540, 1310}, {500, 110}, "", 96, true, INK);
  // Where the boxes stand when the game earned none.
  panel.nothingEarnedCaption =
      &AddText(panelNode, "NothingEarned", {540, BOXES_Y}, {900, 70}, "NO BOX THIS TIME", LABEL_SIZE, true, INK_MUTED)
           .node();
  panel.nothingEarnedCaption->SetActive(false);

  ScorePanel* p = &panel;
  scene.pressGuard = &AddGuardedButtons(panelNode, *scene.canvasGroup);
  Node& buttons = scene.pressGuard->node();
  panel.claimReward =
      &AddWideButton(buttons, "ClaimButton", 1520, "pill_mint", "check", "CLAIM", [p] { p->UI_Button_ClaimReward(); });
  panel.backToMenu = &AddWideButton(buttons, "BackToMenuButton", 1520, "pill_indigo", "menu", "MENU",
                                    [] { ScorePanel::UI_BackToMenu(); }, INK);
  panel.backToMenu->node().transform().localScale = {0, 0, 1};
  panel.doubleButton = &AddWideButton(buttons, "DoubleButton", 1720, "pill_sky", "video", "DOUBLE",
                                      [p] { p->UI_Button_WatchAdForExtraLoot(); });
  panel.doubleButton->node().SetActive(false);
  scene.doubleButton = panel.doubleButton;
  scene.watchButton = &AddWideButton(buttons, "WatchBestButton", LevelCompletedScene::WATCH_Y, "pill_amber", "eye",
                                     "WATCH THE BEST", [] {
                                       if (game::GameController::IsInstantiated())
                                         game::GameController::Instance().WatchBestSolution();
                                     });
  scene.watchButton->node().SetActive(false);
  return root;
}

engine::Node& BuildLevelFailedScene(engine::Node& parent) {
  EnsureGuiResources(parent);
  auto& scene = AddScenePanel<LevelFailedScene>(parent, "LevelFailedScene");
  Node& root = scene.node();
  scene.levelCompletedTextsAnim =
      &AddHeading(root, "TIME'S UP!", INK_CORAL, "SEQUENCE FAILED", LevelFailedScene::SLIDE_IN_STATE);
  scene.parLine = &AddValueText(scene.levelCompletedTextsAnim->node(), "ParLine", {0, 200}, {900, 60}, "", LABEL_SIZE,
                                true, INK);
  scene.parLine->node().SetActive(false);

  Node& reward = AddNode(root, "Reward", {540, 900});
  AddImage(reward, "Shadow", {0, 160}, {400, 100}, Art("Shadows/ellipse"));
  Node& box = AddNode(reward, "Box");
  scene.boxBottom = &AddImage(box, "Bottom", {0, 0}, {380, 380}, nullptr);
  scene.boxLid = &AddImage(box, "Lid", {0, 0}, {380, 380}, nullptr);
  Node& glitter = AddNode(reward, "LootBoxGlitter", {0, -20});
  auto& sparkles = glitter.AddComponent<engine::UiSparkles>();
  sparkles.size = {560, 400};
  sparkles.sprite = Art("Effects/star");
  scene.lootBoxGlitter = &sparkles;
  glitter.SetActive(false);

  auto& anim = reward.AddComponent<engine::Animator>();
  Node* boxNode = &box;
  auto bob = [boxNode](float v) { boxNode->transform().localPosition.y = v; };
  auto squash = [boxNode](float v) { boxNode->transform().localScale = {1 + v, 1 - v, 1}; };
  engine::AnimationClip rest;
  rest.name = LevelFailedScene::REWARD_REST_STATE;
  rest.duration = 0;
  rest.tracks = {Track(bob, {{0, 0}}), Track(squash, {{0, 0}})};
  anim.AddState(std::move(rest));
  engine::AnimationClip hop;
  hop.name = LevelFailedScene::REWARD_PLAY_STATE;
  hop.duration = 1.6f;
  hop.loop = true;
  hop.tracks = {Track(bob, {{0, 0}, {0.12f, 0}, {0.42f, -38}, {0.72f, 0}, {1.6f, 0}}, util::Easing::Sinusoidal::InOut),
                Track(squash, {{0, 0}, {0.12f, 0.05f}, {0.3f, -0.03f}, {0.72f, 0}, {0.8f, 0.04f}, {0.95f, 0}, {1.6f, 0}})};
  anim.AddState(std::move(hop));
  scene.rewardAnimation = &anim;

  Node& caption = AddNode(root, "CoolDownCaption", {540, 1170});
  AddImage(caption, "Clock", {-250, 0}, {56, 56}, Art("Icons/clock"), INK_MUTED);
  AddText(caption, "Text", {30, 0}, {500, 60}, "NEXT REWARD IN", LABEL_SIZE, true, INK_MUTED);
  caption.SetActive(false);
  scene.coolDownCaption = &caption;
  scene.coolDownText = &AddText(root, "CoolDownText", {540, 1255}, {500, 110}, "", 96, true, INK);

  LevelFailedScene* s = &scene;
  scene.pressGuard = &AddGuardedButtons(root, *scene.canvasGroup);
  Node& buttons = scene.pressGuard->node();
  scene.adButton = &AddWideButton(buttons, "AdButton", 1330, "pill_sky", "video", "FREE BOX",
                                  [s] { s->UI_LevelFailed_WatchAdButton(); });
  scene.adButton->node().SetActive(false);
  AddWideButton(buttons, "RestartButton", 1520, "pill_amber", "restart", "RESTART",
                [] { LevelFailedScene::UI_LevelFailed_RestartButton(); });
  AddWideButton(buttons, "MenuButton", 1720, "pill_indigo", "menu", "MENU",
                [] { LevelFailedScene::UI_LevelFailed_MenuButton(); }, INK);
  return root;
}

}  // namespace mavrel::ui
