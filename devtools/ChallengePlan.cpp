#include "devtools/ChallengePlan.h"

#include <cmath>

#include "devtools/AutoplayBot.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/OpacityGroup.h"
#include "engine/Platform.h"
#include "progress/PuzzlePlayerStats.h"
#include "ui/menus/ModeSelection.h"
#include "ui/menus/MoveChallengeCardController.h"
#include "ui/menus/MoveChallengeSelection.h"

namespace mavrel::devtools {

using engine::Node;
using game::GameModeType;

namespace {

// Whether a card node stands in the middle of the screen with its carousel at rest.
bool Centred(const Node& card, const ui::CarouselMotion& motion) {
  return std::fabs(card.transform().Position().x - 540) < 60 && !motion.freeMoving &&
         motion.currentPosition == motion.GetTargetPosition();
}

// A drag across the carousel that brings the cards on the right (`forward`) or left into view.
void SwipeTowards(AutoplayBot& bot, bool forward) {
  bot.Drag(bot.CanvasToScreen({forward ? 800.0f : 280.0f, 1100}), bot.CanvasToScreen({forward ? 280.0f : 800.0f, 1100}),
           10);
}

}  // namespace

std::shared_ptr<ChallengePlan> ChallengePlan::FromName(std::string_view name) {
  if (name == "twenty") return std::make_shared<ChallengePlan>(GameModeType::TWENTYMOVE);
  if (name == "fifty") return std::make_shared<ChallengePlan>(GameModeType::FIFTYMOVE);
  if (name == "hundred") return std::make_shared<ChallengePlan>(GameModeType::ONEHUNDRED);
  return nullptr;
}

bool ChallengePlan::Act(AutoplayBot& bot, const std::string& scene, Node& node, bool& acted) {
  if (scene == "GameRootScene" || !Handles(scene)) return false;
  acted = Act(bot, scene, node);
  return true;
}

bool ChallengePlan::Passed() const {
  using progress::PuzzlePlayerStats;
  switch (type) {
    case GameModeType::FIFTYMOVE: return PuzzlePlayerStats::passed50Moves.IsActivated();
    case GameModeType::ONEHUNDRED: return PuzzlePlayerStats::passed100Moves.IsActivated();
    default: return PuzzlePlayerStats::passed20Moves.IsActivated();
  }
}

const char* ChallengePlan::CardName() const {
  switch (type) {
    case GameModeType::FIFTYMOVE: return "FiftyMovesCard";
    case GameModeType::ONEHUNDRED: return "OneHundredMovesCard";
    default: return "TwentyMovesCard";
  }
}

bool ChallengePlan::Handles(const std::string& scene) const {
  return scene == "ModeSelectScene" || scene == "MoveChallengeSelectScene" || scene == "LevelSelectScene";
}

bool ChallengePlan::Act(AutoplayBot& bot, const std::string& scene, Node& node) {
  if (Passed()) {
    engine::Log::Info("Autoplay: the " + std::string(GameModeTypeName(type)) + " challenge is passed");
    engine::Device::Quit(0);
    return true;
  }
  if (scene == "LevelSelectScene") {
    // Where a finished game may leave the player: back to the mode menu.
    if (bot.TapButton(node, "BackButton")) return true;
    bot.Waiting("the back button of the sequence menu");
    return false;
  }
  if (scene == "ModeSelectScene") {
    Node* card = node.FindDeep("MoveModeCard");
    if (!card) {
      bot.Waiting("the move-challenge card of the mode menu");
      return false;
    }
    if (!Centred(*card, ui::ModeSelection::Motion())) {
      if (ui::ModeSelection::Motion().currentPosition != ui::ModeSelection::Motion().GetTargetPosition()) {
        bot.Waiting("the mode carousel to come to rest");
        return false;
      }
      SwipeTowards(bot, card->transform().Position().x > 540);
      bot.Waiting("the move-challenge card to come to the middle");
      return true;
    }
    if (bot.TapButton(*card, "PlayButton")) return true;
    bot.Waiting("the play button of the move-challenge card");
    return false;
  }
  return ChooseChallenge(bot, node);
}

bool ChallengePlan::ChooseChallenge(AutoplayBot& bot, Node& menu) {
  Node* cardNode = menu.FindDeep(CardName());
  auto* card = cardNode ? cardNode->GetComponent<ui::MoveChallengeCardController>() : nullptr;
  if (!card) {
    bot.Waiting(std::string("the card ") + CardName());
    return false;
  }
  const ui::CarouselMotion& motion = ui::MoveChallengeSelection::Motion();
  if (!Centred(*cardNode, motion)) {
    if (motion.currentPosition != motion.GetTargetPosition()) {
      bot.Waiting("the challenge carousel to come to rest");
      return false;
    }
    SwipeTowards(bot, cardNode->transform().Position().x > 540);
    bot.Waiting(std::string(CardName()) + " to come to the middle");
    return true;
  }
  const bool startFace = card->modeStartView && card->modeStartView->alpha >= 1 && card->modeStartView->interactable;
  if (!startFace) {
    if (bot.TapButton(*cardNode, "StatsButton")) return true;
    bot.Waiting(std::string("the statistics face of ") + CardName());
    return false;
  }
  // A saved game is continued, as a player would.
  if (bot.TapButton(*cardNode, "ContinueButton") || bot.TapButton(*cardNode, "NewGameButton")) {
    bot.Waiting("the challenge to start");
    return true;
  }
  bot.Waiting(std::string("a start button on ") + CardName());
  return false;
}

}  // namespace mavrel::devtools
