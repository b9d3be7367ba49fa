// The layout of the time cards' counters of the menus and of the loot-box scene, and what every
// card shares with the game screen's buttons: its picture, its node's name and its count badge.
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "ui/kit/GUIResourcesContainer.h"
#include "ui/kit/MenuTimeCards.h"
#include "ui/kit/UiKit.h"

namespace mavrel::ui {

using engine::Node;
using engine::Vec2;
using progress::TimeCardSize;
using namespace kit;

std::shared_ptr<const engine::Sprite> TimeCardArt(TimeCardSize size) {
  switch (size) {
    case TimeCardSize::MEDIUM: return engine::Resources::LoadSprite(GUIResourcesContainer::PLUS10);
    case TimeCardSize::LARGE: return engine::Resources::LoadSprite(GUIResourcesContainer::PLUS15);
    default: return engine::Resources::LoadSprite(GUIResourcesContainer::PLUS5);
  }
}

const char* TimeCardNodeName(TimeCardSize size) {
  switch (size) {
    case TimeCardSize::MEDIUM: return "Plus10";
    case TimeCardSize::LARGE: return "Plus15";
    default: return "Plus5";
  }
}

void AddTimeCardBadge(Node& card, float width, engine::UiImage*& badge, engine::UiText*& number) {
  const float side = width * 0.46f;
  const float height = width * TIME_CARD_ASPECT;
  badge = &AddImage(card, "CountBadge", {width * 0.42f, -height * 0.44f}, {side, side}, Art("Badges/count"));
  number = &AddValueText(badge->node(), "Count", {0, 0}, {side * 0.7f, side * 0.52f}, "0", side * 0.46f, true, INK_DARK);
}

namespace {

MenuTimeCardController& AddMenuCounter(Node& parent, TimeCardSize size, Vec2 at, float width) {
  Node& n = AddNode(parent, TimeCardNodeName(size), at);
  auto& c = n.AddComponent<MenuTimeCardController>();
  c.size = size;
  const Vec2 card{width, width * TIME_CARD_ASPECT};
  c.container = &AddImage(n, "Card", {0, 0}, card, TimeCardArt(size));
  c.flashImage = &AddPanel(n, "Flash", {0, -card.y * 0.02f}, {card.x * 0.9f, card.y * 0.9f}, {1, 1, 1, 0}, width * 0.14f);
  AddTimeCardBadge(n, width, c.amountContainer, c.cardCountText);
  return c;
}

}  // namespace

MenuTimeCardsController& AddMenuTimeCards(Node& parent, Vec2 at, float cardWidth, float spacing) {
  Node& n = AddNode(parent, "TimeCards", at);
  auto& cards = n.AddComponent<MenuTimeCardsController>();
  const float step = cardWidth + spacing;
  cards.smallTimeCards = &AddMenuCounter(n, TimeCardSize::SMALL, {-step, 0}, cardWidth);
  cards.mediumTimeCards = &AddMenuCounter(n, TimeCardSize::MEDIUM, {0, 0}, cardWidth);
  cards.largeTimecards = &AddMenuCounter(n, TimeCardSize::LARGE, {step, 0}, cardWidth);
  return cards;
}

}  // namespace mavrel::ui
