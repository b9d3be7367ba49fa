#include "game/TimeCounter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "audio/LanguageSettings.h"
#include "audio/MusicTransitionController.h"
#include "audio/SoundManager.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/GameController.h"
#include "audio/VibrationManager.h"
#include "model/Sequence.h"
#include "core/TimeBonus.h"
#include "core/PlayMessages.h"

namespace mavrel::game {

namespace {

engine::Node* FindTagged(engine::Node& node, std::string_view tag) {
  if (node.CompareTag(tag)) return &node;
  for (size_t i = 0; i < node.ChildCount(); ++i)
    if (engine::Node* found = FindTagged(*node.Child(i), tag)) return found;
  return nullptr;
}

void ShowLabel(engine::UiText* label, bool show) {
  if (label != nullptr) label->node().SetActive(show);
}

}  // namespace

void TimeCounter::OnStart() {
  if (timeLeftText != nullptr) timeLeftText->text.assign(1, '0');  // assign: GCC 12 warns falsely on = "0"
  if (background == nullptr) background = FindTagged(scene().Root(), BACKGROUND_TAG);
  if (audio::MusicTransitionController::IsInstantiated()) audio::MusicTransitionController::Instance().sequenceClock = this;
}

void TimeCounter::OnDestroy() {
  if (audio::MusicTransitionController::IsInstantiated() &&
      audio::MusicTransitionController::Instance().sequenceClock == this)
    audio::MusicTransitionController::Instance().sequenceClock = nullptr;
}

std::optional<float> TimeCounter::ClockSecondsLeft() const {
  if (!dynamic_cast<const SecondCounter*>(counter_.get())) return std::nullopt;
  return counter_->GetValue();
}

void TimeCounter::OnUpdate() {
  if (!counter_) return;
  UpdateTime();
  counter_->OnUpdate(time().deltaTime);
  if (counter_->NeedToPlayHurryUp()) PlayHurryUp();
  if (counter_->IsCounterDone()) {
    counter_->OnCounterDone();
    GameController::Instance().Broadcast<TimeUpMessage>();
  }
  WakeAtNextSecond();
}

void TimeCounter::WakeAtNextSecond() {
  if (!counter_ || !counter_->Enabled() || time().timeScale <= 0) return;
  // The shown whole seconds (and the warnings) change when the value crosses its next whole number.
  const float left = counter_->GetValue();
  if (left <= 0) return;
  float toNext = left - std::floor(left);
  if (toNext < 1e-4f) toNext = 1;
  const double seconds = static_cast<double>(toNext) / time().timeScale;
  scene().RequestFrameAt(time().realtimeSinceStartup + seconds);
}

void TimeCounter::SetEnabled(bool enabled) {
  if (counter_) counter_->SetEnabled(enabled);
}

void TimeCounter::ListenStartSequence(model::Sequence& sequence) {
  const GameModeType type = GameController::Instance().GetModeType();
  const bool moves = IsMoveChallenge(type);
  if (moves) counter_ = std::make_unique<MoveCounter>(sequence);
  else counter_ = std::make_unique<SecondCounter>(sequence);
  // Practice has no clock to show: the game screen shows what practice counts in its place.
  const bool shown = type != GameModeType::PRACTICE;
  ShowLabel(movesLeftLabel, moves);
  ShowLabel(timeLeftLabel, !moves && shown);
  ShowLabel(timeLeftText, shown);
  UpdateTime();
  RewindTimeOutAnimation();
}

void TimeCounter::ListenStartGame() {
  gameStarted = true;
  SetEnabled(!paused);
}

void TimeCounter::ListenLevelCompleted() {
  SetEnabled(false);
  gameStarted = false;
}

void TimeCounter::ListenPauseGame(bool isPaused) {
  paused = isPaused;
  SetEnabled(isPaused ? false : gameStarted);
}

void TimeCounter::ListenEndGame() {
  gameStarted = false;
  paused = false;
  SetEnabled(false);
}

void TimeCounter::ListenSequenceAborted(model::Sequence&) {
  SetEnabled(false);
  gameStarted = false;
  paused = false;
}

void TimeCounter::OnActivateTimeBonus(const progress::TimeBonus& timeBonus) {
  if (!counter_) return;
  model::Sequence& sequence = *counter_->currentSequence;
  sequence.SetBonusTime(sequence.BonusTime() + timeBonus.timeBonus);
  counter_->OnTimeCardSpent();
  if (counter_->GetValue() > static_cast<float>(WARNING_THRESHOLD)) RewindTimeOutAnimation();
}

void TimeCounter::UpdateTime() {
  if (timeLeftText != nullptr && counter_) timeLeftText->text = counter_->ToString();
  if (movesLeftLabel != nullptr && dynamic_cast<const MoveCounter*>(counter_.get()) != nullptr)
    UpdateMovesCaption(*counter_->currentSequence);
}

void TimeCounter::UpdateMovesCaption(const model::Sequence& sequence) {
  const int language = audio::LanguageSettings::getLanguage();
  if (sequence.userMoves == captionUsed_ && sequence.maxMoves == captionBudget_ && language == captionLanguage_) return;
  captionUsed_ = sequence.userMoves;
  captionBudget_ = sequence.maxMoves;
  captionLanguage_ = language;
  movesLeftLabel->text =
      audio::LanguageSettings::Format("{0} / {1} MOVES", {std::to_string(captionUsed_), std::to_string(captionBudget_)});
}

void TimeCounter::PlayHurryUp() {
  counter_->OnPlayHurryUp();
  const float left = counter_->GetValue();
  audio::SoundManager::PlayHurryUpSound(static_cast<int>(std::trunc(left)) + 1);
  if (audio::VibrationManager::IsInstantiated()) audio::VibrationManager::Instance().Vibrate();
  GameController::Instance().HurryUpTrickered();
  if (timeOutAnim != nullptr && timeOutAnim->HasState(TIME_OUT_STATE)) timeOutAnim->Play(TIME_OUT_STATE);
}

void TimeCounter::RewindTimeOutAnimation() {
  if (timeOutAnim != nullptr && timeOutAnim->HasState(TIME_OUT_REST_STATE)) timeOutAnim->Play(TIME_OUT_REST_STATE);
}

void TimeCounter::UpdatePlasmaSpeed(float timeLeft) {
  const bool running = counter_ && counter_->Enabled();
  const float target = running ? 4.0f - std::clamp(timeLeft, 0.0f, 20.0f) / 5.0f : 1.0f;
  currentSpeed += std::clamp(target - currentSpeed, -deltaSpeed, deltaSpeed);
  SetPlasmaSpeed(currentSpeed);
}

void TimeCounter::SetPlasmaSpeed(float speed) {
  additionalTime += time().deltaTime * speed;
  if (setBackgroundTimeMult) setBackgroundTimeMult(additionalTime);
}

}  // namespace mavrel::game
