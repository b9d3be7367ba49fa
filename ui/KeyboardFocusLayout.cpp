// The keyboard's focus ring, drawn over every scene, and what the arrows do there: on the three
// menus with a carousel (modes, sequences, move challenges) left and right turn the carousel
// wherever the focus is, and the focus goes to the middle card's play button.
#include "audio/SoundManager.h"
#include "engine/ui/UiFocus.h"
#include "ui/kit/ConfirmDialog.h"
#include "ui/hud/GameRootScene.h"
#include "ui/menus/LevelSelectScene.h"
#include "ui/menus/ModeSelectScene.h"
#include "ui/menus/ModeSelection.h"
#include "ui/menus/MoveChallengeSelectScene.h"
#include "ui/menus/MoveChallengeSelection.h"
#include "ui/SceneBuilders.h"
#include "ui/kit/Scenes.h"
#include "ui/menus/SequenceCardController.h"
#include "ui/menus/SequenceSelection.h"

namespace mavrel::ui {

namespace {

bool DialogOpen() {
  const ConfirmDialog* dialog = ConfirmDialog::Current();
  return dialog && dialog->IsOpen();
}

bool TurnCarousel(engine::Key key) {
  if (key != engine::Key::Left && key != engine::Key::Right) return false;
  if (DialogOpen()) return false;  // the question's buttons take the arrows
  const bool next = key == engine::Key::Right;
  const SceneClass shown = Scenes::LastShownScene();
  if (shown == SceneClassOf<LevelSelectScene>()) {
    if (next) SequenceSelection::SetToNext();
    else SequenceSelection::SetToPrevious();
  } else if (shown == SceneClassOf<ModeSelectScene>()) {
    if (next) ModeSelection::SetToNext();
    else ModeSelection::SetToPrevious();
  } else if (shown == SceneClassOf<MoveChallengeSelectScene>()) {
    // As a drag does, the turn shows every card's statistics face.
    MoveChallengeSelection::ResetCards();
    if (next) MoveChallengeSelection::SetToNext();
    else MoveChallengeSelection::SetToPrevious();
  } else {
    return false;
  }
  audio::SoundManager::PlayLevelSelectWooshToPosition();
  return true;
}

engine::Button* ButtonUnder(engine::Node* card, const char* name) {
  engine::Node* n = card ? card->FindDeep(name) : nullptr;
  return n ? n->GetComponent<engine::Button>() : nullptr;
}

// The card nearest to the middle of a row of fixed cards.
engine::Node* MiddleCard(const CarouselMotion& motion, const std::vector<engine::Node*>& cards) {
  const int n = CarouselMotion::GetClosestCardPosition(motion.currentPosition).sequenceNumber;
  return n >= 1 && n <= static_cast<int>(cards.size()) ? cards[static_cast<size_t>(n - 1)] : nullptr;
}

// The middle card's button that plays it (the challenge cards' statistics face turns them over).
engine::Button* MiddleCardButton() {
  if (DialogOpen()) return nullptr;
  const SceneClass shown = Scenes::LastShownScene();
  if (shown == SceneClassOf<ModeSelectScene>()) return ButtonUnder(MiddleCard(ModeSelection::Motion(), ModeSelection::Cards()), "PlayButton");
  if (shown == SceneClassOf<MoveChallengeSelectScene>())
    return ButtonUnder(MiddleCard(MoveChallengeSelection::Motion(), MoveChallengeSelection::Cards()), "StatsButton");
  if (shown == SceneClassOf<LevelSelectScene>() && !SequenceSelection::Cards().empty())
    if (auto* card = dynamic_cast<SequenceCardController*>(SequenceSelection::Cards().front()))
      return ButtonUnder(&card->node(), "PlayButton");
  return nullptr;
}

}  // namespace

engine::Node& BuildKeyboardFocus(engine::Node& parent) {
  engine::Node& n = kit::AddNode(parent, "KeyboardFocus");
  n.AddComponent<engine::Canvas>();
  auto& focus = n.AddComponent<engine::UiFocus>();
  focus.ringColor = kit::AMBER;
  // On the board the arrows move its cursor instead.
  focus.arrowsMoveFocus = [] { return Scenes::LastShownScene() != SceneClassOf<GameRootScene>(); };
  focus.arrowBeforeButtons = TurnCarousel;
  focus.preferredFocus = MiddleCardButton;
  return n;
}

}  // namespace mavrel::ui
