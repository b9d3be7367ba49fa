#include "ui/overlays/PromotionPanel.h"

#include <algorithm>
#include <iterator>

#include "audio/LanguageSettings.h"
#include "engine/Log.h"
#include "model/LevelLoader.h"
#include "model/Sequence.h"
#include "model/SequenceLoader.h"
#include "progress/PuzzlePlayerStats.h"

namespace mavrel::ui {

namespace {

// The first sequence the player has not unlocked yet; 0 when every one is.
int FirstSequenceNotReached() {
  for (const auto& [number, sequence] : model::SequenceLoader::sequences())
    if (number > 1 && !progress::PuzzlePlayerStats::sequenceUnlockState.IsActivated(number) && sequence &&
        !sequence->levels.empty())
      return number;
  return 0;
}

}  // namespace

void PromotionPanel::OnDestroy() {
  if (services::PromotionPresenter::Current() == this) services::PromotionPresenter::Set(nullptr);
}

void PromotionPanel::Present(const std::string& placement, std::function<void(services::ShowResult)> done) {
  if (done_) {
    // One promotion at a time; the service never asks for a second.
    if (done) done(services::ShowResult::Failed);
    return;
  }
  engine::Log::Info("Promotion shown for placement " + placement);
  done_ = std::move(done);
  elapsed_ = 0;
  ChooseContent();
  ++shows_;
  if (skipButton) skipButton->node().SetActive(false);
  if (group) group->alpha = 0;
  SetTimeBar(1);
  if (panel) panel->SetActive(true);
}

void PromotionPanel::ChooseContent() {
  // Every other promotion shows a sequence ahead while there is one; the others a tip, in turn.
  const int ahead = FirstSequenceNotReached();
  shownSequence_ = shows_ % 2 == 0 ? ahead : 0;
  if (pictureGroup) pictureGroup->SetActive(shownSequence_ != 0);
  if (tipGroup) tipGroup->SetActive(shownSequence_ == 0);
  if (shownSequence_ != 0) {
    auto sequence = model::SequenceLoader::FindSequence(shownSequence_);
    if (picture) picture->sprite = model::LevelLoader::GetLevelThumbnail(sequence->levels.front().levelNumber.level);
    if (pictureCaption)
      pictureCaption->text = audio::LanguageSettings::Format("COMING UP IN SEQUENCE {0}", {std::to_string(shownSequence_)});
    return;
  }
  const std::string text = audio::LanguageSettings::Translate(TIPS[tips_++ % std::size(TIPS)]);
  const size_t cut = text.find('\n');
  if (tipLines[0]) tipLines[0]->text = text.substr(0, cut);
  if (tipLines[1]) tipLines[1]->text = cut == std::string::npos ? "" : text.substr(cut + 1);
}

void PromotionPanel::OnUpdate() {
  if (!done_) return;
  elapsed_ += time().unscaledDeltaTime;
  if (group) group->alpha = std::min(1.0f, elapsed_ / FADE_SECONDS);
  SetTimeBar(std::max(0.0f, 1 - elapsed_ / DURATION));
  if (skipButton && elapsed_ >= SKIP_AFTER) skipButton->node().SetActive(true);
  if (elapsed_ >= DURATION) End(services::ShowResult::Finished);
}

void PromotionPanel::SetTimeBar(float left) {
  if (!timeBar) return;
  timeBar->size.x = timeBarWidth * left;
  timeBar->node().transform().localPosition.x = timeBarLeft + timeBar->size.x / 2;
}

void PromotionPanel::UI_Promotion_Skip() {
  if (done_ && elapsed_ >= SKIP_AFTER) End(services::ShowResult::Skipped);
}

void PromotionPanel::End(services::ShowResult result) {
  if (panel) panel->SetActive(false);
  auto done = std::move(done_);
  done_ = {};
  if (done) done(result);
}

}  // namespace mavrel::ui
