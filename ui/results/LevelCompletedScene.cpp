#include "ui/results/LevelCompletedScene.h"

#include <string>
#include <vector>

#include "audio/LanguageSettings.h"
#include "audio/MusicTransitionController.h"
#include "game/GameController.h"
#include "game/SurvivalGameMode.h"
#include "game/MoveChallengeGameMode.h"
#include "ui/kit/ParText.h"
#include "ui/kit/UiKit.h"
#include "core/LootBoxMessages.h"

namespace mavrel::ui {

namespace {
template <class M>
void Tell(bool value) {
  if (game::GameController::IsInstantiated()) game::GameController::Instance().Broadcast<M>(value);
}
}  // namespace

// The par of the game's solved pictures taken together, shown on `line` (hidden when not known).
void ShowPar(engine::UiText* line) {
  if (!line) return;
  std::vector<progress::SolveRecord> solves;
  if (game::GameController::IsInstantiated())
    for (const game::SolvedPicture& s : game::GameController::Instance().SolvedPictures()) solves.push_back(s.record);
  const ParText par = ParText::Of(progress::SolveTotals::Of(solves));
  line->node().SetActive(!par.text.empty());
  line->text = par.text;
  line->color = par.perfect ? kit::AMBER : kit::INK;
}

void LevelCompletedScene::OnLateUpdate() {
  if (!watchButton) return;
  const bool advert = doubleButton && doubleButton->node().ActiveSelf();
  watchButton->node().transform().localPosition.y = advert ? WATCH_Y_BESIDE_ADVERT : WATCH_Y;
}

void LevelCompletedScene::ShowHeading() {
  const game::MoveChallengeGameMode* challenge =
      game::GameController::IsInstantiated()
          ? dynamic_cast<const game::MoveChallengeGameMode*>(game::GameController::Instance().gameMode().get())
          : nullptr;
  const game::SurvivalGameMode* run =
      game::GameController::IsInstantiated()
          ? dynamic_cast<const game::SurvivalGameMode*>(game::GameController::Instance().gameMode().get())
          : nullptr;
  using audio::LanguageSettings;
  if (sequenceTitle) sequenceTitle->SetActive(challenge == nullptr && run == nullptr);
  if (sequenceLine) sequenceLine->SetActive(challenge == nullptr && run == nullptr);
  if (challengeTitle) challengeTitle->node().SetActive(challenge != nullptr || run != nullptr);
  if (challengeLine) challengeLine->node().SetActive(challenge != nullptr);
  if (runLine) runLine->node().SetActive(run != nullptr);
  if (runBestLine) runBestLine->node().SetActive(run != nullptr);
  ShowPar(parLine);
  // Under the heading's last line: a run has one more.
  if (parLine) parLine->node().transform().localPosition.y = run ? 270.0f : 200.0f;
  if (watchButton)
    watchButton->node().SetActive(game::GameController::IsInstantiated() &&
                                  game::GameController::Instance().CanWatchBestSolution());
  if (run) {
    // A run says what it solved, and a new best says so beside the best it beat.
    const bool earned = !run->GetReward().empty();
    if (challengeTitle) {
      challengeTitle->text = LanguageSettings::Translate(run->NewBest() ? "NEW BEST RUN!" : earned ? "WELL DONE!" : "TIME'S UP!");
      challengeTitle->color = run->NewBest() || earned ? kit::AMBER : kit::CORAL;
    }
    if (runLine) runLine->text = LanguageSettings::Format("PICTURES SOLVED: {0}", {std::to_string(run->getPicturesPassed())});
    if (runBestLine)
      runBestLine->text =
          run->NewBest() ? LanguageSettings::Format("PREVIOUS BEST: {0}", {std::to_string(run->PreviousBest())})
                         : LanguageSettings::Format("BEST RUN: {0}", {std::to_string(run->PreviousBest())});
  }
  if (!challenge) return;
  if (challengeTitle) {
    challengeTitle->text = LanguageSettings::Translate(challenge->Won() ? "WELL DONE!" : "OUT OF MOVES!");
    challengeTitle->color = challenge->Won() ? kit::AMBER : kit::CORAL;
  }
  if (challengeLine)
    challengeLine->text =
        challenge->Won() ? LanguageSettings::Format("{0}-MOVE CHALLENGE PASSED", {std::to_string(challenge->Rules().maxMoves)})
                         : LanguageSettings::Format("{0} OF {1} SHAPES SOLVED",
                                                    {std::to_string(challenge->getPicturesPassed()),
                                                     std::to_string(challenge->Rules().totalShapeCount)});
}

void LevelCompletedScene::BeforeDisplay() {
  if (pressGuard) pressGuard->Hold();
  ShowHeading();
  if (levelCompletedTextsAnim && levelCompletedTextsAnim->HasState(SLIDE_IN_STATE))
    levelCompletedTextsAnim->Play(SLIDE_IN_STATE);
  Tell<game::ActivateLootBoxGlitterMessage>(true);
  Tell<game::PlayLootBoxGlitterMessage>(true);
  if (audio::MusicTransitionController::IsInstantiated())
    audio::MusicTransitionController::transitionToLevelCompleted();
}

void LevelCompletedScene::BeforeHide() { Tell<game::PlayLootBoxGlitterMessage>(false); }

void LevelCompletedScene::AfterHide() { Tell<game::ActivateLootBoxGlitterMessage>(false); }

}  // namespace mavrel::ui
