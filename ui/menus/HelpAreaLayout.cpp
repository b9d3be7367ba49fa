// The help area's layout.
#include "ui/kit/GUIResourcesContainer.h"
#include "ui/menus/HelpArea.h"
#include "ui/menus/HelpTextController.h"
#include "ui/kit/UiKit.h"

namespace mavrel::ui {

using engine::Node;
using engine::Vec2;
using namespace kit;

namespace {
constexpr Vec2 AREA_SIZE{1000, 230};
}  // namespace

HelpTextController& AddHelpArea(Node& menu, Vec2 at) {
  Node& area = AddNode(menu, "HelpArea", at);
  AddGroup(area, 0);
  auto& help = area.AddComponent<HelpTextController>();
  AddPanel(area, "Backdrop", {0, 0}, AREA_SIZE, CARD_DARK.WithAlpha(0.72f), 40);
  help.helpTextHeader = &AddValueText(area, "Header", help.headerAt, {help.textWidth, 50}, "", SMALL_SIZE, true, AMBER);
  auto& text = AddWrappedValueText(area, "Text", help.textAt, {help.textWidth, 150}, "", SMALL_SIZE, true, INK);
  text.minScale = 0.8f;
  text.lineSpacing = 1.2f;
  help.helpText = &text;

  // The rating invitation's button, at the right of its texts.
  HelpTextController* h = &help;
  auto& rate = AddButton(area, "RateButton", {310, 0}, {320, 130}, Art("Buttons/pill_amber"), [h] { h->RateOnStore(); });
  AddImage(rate.node(), "Icon", {-116, -6}, {58, 58}, Art("Icons/star"), INK_DARK);
  AddText(rate.node(), "Caption", {36, -6}, {206, 70}, "RATE", LABEL_SIZE, true, INK_DARK);
  help.rateButton = &rate.node();

  // The share invitation is its button, across the whole area, with the gold box it gives.
  auto& share = AddButton(area, "ShareButton", {0, 0}, {960, 170}, Art("Buttons/pill_mint"), [h] { h->ShareToFacebook(); });
  Node& s = share.node();
  AddImage(s, "BoxBottom", {-380, -8}, {116, 116}, engine::Resources::LoadSprite(GUIResourcesContainer::GOLD_BOTTOM));
  AddImage(s, "BoxLid", {-380, -8}, {116, 116}, engine::Resources::LoadSprite(GUIResourcesContainer::GOLD_LID));
  AddWrappedText(s, "Caption", {5, -8}, {650, 140}, "SHARE MAVREL WITH A FRIEND AND GET A GOLD BOX", SMALL_SIZE, true,
                 INK_DARK);
  AddImage(s, "Icon", {390, -8}, {70, 70}, Art("Icons/share"), INK_DARK);
  help.shareButton = &s;

  rate.node().SetActive(false);
  s.SetActive(false);
  return help;
}

}  // namespace mavrel::ui
