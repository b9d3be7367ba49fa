// The promotion panel's layout: a shade over every screen and a card with the promotion, the bar
// of the time left and the skip button.
#include "ui/overlays/PromotionPanel.h"
#include "ui/kit/ScenePanel.h"
#include "ui/overlays/OverlayBuilders.h"

namespace mavrel::ui {

using engine::Node;
using namespace kit;

engine::Node& BuildPromotionPanel(engine::Node& parent) {
  Node& root = AddNode(parent, "Promotion");
  root.AddComponent<engine::Canvas>();
  auto& promotion = root.AddComponent<PromotionPanel>();

  Node& panel = AddNode(root, "PromotionPanel");
  promotion.panel = &panel;
  promotion.group = &AddGroup(panel, 0);
  auto& shade = AddImage(panel, "Shade", {540, 960}, {1080 * 2, 1920 * 1.5f}, nullptr, INDIGO_DEEP.WithAlpha(0.95f));
  shade.raycastTarget = true;  // nothing under the panel takes a press
  AddSoftShadow(panel, {540, 900}, {900, 1180}, 24);
  AddPanel(panel, "Card", {540, 900}, {900, 1180}, CARD, 56);
  AddText(panel, "Heading", {540, 410}, {800, 70}, "A WORD FROM MAVREL", LABEL_SIZE, true, AMBER);

  Node& pictureGroup = AddNode(panel, "Picture");
  promotion.pictureGroup = &pictureGroup;
  AddPanel(pictureGroup, "Inset", {540, 860}, {700, 700}, CARD_INSET, 44);
  promotion.picture = &AddImage(pictureGroup, "Thumbnail", {540, 860}, {620, 620}, nullptr);
  promotion.pictureCaption = &AddValueText(pictureGroup, "Caption", {540, 1290}, {840, 80}, "", 56, true, INK);

  Node& tipGroup = AddNode(panel, "Tip");
  promotion.tipGroup = &tipGroup;
  AddImage(tipGroup, "Logo", {540, 760}, {420, 420}, Art("logo"));
  promotion.tipLines[0] = &AddValueText(tipGroup, "Line1", {540, 1120}, {860, 70}, "", 48, true, INK);
  promotion.tipLines[1] = &AddValueText(tipGroup, "Line2", {540, 1200}, {860, 70}, "", 48, true, INK);

  // The bar of the time left, across the card's foot.
  AddPanel(panel, "TimeTrack", {540, 1420}, {740, 18}, CARD_INSET, 9);
  Node& bar = AddNode(panel, "TimeBarRoot", {540 - 370, 1420});
  promotion.timeBar = &AddPanel(bar, "TimeBar", {370, 0}, {740, 18}, MINT, 9);
  promotion.timeBarWidth = 740;
  promotion.timeBarLeft = 0;

  PromotionPanel* p = &promotion;
  promotion.skipButton =
      &AddWideButton(panel, "SkipButton", 1660, "pill_indigo", "close", "SKIP", [p] { p->UI_Promotion_Skip(); }, INK);
  promotion.skipButton->node().SetActive(false);
  panel.SetActive(false);
  return root;
}

}  // namespace mavrel::ui
