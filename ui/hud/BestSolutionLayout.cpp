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
  auto& play = AddRoundButton(root, "PlayButton", {430, 1760}, "pause", [s] { s->TogglePlay(); });
  scene.playIcon = play.node().Find("Icon")->GetComponent<engine::UiImage>();
  scene.playCaption = &AddValueText(root, "PlayCaption", {430, 1868}, {260, 56}, "", SMALL_SIZE, true, INK);
  AddRoundButton(root, "StepButton", {650, 1760}, "step", [s] { s->Step(); });
  AddText(root, "StepCaption", {650, 1868}, {260, 56}, "STEP", SMALL_SIZE, true, INK);
  return root;
}

}  // namespace mavrel::ui
