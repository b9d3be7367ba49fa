#include "devtools/ModePlans.h"

#include "devtools/ChallengePlan.h"
#include "devtools/TutorialPlan.h"

#include <cmath>

#include "devtools/AutoplayBot.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Platform.h"
#include "game/GameController.h"
#include "game/SurvivalGameMode.h"
#include "model/Sequence.h"
#include "progress/PuzzlePlayerStats.h"
#include "ui/menus/ModeSelection.h"

namespace mavrel::devtools {

namespace {

using engine::Node;

}  // namespace

bool StartFromModeCard(AutoplayBot& bot, Node& menu, const char* card) {
  Node* node = menu.FindDeep(card);
  if (!node) {
    bot.Waiting(std::string("the ") + card + " on the mode menu");
    return false;
  }
  if (ui::ModeSelection::Motion().freeMoving || !ui::ModeSelection::Motion().IsAtTargetPosition()) {
    bot.Waiting("the mode carousel to come to rest");
    return false;
  }
  const float x = node->transform().Position().x;
  if (std::fabs(x - 540) < 60) {
    if (bot.TapButton(*node, "PlayButton")) return true;
    bot.Waiting(std::string("the play button of the ") + card);
    return false;
  }
  // A drag to the left shows the next card, to the right the one before.
  const bool forward = x > 540;
  bot.Drag(bot.CanvasToScreen({forward ? 800.0f : 280.0f, 1100}), bot.CanvasToScreen({forward ? 280.0f : 800.0f, 1100}), 10);
  bot.Waiting(std::string("the ") + card + " to come to the middle");
  return true;
}

namespace {

bool StartFromCard(AutoplayBot& bot, Node& menu, const char* card) { return StartFromModeCard(bot, menu, card); }

void Finish(const std::string& line) {
  engine::Log::Info("Autoplay: " + line);
  engine::Device::Quit(0);
}

class SurvivalPlan : public AutoplayPlan {
 public:
  explicit SurvivalPlan(int pictures) : pictures_(pictures) {}

  bool Act(AutoplayBot& bot, const std::string& scene, Node& node, bool& acted) override {
    game::SurvivalGameMode* run = Run();
    if (scene == "ModeSelectScene" && !started_) {
      acted = StartFromCard(bot, node, "SurvivalModeCard");
      return true;
    }
    if (scene == "GameRootScene" && run) {
      started_ = true;
      if (run->getPicturesPassed() < pictures_) {
        acted = bot.PlayBoard();
        return true;
      }
      // Enough pictures: the clock runs out on its own, and its falling is the game moving on.
      const float left = run->GetSelectedSequence()->GetTime();
      acted = left < lastClock_;
      lastClock_ = left;
      bot.Waiting("the survival clock to run out");
      return true;
    }
    // Once the run was played, its menu comes back only after it ended (whatever reward screens
    // came between, which the bot's reward plans take).
    if (scene == "ModeSelectScene" && started_) {
      Finish("a survival run of " + std::to_string(pictures_) + " pictures is over; best run " +
             std::to_string(progress::PuzzlePlayerStats::survivalBestScore.Get()));
      return true;
    }
    return false;
  }

 private:
  static game::SurvivalGameMode* Run() {
    if (!game::GameController::IsInstantiated()) return nullptr;
    return dynamic_cast<game::SurvivalGameMode*>(game::GameController::Instance().gameMode().get());
  }
  int pictures_;
  bool started_ = false;
  float lastClock_ = 1e30f;
};

class PracticePlan : public AutoplayPlan {
 public:
  explicit PracticePlan(int solves) : solves_(solves) {}

  bool Act(AutoplayBot& bot, const std::string& scene, Node& node, bool& acted) override {
    const int solved = progress::PuzzlePlayerStats::practicePicturesSolved.Get();
    if (target_ < 0) target_ = solved + solves_;
    // A solved practice picture lands back on the mode menu, where the next one starts.
    if (scene == "ModeSelectScene" && solved >= target_) {
      Finish(std::to_string(solves_) + " practice pictures solved; " + std::to_string(solved) + " in all");
      return true;
    }
    if (scene == "ModeSelectScene") {
      acted = StartFromCard(bot, node, "PracticeModeCard");
      return true;
    }
    // The gallery: the picture it offers first, at the second difficulty when it has one, so that
    // a move can be made that does not solve the board at once.
    if (scene == "PracticeSelectScene") {
      for (const char* difficulty : {"Difficulty2", "Difficulty1", "Difficulty3"}) {
        Node* button = node.FindDeep(difficulty);
        if (!button || !button->ActiveInHierarchy()) continue;
        acted = bot.TapButton(node, difficulty);
        if (!acted) bot.Waiting(std::string("the gallery's ") + difficulty + " button");
        return true;
      }
      bot.Waiting("a difficulty in the practice gallery");
      return true;
    }
    return false;
  }

 private:
  int solves_;
  int target_ = -1;
};

}  // namespace

std::shared_ptr<AutoplayPlan> MakeModePlan(std::string_view mode, int pictures) {
  if (auto challenge = ChallengePlan::FromName(mode)) return challenge;
  if (mode == "survival") return std::make_shared<SurvivalPlan>(pictures);
  if (mode == "practice") return std::make_shared<PracticePlan>(pictures);
  if (mode == "tutorial") return std::make_shared<TutorialPlan>();
  return nullptr;
}

}  // namespace mavrel::devtools
