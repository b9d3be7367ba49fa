#include "devtools/ModePlans.h"

#include "devtools/ChallengePlan.h"
#include "devtools/TutorialPlan.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

#include "board/GridController.h"
#include "board/GridControllerBehaviour.h"
#include "core/Globals.h"
#include "devtools/AutoplayBot.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Platform.h"
#include "game/DailyGameMode.h"
#include "engine/Scene.h"
#include "game/GameController.h"
#include "game/SurvivalGameMode.h"
#include "model/DailyPuzzle.h"
#include "model/Sequence.h"
#include "progress/DailyPuzzleStats.h"
#include "progress/PuzzlePlayerStats.h"
#include "ui/menus/ModeSelection.h"
#include "ui/tutorial/FingerTutorialController.h"
#include "ui/tutorial/PracticeHintController.h"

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
      Finish(std::to_string(solves_) + " practice pictures solved; " + std::to_string(solved) + " in all; " +
             std::to_string(hints_) + " hints followed, " + std::to_string(undos_) + " undone, " +
             std::to_string(redos_) + " redone");
      return true;
    }
    if (scene == "GameRootScene" && game::GameController::IsInstantiated() &&
        game::GameController::Instance().GetModeType() == game::GameModeType::PRACTICE) {
      acted = PlayPractice(bot);
      return true;
    }
    if (scene == "ModeSelectScene") {
      acted = StartFromCard(bot, node, "PracticeModeCard");
      return true;
    }
    // The gallery: the picture it offers first, at the second difficulty when it has one, so that
    // a move can be made that does not solve the board at once.
    if (scene == "PracticeSelectScene") {
      fresh_ = true;  // the game started here is a new board, whatever shuffle it draws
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
  // On each board: a hint asked for and its finger followed, that move undone and redone by the
  // buttons, then the rest played as the bot plays any board.
  enum class Step { HINT, HINTED_MOVE, UNDO, UNDONE, REDO, REDONE, PLAY };

  bool PlayPractice(AutoplayBot& bot) {
    const game::GameController& game = game::GameController::Instance();
    if (game.PlayedMoves().empty() || !game::Globals::touchEnabled) {
      bot.Waiting("the practice board to take moves");
      return false;
    }
    const model::BoardMoves& kept = game.PlayedMoves().back();
    if (fresh_ || game.PlayedMoves().size() != boards_ || kept.start != start_) {
      fresh_ = false;
      boards_ = game.PlayedMoves().size();
      start_ = kept.start;
      step_ = Step::HINT;
      asked_ = false;
    }
    engine::Node& root = bot.scene().Root();
    engine::Node* hud = root.FindDeep("GameHud");
    engine::Node* holder = root.FindDeep("PracticeHint");
    auto* hint = holder ? holder->GetComponent<ui::PracticeHintController>() : nullptr;
    if (!hud || !hint || !hint->finger) return bot.PlayBoard();
    switch (step_) {
      case Step::HINT:
        if (hint->finger->Showing() && hint->LastShownFor() == Board()) {
          bot.Drag(bot.CanvasToScreen(hint->finger->From()), bot.CanvasToScreen(hint->finger->To()), 24);
          keptBefore_ = kept.moves.size();
          step_ = Step::HINTED_MOVE;
          return true;
        }
        if (!asked_) {
          asked_ = bot.TapButton(*hud, "HintButton");
          if (!asked_) bot.Waiting("the hint button");
          return asked_;
        }
        if (hint->Waiting()) {
          // The answer comes from the hint's own thread in real time, while a headless game's
          // frames run as fast as they can: the bot gives it the time, and counts the wait as the
          // game at work for as long as a slow machine could need.
          const auto now = std::chrono::steady_clock::now();
          if (!waitingSince_) waitingSince_ = now;
          bot.Waiting("the hint's answer");
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return now - *waitingSince_ < HINT_PATIENCE;
        }
        waitingSince_.reset();
        // No finger came (a board beyond reach, or already solved): the board is played on.
        if (!hint->finger->Showing()) step_ = Step::PLAY;
        return false;
      case Step::HINTED_MOVE:
        if (kept.moves.size() <= keptBefore_) {
          bot.Waiting("the hinted move to land");
          return false;
        }
        ++hints_;
        step_ = Step::UNDO;
        return true;
      case Step::UNDO:
        if (!bot.TapButton(*hud, "UndoButton")) return false;
        step_ = Step::UNDONE;
        return true;
      case Step::UNDONE:
        if (kept.undone.empty()) {
          bot.Waiting("the move to be undone");
          return false;
        }
        ++undos_;
        step_ = Step::REDO;
        return true;
      case Step::REDO:
        if (!bot.TapButton(*hud, "RedoButton")) return false;
        step_ = Step::REDONE;
        return true;
      case Step::REDONE:
        if (!kept.undone.empty()) {
          bot.Waiting("the move to be redone");
          return false;
        }
        ++redos_;
        step_ = Step::PLAY;
        return true;
      case Step::PLAY: break;
    }
    return bot.PlayBoard();
  }

  static std::vector<int> Board() {
    if (!board::GridControllerBehaviour::IsInstantiated()) return {};
    const board::GridController* grid = board::GridControllerBehaviour::Instance().gridController();
    return grid ? grid->shuffledGrid().TypeNumbers() : std::vector<int>{};
  }

  int solves_;
  int target_ = -1;
  Step step_ = Step::HINT;
  size_t boards_ = 0;
  std::vector<int> start_;
  bool asked_ = false;
  bool fresh_ = false;
  size_t keptBefore_ = 0;
  int hints_ = 0, undos_ = 0, redos_ = 0;
  static constexpr std::chrono::seconds HINT_PATIENCE{30};
  std::optional<std::chrono::steady_clock::time_point> waitingSince_;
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
