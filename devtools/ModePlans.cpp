#include "devtools/ModePlans.h"

#include "devtools/ChallengePlan.h"
#include "devtools/TutorialPlan.h"

#include <cmath>

#include "devtools/AutoplayBot.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Platform.h"
#include "game/DailyGameMode.h"
#include "game/GameController.h"
#include "game/SurvivalGameMode.h"
#include "model/DailyPuzzle.h"
#include "model/Sequence.h"
#include "progress/DailyPuzzleStats.h"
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
    return false;
  }

 private:
  int solves_;
  int target_ = -1;
};

class DailyPlan : public AutoplayPlan {
 public:
  explicit DailyPlan(int plays) : plays_(plays) {}

  bool Act(AutoplayBot& bot, const std::string& scene, Node& node, bool& acted) override {
    if (scene == "ModeSelectScene" && done_) {
      const auto& stats = progress::DailyPuzzleStats::On(engine::Clock::Now());
      Finish("the daily puzzle of " + date_ + " played " + std::to_string(plays_) + " time(s); scored " +
             std::to_string(stats.moves) + " moves (best " + std::to_string(stats.par) + "); day streak " +
             std::to_string(stats.streak));
      return true;
    }
    if (scene == "ModeSelectScene") {
      acted = StartFromCard(bot, node, "DailyModeCard");
      return true;
    }
    if (scene == "GameRootScene") {
      if (const game::DailyGameMode* daily = Daily(); daily && daily->Puzzle())
        date_ = model::DateText(daily->Puzzle()->date);
      return false;  // the bot solves the board
    }
    // Each result leads to a replay of the same board until the plays are made, then to the menu.
    if (scene == "DailyResultScene") {
      if (!counted_) ++played_, counted_ = true;
      if (played_ < plays_) {
        acted = bot.TapButton(node, "ReplayButton");
        if (acted) counted_ = false;
      } else {
        acted = bot.TapButton(node, "MenuButton");
        done_ = done_ || acted;
      }
      if (!acted) bot.Waiting("a button of the daily result");
      return true;
    }
    return false;
  }

 private:
  static const game::DailyGameMode* Daily() {
    if (!game::GameController::IsInstantiated()) return nullptr;
    return dynamic_cast<const game::DailyGameMode*>(game::GameController::Instance().gameMode().get());
  }
  int plays_;
  int played_ = 0;
  bool counted_ = false;
  bool done_ = false;
  std::string date_;
};

}  // namespace

std::shared_ptr<AutoplayPlan> MakeModePlan(std::string_view mode, int pictures) {
  if (auto challenge = ChallengePlan::FromName(mode)) return challenge;
  if (mode == "survival") return std::make_shared<SurvivalPlan>(pictures);
  if (mode == "practice") return std::make_shared<PracticePlan>(pictures);
  if (mode == "tutorial") return std::make_shared<TutorialPlan>();
  if (mode == "daily") return std::make_shared<DailyPlan>(pictures);
  return nullptr;
}

}  // namespace mavrel::devtools
