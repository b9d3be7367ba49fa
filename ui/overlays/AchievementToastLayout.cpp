// The achievement toast's layout: a pill near the top of the screen with a star, a caption and the
// achievement's title, on a canvas of its own above every scene.
#include "engine/Canvas.h"
#include "ui/overlays/AchievementToast.h"
#include "ui/kit/ScenePanel.h"
#include "ui/overlays/OverlayBuilders.h"

namespace mavrel::ui {

using engine::Node;
using namespace kit;

engine::Node& BuildAchievementToast(engine::Node& parent) {
  Node& root = AddNode(parent, "AchievementToast");
  root.AddComponent<engine::Canvas>();
  auto& toast = root.AddComponent<AchievementToast>();
  Node& panel = AddNode(root, "Panel", {540, 150});
  toast.panel = &panel;
  toast.group = &AddGroup(panel, 0);
  AddSoftShadow(panel, {0, 0}, {900, 170}, 14);
  AddPanel(panel, "Background", {0, 0}, {900, 170}, INDIGO_DEEP, 85);
  AddPanel(panel, "Edge", {0, 0}, {884, 154}, CARD, 77);
  AddImage(panel, "Disc", {-355, 0}, {120, 120}, Art("Buttons/round_amber"));
  AddImage(panel, "Star", {-355, -4}, {80, 80}, Art("Effects/star"), INK_DARK);
  AddText(panel, "Caption", {60, -34}, {660, 50}, "ACHIEVEMENT UNLOCKED", SMALL_SIZE, true, AMBER);
  toast.titleText = &AddValueText(panel, "Title", {60, 22}, {660, 64}, "", 50, true, INK);
  return root;
}

}  // namespace mavrel::ui
