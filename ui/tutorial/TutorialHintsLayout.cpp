// The tutorial's hints on the game screen: a finger for each scripted drag, the pointer and captions
// that teach the show-correct-order button and the time cards, and the two veils that leave only
// those uncovered. Their clips are what the tutorial mode plays.
#include <string>

#include "core/TimeCardSize.h"
#include "engine/Animation.h"
#include "engine/OpacityGroup.h"
#include "game/TutorialAnimationController.h"
#include "game/TutorialGameMode.h"
#include "ui/tutorial/FingerTutorialController.h"
#include "ui/hud/GameHud.h"
#include "ui/tutorial/TutorialHints.h"
#include "ui/hud/TimeCardButtonsController.h"
#include "ui/tutorial/TutorialVeil.h"
#include "ui/kit/UiKit.h"

namespace mavrel::ui {

using engine::Node;
using engine::Vec2;
using game::TutorialAnimationController;
using game::TutorialGameMode;
using namespace kit;

namespace {

// The hand picture (200 x 240 art, its fingertip at 80, 12) drawn at this size, and where its centre
// stands from the fingertip.
constexpr Vec2 HAND_SIZE{150, 180};
constexpr Vec2 HAND_FROM_TIP{HAND_SIZE.x * (0.5f - 80.0f / 200), HAND_SIZE.y * (0.5f - 12.0f / 240)};
constexpr float DRAG_SECONDS = 2.2f;
constexpr engine::Color VEIL = Color::Hex(0x0b0d26, 0.8f);
constexpr int VEIL_PIECES = 24;
constexpr int VEIL_HOLES = 2;
// The captions of the fourth stage: under the board's top edge, and above the time cards.
constexpr Vec2 HOLD_CAPTION_AT{540, 640};
constexpr Vec2 CARDS_CAPTION_AT{540, 1455};
// The clock's hole: as wide as its number needs, not as its label's box.
constexpr float CLOCK_HOLE_WIDTH = 460;
constexpr Vec2 CAPTION_SIZE{940, 220};
constexpr float CAPTION_FONT = 58;

float SmoothStep(float k) { return k * k * (3 - 2 * k); }

// A hint's node: its group (the clip fades it) and its animator.
struct HintParts {
  Node* node;
  engine::OpacityGroup* group;
  engine::Animator* animator;
};

HintParts AddHint(Node& layer, std::string name) {
  Node& n = AddNode(layer, std::move(name));
  HintParts parts{&n, &AddGroup(n, 0), &n.AddComponent<engine::Animator>()};
  // A hint never catches a press: the player presses what it points at.
  parts.group->blocksRaycasts = false;
  return parts;
}

// The hand, its node at the fingertip.
Node& AddHand(Node& hint) {
  Node& hand = AddNode(hint, "Hand");
  AddImage(hand, "Picture", HAND_FROM_TIP, HAND_SIZE, Art("Tutorial/hand"));
  return hand;
}

FingerTutorialController& AddFinger(HintParts& hint, FingerTutorialController::Gesture gesture, const char* clip) {
  auto& finger = hint.node->AddComponent<FingerTutorialController>();
  finger.gesture = gesture;
  finger.animator = hint.animator;
  finger.clip = clip;
  return finger;
}

// A scripted drag: the finger lands on the part, presses, slides the move's tiles over the track to
// the ring, lifts and fades; it ends hidden.
FingerTutorialController& AddDragFinger(Node& layer, const char* name, const char* clip) {
  HintParts hint = AddHint(layer, name);
  auto& finger = AddFinger(hint, FingerTutorialController::Gesture::Drag, clip);
  finger.track = &AddPanel(*hint.node, "Track", {0, 0}, {10, 10}, INK.WithAlpha(0.16f), 22);
  Node& ring = AddNode(*hint.node, "Ring");
  AddImage(ring, "Picture", {0, 0}, {170, 170}, Art("Tutorial/ring"));
  finger.ring = &ring;
  finger.hand = &AddHand(*hint.node);

  FingerTutorialController* f = &finger;
  engine::OpacityGroup* g = hint.group;
  engine::AnimationClip c{clip, DRAG_SECONDS, false, "", {}, {}};
  c.tracks.push_back(Track([g](float a) { g->alpha = a; }, {{0, 0}, {0.25f, 1}, {1.75f, 1}, {2.05f, 0}}));
  c.tracks.push_back(Track([f](float k) { f->SetProgress(k); }, {{0, 0}, {0.5f, 0}, {1.45f, 1}, {DRAG_SECONDS, 1}},
                           SmoothStep));
  c.tracks.push_back(Track([f](float s) { f->SetPress(s); },
                           {{0, 1}, {0.32f, 1}, {0.46f, 0.82f}, {1.5f, 0.82f}, {1.65f, 1}, {DRAG_SECONDS, 1}}));
  c.events.push_back({0, [f] { f->Place(); }});
  c.events.push_back({DRAG_SECONDS, [f] { f->AnimationEnded(); }});
  hint.animator->AddState(std::move(c));
  return finger;
}

void AddDragHint(Node& layer, engine::Animator*& field, const char* name, const char* clip,
                 const game::TutorialStep& step) {
  FingerTutorialController& finger = AddDragFinger(layer, name, clip);
  if (auto move = step.TaughtMove()) finger.move = *move;
  field = finger.animator;
}

// A pointer that rises onto its button and presses it: held down (`hold`), or tapped once; it stays
// until the clip is run backwards.
void AddPressHint(Node& layer, engine::Animator*& field, const char* name, const char* clip,
                  FingerTutorialController::Gesture gesture, std::function<engine::UiElement*()> target) {
  HintParts hint = AddHint(layer, name);
  auto& finger = AddFinger(hint, gesture, clip);
  finger.target = std::move(target);
  Node& ring = AddNode(*hint.node, "Ring");
  AddImage(ring, "Picture", {0, 0}, {200, 200}, Art("Tutorial/ring"));
  finger.ring = &ring;
  finger.hand = &AddHand(*hint.node);

  FingerTutorialController* f = &finger;
  engine::OpacityGroup* g = hint.group;
  Node* n = hint.node;
  const bool hold = gesture == FingerTutorialController::Gesture::Hold;
  const float seconds = hold ? 1.0f : 1.2f;
  engine::AnimationClip c{clip, seconds, false, "", {}, {}};
  c.tracks.push_back(Track([g](float a) { g->alpha = a; }, {{0, 0}, {0.3f, 1}}));
  c.tracks.push_back(Track([n](float dy) { n->transform().localPosition.y = dy; }, {{0, 70}, {0.35f, 0}}, EaseOutCubic));
  if (hold) c.tracks.push_back(Track([f](float s) { f->SetPress(s); }, {{0, 1}, {0.55f, 1}, {0.75f, 0.8f}}));
  else c.tracks.push_back(Track([f](float s) { f->SetPress(s); }, {{0, 1}, {0.6f, 1}, {0.75f, 0.8f}, {0.95f, 1}}));
  c.events.push_back({0, [f] { f->Place(); }});
  c.events.push_back({seconds, [f] { f->AnimationEnded(); }});
  hint.animator->AddState(std::move(c));
  field = hint.animator;
}

// A caption that rises into place; it stays until the clip is run backwards.
HintParts AddCaptionHint(Node& layer, engine::Animator*& field, const char* name, const char* clip, const char* text) {
  HintParts hint = AddHint(layer, name);
  AddPanel(*hint.node, "Backdrop", HOLD_CAPTION_AT, {CAPTION_SIZE.x + 40, CAPTION_SIZE.y + 20}, INDIGO_DEEP.WithAlpha(0.6f), 40);
  AddWrappedText(*hint.node, "Caption", HOLD_CAPTION_AT, CAPTION_SIZE, text, CAPTION_FONT, true, INK);
  engine::OpacityGroup* g = hint.group;
  Node* n = hint.node;
  engine::AnimationClip c{clip, 0.4f, false, "", {}, {}};
  c.tracks.push_back(Track([g](float a) { g->alpha = a; }, {{0, 0}, {0.4f, 1}}));
  c.tracks.push_back(Track([n](float dy) { n->transform().localPosition.y = dy; }, {{0, 40}, {0.4f, 0}}, EaseOutCubic));
  hint.animator->AddState(std::move(c));
  field = hint.animator;
  return hint;
}

// The union of the rectangles of the named elements under `root`.
engine::Rect Around(Node& root, std::initializer_list<const char*> names) {
  bool any = false;
  engine::Rect u;
  for (const char* name : names) {
    Node* n = root.FindDeep(name);
    auto* e = n ? n->GetComponent<engine::UiElement>() : nullptr;
    if (!e) continue;
    const engine::Rect r = e->CanvasRect();
    if (!any) {
      u = r;
      any = true;
      continue;
    }
    const float x0 = std::min(u.x, r.x), y0 = std::min(u.y, r.y);
    const float x1 = std::max(u.x + u.w, r.x + r.w), y1 = std::max(u.y + u.h, r.y + r.h);
    u = {x0, y0, x1 - x0, y1 - y0};
  }
  return u;
}

TutorialVeil& AddVeil(Node& layer, const char* name) {
  Node& n = AddNode(layer, name);
  auto& veil = n.AddComponent<TutorialVeil>();
  for (int i = 0; i < VEIL_PIECES; ++i) {
    auto& piece = AddPanel(n, "Piece" + std::to_string(i + 1), {0, 0}, {10, 10}, VEIL, 0);
    piece.raycastTarget = true;  // what the veil covers cannot be pressed
    veil.panels.push_back(&piece);
  }
  for (int i = 0; i < 4 * VEIL_HOLES; ++i)
    veil.frames.push_back(&AddPanel(n, "Frame" + std::to_string(i + 1), {0, 0}, {10, 10}, AMBER.WithAlpha(0.9f), 0));
  n.SetActive(false);
  return veil;
}

engine::UiElement* CardButton(progress::TimeCardSize size) {
  if (!TimeCardButtonsController::IsInstantiated()) return nullptr;
  GameTimeCardController* card = TimeCardButtonsController::Instance().Button(size);
  return card ? card->clickable : nullptr;
}

}  // namespace

FingerTutorialController& BuildDragFinger(Node& layer, const char* name, const char* clip) {
  return AddDragFinger(layer, name, clip);
}

TutorialAnimationController& BuildTutorialHints(Node& hud, input::BaseListener* drags) {
  Node& holder = AddNode(hud, "TutorialHints");
  auto& hints = holder.AddComponent<TutorialAnimationController>();
  hints.moveController = drags;
  Node& layer = AddNode(holder, "Tutorial");
  hints.touchDetectorFiller = &layer;

  // The veils: the first leaves the show-correct-order button, the second the clock and the cards.
  Node* h = &hud;
  TutorialVeil& holdVeil = AddVeil(layer, "HoldVeil");
  holdVeil.holes = [h] {
    Node* correctOrder = h->FindDeep("CorrectOrder");
    return std::vector<engine::Rect>{correctOrder ? Around(*correctOrder, {"CorrectOrderButton", "Caption"})
                                                  : engine::Rect{}};
  };
  hints.tutorial4_1Filler = &holdVeil.node();
  TutorialVeil& cardsVeil = AddVeil(layer, "TimeCardsVeil");
  cardsVeil.holes = [h] {
    engine::Rect clock = Around(*h, {"TimeLeftLabel", "TimeLeftText"});
    clock = {clock.x + (clock.w - CLOCK_HOLE_WIDTH) / 2, clock.y, CLOCK_HOLE_WIDTH, clock.h};
    return std::vector<engine::Rect>{clock,
                                     Around(*h, {"TimeCardButtonPlus5", "TimeCardButtonPlus10", "TimeCardButtonPlus15"})};
  };
  AddPanel(cardsVeil.node(), "Backdrop", CARDS_CAPTION_AT, {CAPTION_SIZE.x + 40, CAPTION_SIZE.y + 20},
           INDIGO_DEEP.WithAlpha(0.6f), 40);
  AddWrappedText(cardsVeil.node(), "Caption", CARDS_CAPTION_AT, CAPTION_SIZE, "TAP THE TIME CARDS TO ADD TIME", CAPTION_FONT,
                 true, INK);
  hints.tutorial4_3Filler = &cardsVeil.node();

  // The scripted drags of the first three stages, each showing its step's move.
  const TutorialGameMode script;
  AddDragHint(layer, hints.tutorial1_1Animation, "Hint1", TutorialGameMode::TUTORIAL1_CLIP, *script.state1.steps[0]);
  AddDragHint(layer, hints.tutorial2_1Animation, "Hint2_1", TutorialGameMode::TUTORIAL2_1_CLIP, *script.state2.steps[0]);
  AddDragHint(layer, hints.tutorial2_2Animation, "Hint2_2", TutorialGameMode::TUTORIAL2_2_CLIP, *script.state2.steps[1]);
  AddDragHint(layer, hints.tutorial3_1Animation, "Hint3_1", TutorialGameMode::TUTORIAL3_1_CLIP, *script.state3.steps[0]);
  AddDragHint(layer, hints.tutorial3_2Animation, "Hint3_2", TutorialGameMode::TUTORIAL3_2_CLIP, *script.state3.steps[1]);
  AddDragHint(layer, hints.tutorial3_3Animation, "Hint3_3", TutorialGameMode::TUTORIAL3_3_CLIP, *script.state3.steps[2]);
  AddDragHint(layer, hints.tutorial3_4Animation, "Hint3_4", TutorialGameMode::TUTORIAL3_4_CLIP, *script.state3.steps[3]);

  // The fourth stage: hold the thumbnail, let go, then the three cards in turn.
  auto correctOrder = [h]() -> engine::UiElement* {
    Node* n = h->FindDeep("CorrectOrderButton");
    return n ? n->GetComponent<engine::UiElement>() : nullptr;
  };
  AddPressHint(layer, hints.holdCorrectAnswerPointer, "HoldPointer", TutorialGameMode::HOLD_POINTER_CLIP,
               FingerTutorialController::Gesture::Hold, correctOrder);
  AddCaptionHint(layer, hints.holdCorrectAnswerText, "HoldText", TutorialGameMode::HOLD_TEXT_CLIP,
                 "HOLD THE PICTURE TO SEE IT SOLVED");
  HintParts release = AddCaptionHint(layer, hints.releaseCorrectAnswerText, "ReleaseText",
                                     TutorialGameMode::RELEASE_TEXT_CLIP, "NOW LET GO");
  auto& letGo = AddFinger(release, FingerTutorialController::Gesture::Release, TutorialGameMode::RELEASE_TEXT_CLIP);
  letGo.target = correctOrder;
  using progress::TimeCardSize;
  AddPressHint(layer, hints.tutorial4_4Animation, "Plus5Pointer", TutorialGameMode::PLUS_5_CLIP,
               FingerTutorialController::Gesture::Tap, [] { return CardButton(TimeCardSize::SMALL); });
  AddPressHint(layer, hints.tutorial4_5Animation, "Plus10Pointer", TutorialGameMode::PLUS_5_CLIP,
               FingerTutorialController::Gesture::Tap, [] { return CardButton(TimeCardSize::MEDIUM); });
  AddPressHint(layer, hints.tutorial4_6Animation, "Plus15Pointer", TutorialGameMode::PLUS_5_CLIP,
               FingerTutorialController::Gesture::Tap, [] { return CardButton(TimeCardSize::LARGE); });

  // The seconds a card adds rise above the veil, where the player looks.
  if (Node* bonus = hud.Find("TimeBonus"); bonus && bonus->SiblingIndex() < holder.SiblingIndex())
    holder.SetSiblingIndex(bonus->SiblingIndex());
  layer.SetActive(false);
  return hints;
}

}  // namespace mavrel::ui
