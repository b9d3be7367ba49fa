// The layout of the best solution's scene: its title and way back at the top, what the player took
// against the best where the clock stands, and under the board the move shown and the buttons.
#include "engine/Canvas.h"
#include "engine/OpacityGroup.h"
#include "ui/hud/BestSolutionScene.h"
#include "ui/hud/GameHud.h"
#include "ui/kit/UiKit.h"

namespace mavrel::ui {

using engine::Node;
using namespace kit;

engine::Node& BuildBestSolutionScene(engine::Node& parent, engine::Node* background) {
  Node& root = parent.AddChild("BestSolutionScene");
  root.AddComponent<engine::Canvas>().SetEnabled(false);
  auto& group = root.AddComponent<engine::OpacityGroup>();
  group.alpha = 0;
  auto& scene = root.AddComponent<BestSolutionScene>();
  scene.canvasGroup = &group;
  scene.visible = true;
  scene.background = background;
  BestSolutionScene* s = &scene;
  AddPageTop(root, "BEST SOLUTION", [] { BestSolutionScene::Back(); });
  scene.parLine = &AddValueText(root, "ParLine", {540, 330}, {900, 80}, "", LABEL_SIZE, true, INK_MUTED);
  scene.stepLine = &AddValueText(root, "StepLine", {540, 1625}, {800, 70}, "", LABEL_SIZE, true, INK);
  scene.playArt = Art("Icons/play");
  scene.pauseArt = Art("Icons/pause");
  // Two buttons under the board, each with its caption under it, the captions drawn at one size.
  constexpr float PLAY_X = 370, STEP_X = 710, BUTTONS_Y = 1760, CAPTIONS_Y = 1868;
  auto& play = AddRoundButton(root, "PlayButton", {PLAY_X, BUTTONS_Y}, "pause", [s] { s->TogglePlay(); });
  scene.playIcon = play.node().Find("Icon")->GetComponent<engine::UiImage>();
  auto& playCaption = AddValueText(root, "PlayCaption", {PLAY_X, CAPTIONS_Y}, {320, 56}, "", SMALL_SIZE, true, INK);
  scene.playCaption = &playCaption;
  AddRoundButton(root, "StepButton", {STEP_X, BUTTONS_Y}, "step", [s] { s->Step(); });
  auto& stepCaption = AddText(root, "StepCaption", {STEP_X, CAPTIONS_Y}, {320, 56}, "STEP", SMALL_SIZE, true, INK);
  FitTogether({&playCaption, &stepCaption});
  return root;
}

}  // namespace mavrel::ui
