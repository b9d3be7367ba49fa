#include "devtools/EconomyPlans.h"

#include "devtools/AutoplayBot.h"
#include "engine/Context.h"
#include "engine/OpacityGroup.h"
#include "engine/Scene.h"
#include "game/TimeCounter.h"
#include "progress/GameAdsControllerBehaviour.h"
#include "services/AdvertService.h"
#include "ui/loot/LootBoxContentController.h"
#include "ui/hud/TimeCardButtonsController.h"

namespace mavrel::devtools {

using engine::Node;

namespace {

// When the bot first saw the scene now shown.
struct PlanState {
  std::string scene;
  double shownAt = 0;
};

bool Settled(Node& n) {
  auto* group = n.GetComponent<engine::OpacityGroup>();
  return !group || (group->alpha >= 1 && group->interactable);
}

// Whether the screen's advert request may still answer.
bool AdvertMayCome(double shownFor) {
  if (shownFor > EconomyPlans::ADVERT_PATIENCE || !services::AdvertService::Current().IsSupported() ||
      !progress::GameAdsControllerBehaviour::IsInstantiated())
    return false;
  const auto& request = progress::GameAdsControllerBehaviour::Instance().adsRequest();
  return request && request->State() != util::RunState::STOPPED;
}

}  // namespace

bool EconomyPlans::Step(AutoplayBot& bot, const std::string& scene, Node* node, bool& acted) {
  PlanState& state = engine::Context::Current().Get<PlanState>();
  const double now = bot.time().realtimeSinceStartup;
  if (scene != state.scene) state = {scene, now};
  const double shownFor = now - state.shownAt;

  // The promotion panel covers whatever screen is shown: close it once it may be closed.
  if (Node* promotion = bot.scene().Root().FindDeep("PromotionPanel"); promotion && promotion->ActiveInHierarchy()) {
    acted = bot.TapButton(*promotion, "SkipButton");
    if (!acted) bot.Waiting("the promotion panel to end or offer its skip button");
    return true;
  }
  if (!node || !Settled(*node)) return false;

  if (scene == "DailyRewardScene") {
    acted = bot.TapButton(*node, "DoubleButton");
    if (!acted && !AdvertMayCome(shownFor)) acted = bot.TapButton(*node, "TakeButton");
    if (!acted) bot.Waiting("the daily reward's buttons");
    return true;
  }
  if (scene == "LootBoxOpenScene2") {
    if (!ui::LootBoxContentController::IsInstantiated()) return false;
    if (ui::LootBoxContentController::Instance().AllOpened()) {
      acted = bot.TapButton(*node, "ScreenButton");
    } else {
      bot.Hold({540, 1400}, 30);  // held, the show runs faster
      bot.Waiting("the boxes to open");
      acted = true;
    }
    return true;
  }
  if (scene == "LevelCompletedScene" || scene == "LevelFailedScene") {
    const char* advert = scene == "LevelCompletedScene" ? "DoubleButton" : "AdButton";
    if (bot.TapButton(*node, advert)) {
      acted = true;
      return true;
    }
    if (AdvertMayCome(shownFor)) {
      bot.Waiting("an advert for " + scene);
      return true;
    }
    return false;
  }
  if (scene == "GameRootScene" && ui::TimeCardButtonsController::IsInstantiated()) {
    auto* counter = bot.scene().Root().GetComponentInChildren<game::TimeCounter>();
    if (!counter || !counter->counter() || !counter->counter()->Enabled() ||
        counter->counter()->GetValue() >= SPEND_BELOW_SECONDS)
      return false;
    auto& buttons = ui::TimeCardButtonsController::Instance();
    if (!buttons.Enabled()) return false;
    for (ui::GameTimeCardController* b : {buttons.plus15, buttons.plus10, buttons.plus5})
      if (b && b->IsClickable() && bot.TapButton(*buttons.timeCardButtons, b->node().Name().c_str())) {
        acted = true;
        return true;
      }
  }
  return false;
}

}  // namespace mavrel::devtools
