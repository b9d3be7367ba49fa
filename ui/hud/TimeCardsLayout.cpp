// The layout of the three in-game time-card buttons with their flashes and the "+N" beside the clock.
#include <memory>
#include <string>

#include "engine/Animation.h"
#include "engine/OpacityGroup.h"
#include "ui/kit/GUIResourcesContainer.h"
#include "ui/hud/GameHud.h"
#include "ui/kit/MenuTimeCards.h"
#include "ui/kit/UiKit.h"
#include "ui/hud/TimeBonusPopup.h"
#include "ui/hud/TimeCardButtonsController.h"

namespace mavrel::ui {

using engine::Node;
using engine::Vec2;
using progress::TimeCardSize;
using namespace kit;

namespace {

// A clip on `animator` named FLASH_STATE of `seconds` made of the given tracks.
void AddFlash(engine::Animator& animator, float seconds, std::vector<engine::AnimationTrack> tracks) {
  engine::AnimationClip clip{GameTimeCardController::FLASH_STATE, seconds, false, "", std::move(tracks), {}};
  animator.AddState(std::move(clip));
}

}  // namespace

TimeCardButtonsController& BuildTimeCardButtons(Node& hud, Vec2 clockAt) {
  EnsureGuiResources(hud);
  Node& holder = AddNode(hud, "TimeCardButtons");
  auto& buttons = holder.AddComponent<TimeCardButtonsController>();
  Node& row = AddNode(holder, "Buttons", {540, 1738});
  buttons.timeCardButtons = &row;

  // The clock's flashes sit behind its number, one per card colour.
  Node& clockFlashes = AddNode(hud, "ClockFlashes", clockAt);
  clockFlashes.SetSiblingIndex(0);

  constexpr float WIDTH = 150;
  const TimeCardSize sizes[] = {TimeCardSize::SMALL, TimeCardSize::MEDIUM, TimeCardSize::LARGE};
  for (int i = 0; i < 3; ++i) {
    const TimeCardSize size = sizes[i];
    auto& button = AddButton(row, std::string("TimeCardButton") + TimeCardNodeName(size), {(i - 1) * 220.0f, 0},
                             {WIDTH + 30, WIDTH * TIME_CARD_ASPECT + 30}, nullptr, nullptr);
    Node& n = button.node();
    auto& c = n.AddComponent<GameTimeCardController>();
    button.onClick = [p = &c] { p->UI_GameScene_SpendCard(); };
    c.size = size;
    c.clickable = &button;
    c.group = &AddGroup(n);
    Node& card = AddNode(n, "Card");
    c.button = &AddImage(card, "Picture", {0, 0}, {WIDTH, WIDTH * TIME_CARD_ASPECT}, TimeCardArt(size));
    auto& flash = AddPanel(card, "Flash", {0, -3}, {WIDTH * 0.9f, WIDTH * TIME_CARD_ASPECT * 0.9f}, {1, 1, 1, 0}, 20);
    AddTimeCardBadge(card, WIDTH, c.amountContainer, c.timeCardCount);

    auto& cardFlash = card.AddComponent<engine::Animator>();
    Node* cardNode = &card;
    engine::UiImage* flashImage = &flash;
    AddFlash(cardFlash, 0.4f,
             {Track([cardNode](float s) { cardNode->transform().localScale = {s, s, 1}; },
                    {{0, 1}, {0.1f, 1.18f}, {0.4f, 1}}, EaseOutCubic),
              Track([flashImage](float a) { flashImage->color.a = a; }, {{0, 0}, {0.08f, 0.85f}, {0.4f, 0}})});
    c.cardFlash = &cardFlash;

    const engine::Color colour = TimeBonusPopup::ColourOf(size);
    auto& glow = AddImage(clockFlashes, std::string("Flash") + TimeCardNodeName(size), {0, 0}, {620, 620}, Art("Effects/burst"),
                          colour.WithAlpha(0));
    auto& clockFlash = glow.node().AddComponent<engine::Animator>();
    engine::UiImage* glowImage = &glow;
    Node* glowNode = &glow.node();
    AddFlash(clockFlash, 0.6f,
             {Track([glowImage](float a) { glowImage->color.a = a; }, {{0, 0}, {0.1f, 0.9f}, {0.6f, 0}}),
              Track([glowNode](float s) { glowNode->transform().localScale = {s, s, 1}; }, {{0, 0.6f}, {0.6f, 1.15f}},
                    EaseOutCubic)});
    c.timeBoxFlash = &clockFlash;
    (i == 0 ? buttons.plus5 : i == 1 ? buttons.plus10 : buttons.plus15) = &c;
  }

  // The "+N" rises from the right of the clock's number.
  Node& popup = AddNode(hud, "TimeBonus", {clockAt.x + 230, clockAt.y + 20});
  auto& bonus = popup.AddComponent<TimeBonusPopup>();
  auto prefab = std::make_shared<engine::Prefab>();
  prefab->name = "TimeBonusLabel";
  prefab->build = [](Node& label) {
    label.AddComponent<engine::OpacityGroup>();
    AddValueText(label, "Text", {0, 0}, {260, 120}, "+5", 96, true, MINT);
  };
  bonus.tile = prefab;
  return buttons;
}

}  // namespace mavrel::ui
