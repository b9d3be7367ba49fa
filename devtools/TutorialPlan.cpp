#include "devtools/TutorialPlan.h"

#include <memory>
#include <vector>

#include "board/GridControllerBehaviour.h"
#include "core/Globals.h"
#include "devtools/AutoplayBot.h"
#include "devtools/ModePlans.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "game/GameController.h"
#include "game/TutorialGameMode.h"
#include "ui/tutorial/FingerTutorialController.h"

namespace mavrel::devtools {

using Gesture = ui::FingerTutorialController::Gesture;

namespace {

// The tutorial that runs, if it does.
game::TutorialGameMode* RunningTutorial() {
  if (!game::GameController::IsInstantiated()) return nullptr;
  return dynamic_cast<game::TutorialGameMode*>(game::GameController::Instance().gameMode().get());
}

// The hint that is up, if one is.
ui::FingerTutorialController* ShownHint(engine::Scene& scene) {
  std::vector<ui::FingerTutorialController*> hints;
  scene.Root().GetComponentsInChildren(hints);
  for (auto* h : hints)
    if (h->Showing()) return h;
  return nullptr;
}

// The hint the bot last followed and when: the same hint is followed again only when it still shows
// a while later (the drag or tap did not take).
struct Followed {
  const ui::FingerTutorialController* hint = nullptr;
  double at = 0;
};

// Game seconds after which a hint still showing is followed again.
constexpr double AGAIN_AFTER = 1.5;

}  // namespace

bool TutorialPlan::Play(AutoplayBot& bot, bool& acted) {
  game::TutorialGameMode* tutorial = RunningTutorial();
  if (!tutorial) return false;
  acted = false;
  Followed& last = engine::Context::Current().Get<Followed>();
  const double now = bot.time().time;
  const bool again = last.hint != nullptr && now - last.at < AGAIN_AFTER;
  ui::FingerTutorialController* hint = ShownHint(bot.scene());
  if (!hint) {
    if (bot.PointerDown()) bot.Lift();
    if (tutorial->InFreePlay()) {
      acted = bot.PlayBoard();
      return true;
    }
    bot.Waiting("the tutorial's next hint");
    return true;
  }
  switch (hint->gesture) {
    case Gesture::Drag: {
      if (!board::GridControllerBehaviour::IsInstantiated() || !game::Globals::touchEnabled) {
        bot.Waiting("the board to accept the drag the hint shows");
        return true;
      }
      if (last.hint == hint && again) {
        bot.Waiting("the dragged line to land");
        return true;
      }
      last = {hint, now};
      bot.Drag(bot.CanvasToScreen(hint->From()), bot.CanvasToScreen(hint->To()), 24);
      engine::Log::Debug("Autoplay follows the tutorial's finger");
      acted = true;
      return true;
    }
    case Gesture::Hold:
      bot.Press(hint->From());
      bot.Waiting("the tutorial to say to let go");
      acted = true;
      return true;
    case Gesture::Release:
      if (bot.PointerDown()) bot.Lift();
      else bot.Tap(hint->From());  // not held (a pause came between): press and let go at once
      bot.Waiting("the tutorial to take the released button");
      acted = true;
      return true;
    case Gesture::Tap:
      if (last.hint == hint && again) {
        bot.Waiting("the time card to be taken");
        return true;
      }
      last = {hint, now};
      bot.Tap(hint->From());
      acted = true;
      return true;
  }
  return true;
}

bool TutorialPlan::Act(AutoplayBot& bot, const std::string& scene, engine::Node& node, bool& acted) {
  if (scene == "GameRootScene") return Play(bot, acted);
  if (scene == "MoveChallengeSelectScene") {
    acted = bot.TapButton(node, "BackButton");
    if (!acted) bot.Waiting("the back button of the move-challenge menu");
    return true;
  }
  if (scene == "ModeSelectScene" || scene == "LevelSelectScene") {
    // The running mode stays the finished tutorial until another game starts.
    const game::TutorialGameMode* tutorial = RunningTutorial();
    if (tutorial && tutorial->Stage() > 3) {
      engine::Log::Info("Autoplay: the tutorial is finished");
      engine::Device::Quit(0);
      acted = true;
      return true;
    }
    if (scene == "ModeSelectScene") {
      acted = StartFromModeCard(bot, node, "SequenceModeCard");
      return true;
    }
    acted = bot.ChooseSequence(1);
    return true;
  }
  return false;
}

}  // namespace mavrel::devtools
