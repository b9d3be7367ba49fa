// The loot-box scene's layout: the three card counters at the top, the box in the middle with its
// show, the boxes left below it, the hints at the foot, and the pool of flying cards.
#include <memory>
#include <string>

#include "engine/Animation.h"
#include "engine/OpacityGroup.h"
#include "ui/loot/AnimatedTimeCardPoolBehaviour.h"
#include "ui/kit/GUIResourcesContainer.h"
#include "ui/loot/LootBoxContentController.h"
#include "ui/loot/LootBoxOpenScene2.h"
#include "ui/loot/LootCardMoveController.h"
#include "ui/loot/LootSceneTimeCardsBehaviour.h"
#include "ui/kit/MenuTimeCards.h"
#include "ui/kit/ScenePanel.h"
#include "ui/loot/LootBuilders.h"
#include "util/Easing.h"

namespace mavrel::ui {

using engine::AnimationClip;
using engine::Node;
using engine::Vec2;
using progress::LootBoxType;
using namespace kit;

namespace {

constexpr Vec2 BOX_AT{540, 1070};
constexpr float BOX_SIDE = 440;
constexpr float COUNTERS_Y = 300;
constexpr float BOXES_LEFT_Y = 1560;
constexpr float HINT_Y = 1790;
// Above the screen's top edge, where a box waits before it drops.
constexpr float DROP_FROM = -1300;

// One "boxes left" badge: a small box of the kind and the number of them.
BoxCountController& AddBoxCount(Node& parent, const char* name, float x, LootBoxType type) {
  Node& n = AddNode(parent, name, {x, 0});
  auto& c = n.AddComponent<BoxCountController>();
  const BoxSprites& art = GUIResourcesContainer::Instance().GetBoxSprites(type);
  // A picture, not a plain colour: the counter shows its graphics in opaque white.
  c.background = &AddImage(n, "Background", {0, 0}, {240, 140}, Art("Buttons/pill_indigo"));
  c.bottom = &AddImage(n, "Bottom", {-42, -4}, {120, 120}, art.bottom);
  c.top = &AddImage(n, "Lid", {-42, -4}, {120, 120}, art.lid);
  c.count = &AddValueText(n, "Count", {58, 0}, {90, 80}, "0", 64, true, INK);
  return c;
}

// A hint with a resting state and a playing one that takes its group from `from` to `to`, and
// then, when `blinkAfter`, blinks.
engine::Animator& AddHint(Node& root, const char* name, const char* text, float from, float to, bool blinkAfter) {
  Node& n = AddNode(root, name, {540, HINT_Y});
  auto& group = AddGroup(n, from);
  AddText(n, "Text", {0, 0}, {900, 70}, text, LABEL_SIZE, true, INK);
  auto& anim = n.AddComponent<engine::Animator>();
  engine::OpacityGroup* g = &group;
  auto alpha = [g](float v) { g->alpha = v; };
  anim.AddState(AnimationClip{LootBoxContentController::HINT_REST_STATE, 0, false, "", {Track(alpha, {{0, from}})}, {}});
  anim.AddState(AnimationClip{LootBoxContentController::HINT_PLAY_STATE, 0.4f, false, blinkAfter ? "Blink" : "",
                              {Track(alpha, {{0, from}, {0.4f, to}})}, {}});
  if (blinkAfter)
    anim.AddState(AnimationClip{"Blink", 1.6f, true, "", {Track(alpha, {{0, 1}, {0.8f, 0.35f}, {1.6f, 1}}, EaseInCubic)}, {}});
  return anim;
}

// The card that flies: a face of the card's picture that the animation spins and grows.
std::shared_ptr<const engine::Prefab> FlyingCardPrefab() {
  auto prefab = std::make_shared<engine::Prefab>();
  prefab->name = "FlyingTimeCard";
  prefab->build = [](Node& n) {
    auto& anim = n.AddComponent<engine::Animator>();
    Node& face = AddNode(n, "Face");
    auto& faceController = face.AddComponent<LootTimeCardController>();
    faceController.timeCard = &AddImage(face, "Card", {0, 0}, {150, 206}, nullptr);
    face.transform().localScale = {0, 0, 1};
    auto& mover = n.AddComponent<LootCardMoveController>();
    mover.timeCardAnimator = &anim;
    mover.card = &faceController;

    Node* f = &face;
    engine::Animator* a = &anim;
    auto turn = [f, a](float v) { f->transform().localRotation = a->GetBool(LootCardMoveController::RIGHT_PARAMETER) ? v : -v; };
    auto grow = [f](float v) { f->transform().localScale = {v, v, 1}; };
    const int growLayer = anim.AddLayer("Grow");
    using C = LootCardMoveController;
    anim.AddState(AnimationClip{C::IDLE_STATE, 0, false, "", {Track(turn, {{0, 0}})}, {}});
    anim.AddState(AnimationClip{C::IDLE_STATE, 0, false, "", {Track(grow, {{0, 0}})}, {}}, growLayer);
    LootCardMoveController* m = &mover;
    anim.AddState(C::ROTATE_CARD_CLIP, AnimationClip{C::ROTATE_CARD_CLIP, 0.7f, false, "",
                                                     {Track(turn, {{0, 0}, {0.7f, 360}}, EaseOutCubic)},
                                                     {{0.7f, [m] { m->AddToLoot(); }}}});
    anim.AddState(C::ROTATE_CARD_CLIP,
                  AnimationClip{"GrowCard", 0.7f, false, "", {Track(grow, {{0, 0}, {0.35f, 1.2f}, {0.7f, 1}}, EaseOutCubic)}, {}},
                  growLayer);
    for (int layer : {0, growLayer})
      anim.AddTransition({C::IDLE_STATE, C::ROTATE_CARD_CLIP, "", {{C::PLAY_ANIMATION_PARAMETER, true}}, false}, layer);
  };
  return prefab;
}

// The box show of `c`, on `anim`: drop, land, shake, open, stay open; hide; on to the next box.
void AddBoxShow(engine::Animator& anim, LootBoxContentController& c, Node& body, Node& lid, engine::UiImage& lidImage,
                engine::UiImage& burst, Node& shadow, engine::OpacityGroup& fade) {
  Node* b = &body;
  Node* l = &lid;
  Node* s = &shadow;
  engine::UiImage* li = &lidImage;
  engine::UiImage* bu = &burst;
  engine::OpacityGroup* g = &fade;
  auto bodyY = [b](float v) { b->transform().localPosition.y = v; };
  auto squash = [b](float v) { b->transform().localScale = {1 + v, 1 - v, 1}; };
  auto lidY = [l](float v) { l->transform().localPosition.y = v; };
  auto lidTurn = [l](float v) { l->transform().localRotation = v; };
  auto lidAlpha = [li](float v) { li->color.a = v; };
  auto burstAlpha = [bu](float v) { bu->color.a = v; };
  auto burstScale = [bu](float v) { bu->node().transform().localScale = {v, v, 1}; };
  auto shadowScale = [s](float v) { s->transform().localScale = {v, v, 1}; };
  auto alpha = [g](float v) { g->alpha = v; };
  LootBoxContentController* p = &c;
  using L = LootBoxContentController;

  anim.AddState(AnimationClip{L::IDLE_STATE, 0, false, "",
                              {Track(bodyY, {{0, DROP_FROM}}), Track(squash, {{0, 0}}), Track(lidY, {{0, 0}}),
                               Track(lidTurn, {{0, 0}}), Track(lidAlpha, {{0, 1}}), Track(burstAlpha, {{0, 0}}),
                               Track(shadowScale, {{0, 0}}), Track(alpha, {{0, 1}})},
                              {}});
  anim.AddState(AnimationClip{
      L::DISPLAY_STATE, 2.6f, false, "BoxOpen",
      {Track(bodyY, {{0, DROP_FROM}, {0.5f, 0}}, util::Easing::Quadratic::In),
       Track(squash, {{0, 0}, {0.5f, 0}, {0.56f, 0.13f}, {0.68f, -0.05f}, {0.8f, 0}, {0.9f, 0}, {1.0f, 0.03f},
                      {1.15f, 0}, {1.25f, 0.03f}, {1.4f, 0}}),
       Track(shadowScale, {{0, 0.15f}, {0.5f, 1}, {0.56f, 1.1f}, {0.8f, 1}}),
       Track(lidY, {{0, 0}, {0.9f, 0}, {0.98f, -14}, {1.06f, 0}, {1.15f, -18}, {1.24f, 0}, {1.5f, 0}, {1.78f, -230}},
             EaseOutCubic),
       Track(lidTurn, {{0, 0}, {0.9f, 0}, {1.0f, -7}, {1.1f, 6}, {1.2f, -5}, {1.3f, 4}, {1.4f, 0}, {1.5f, 0}, {1.78f, -26}}),
       Track(lidAlpha, {{0, 1}, {1.78f, 1}, {2.1f, 0}}), Track(burstAlpha, {{0, 0}, {1.5f, 0}, {1.7f, 1}, {2.6f, 0.8f}}),
       Track(burstScale, {{0, 0.6f}, {1.5f, 0.6f}, {1.9f, 1}}, EaseOutCubic), Track(alpha, {{0, 1}})},
      {{0, [p] { p->Anim_PlayBoxDrop(); }},
       {0.5f, [p] { p->Anim_PlayBoxHitGround(); }},
       {0.9f, [p] { p->Anim_PlayLidShake(); }},
       {1.15f, [p] { p->Anim_PlayLidShake(); }},
       {1.5f, [p] { p->Anim_OpeningParticles(); }},
       {1.6f, [p] { p->DisplayContent(); }},
       {2.5f, [p] { p->Anim_EndParticleEngine(); }}}});
  anim.AddState(AnimationClip{"BoxOpen", 2.4f, true, "",
                              {Track(bodyY, {{0, 0}, {1.2f, -8}, {2.4f, 0}}, util::Easing::Sinusoidal::InOut),
                               Track(burstAlpha, {{0, 0.8f}, {1.2f, 0.65f}, {2.4f, 0.8f}}), Track(lidAlpha, {{0, 0}}),
                               Track(squash, {{0, 0}})},
                              {}});
  anim.AddState(AnimationClip{L::HIDE_STATE, 0.45f, false, "",
                              {Track(bodyY, {{0, 0}, {0.45f, 90}}, EaseInCubic), Track(alpha, {{0, 1}, {0.45f, 0}}),
                               Track(burstAlpha, {{0, 0.8f}, {0.3f, 0}}), Track(shadowScale, {{0, 1}, {0.45f, 0.3f}})},
                              {}});
  anim.AddState(AnimationClip{"NextLootBox", 0.15f, false, "", {Track(alpha, {{0, 0}})},
                              {{0.15f, [p] { p->OpenLootBox(); }}}});
  anim.AddTransition({"", L::HIDE_STATE, L::END_TRIGGER, {}, false});
  anim.AddTransition({L::HIDE_STATE, "NextLootBox", "", {{L::PLAY_PARAMETER, true}}, true});
  anim.AddTransition({L::HIDE_STATE, L::IDLE_STATE, "", {{L::PLAY_PARAMETER, false}}, true});
}

}  // namespace

engine::Node& BuildLootBoxOpenScene(engine::Node& parent) {
  EnsureGuiResources(parent);
  auto& scene = AddScenePanel<LootBoxOpenScene2>(parent, "LootBoxOpenScene2");
  Node& root = scene.node();
  auto& c = root.AddComponent<LootBoxContentController>();

  // The box, in the middle.
  Node& boxRoot = AddNode(root, "Box", BOX_AT);
  Node& shadow = AddNode(boxRoot, "ShadowRoot", {0, BOX_SIDE * 0.44f});
  AddImage(shadow, "Shadow", {0, 0}, {470, 118}, Art("Shadows/ellipse"));
  auto& burst = AddImage(boxRoot, "Burst", {0, -60}, {1000, 1000}, Art("Effects/burst"), {1, 1, 1, 0});
  Node& body = AddNode(boxRoot, "Body");
  auto& fade = AddGroup(body);
  c.bottom = &AddImage(body, "Bottom", {0, 0}, {BOX_SIDE, BOX_SIDE}, nullptr);
  Node& lid = AddNode(body, "LidRoot");
  c.top = &AddImage(lid, "Lid", {0, 0}, {BOX_SIDE, BOX_SIDE}, nullptr);
  Node& sparkleNode = AddNode(boxRoot, "OpeningSparkle", {0, -120});
  auto& sparkles = sparkleNode.AddComponent<engine::UiSparkles>();
  sparkles.size = {640, 420};
  sparkles.count = 20;
  sparkles.sprite = Art("Effects/star");
  sparkleNode.SetActive(false);
  c.particleSystemContainer = &sparkleNode;
  c.particles = &sparkles;
  auto& show = boxRoot.AddComponent<engine::Animator>();
  AddBoxShow(show, c, body, lid, *c.top, burst, shadow, fade);
  c.giveLootAnimation = &show;
  c.SetImage(LootBoxType::CHEAP);

  // The boxes left of each kind.
  Node& left = AddNode(root, "BoxesLeft", {540, BOXES_LEFT_Y});
  c.woodBoxCountController = &AddBoxCount(left, "WoodBoxes", -270, LootBoxType::CHEAP);
  c.silverBoxCountController = &AddBoxCount(left, "SilverBoxes", 0, LootBoxType::NORMAL);
  c.goldBoxCountController = &AddBoxCount(left, "GoldBoxes", 270, LootBoxType::EXPENSIVE);

  // The flying cards start in the box; they are drawn over it and under the counters they land on.
  Node& cards = AddNode(root, "FlyingCards", {BOX_AT.x, BOX_AT.y - 150});
  cards.AddComponent<AnimatedTimeCardPoolBehaviour>().tile = FlyingCardPrefab();

  AddText(root, "Title", {540, 110}, {900, 70}, "TIME CARDS", LABEL_SIZE, true, INK_MUTED);
  MenuTimeCardsController& counters = AddMenuTimeCards(root, {540, COUNTERS_Y}, 150, 80);
  c.totalTimeCardController = &counters;
  auto& targets = root.AddComponent<LootSceneTimeCardsBehaviour>();
  targets.plus5 = counters.smallTimeCards;
  targets.plus10 = counters.mediumTimeCards;
  targets.plus15 = counters.largeTimecards;

  c.hideSpeedUp = &AddHint(root, "SpeedUpHint", "HOLD TO SPEED UP", 1, 0, false);
  c.displayContinue = &AddHint(root, "ContinueHint", "TOUCH TO CONTINUE", 0, 1, true);

  // The whole screen takes the finger: held, the show speeds up; tapped, it slows or leaves.
  auto& screen = AddButton(root, "ScreenButton", {540, 960}, {1080, 1920}, nullptr, [p = &c] {
    p->UI_LootBoxScene_OnScreenClick();
  });
  screen.pressedScale = 1;
  c.screen = &screen;
  return root;
}

}  // namespace mavrel::ui
