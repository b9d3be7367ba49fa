#include "game/TutorialGameMode.h"

#include <algorithm>
#include <limits>

#include "audio/SoundManager.h"
#include "core/PictureMessages.h"
#include "core/PlayMessages.h"
#include "core/SequenceMessages.h"
#include "services/AchievementKeys.h"
#include "services/TorvaneSocialManager.h"
#include "core/SceneHooks.h"
#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "game/GameController.h"
#include "game/TutorialAnimationController.h"
#include "model/PlayedMoves.h"
#include "model/LevelDefinition.h"
#include "model/Sequence.h"
#include "model/SequenceCompletion.h"
#include "model/SequenceLoader.h"
#include "progress/CompletionRewards.h"
#include "progress/CoolDown.h"
#include "progress/LootReceivedFromMode.h"
#include "progress/PuzzlePlayerStats.h"

namespace mavrel::game {

using progress::LootBoxType;
using progress::PuzzlePlayerStats;

namespace {

// A board's tiles without the white space its text is written with.
std::string Tiles(std::string text) {
  text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n'; }),
             text.end());
  return text;
}

std::shared_ptr<const model::LevelDefinition> Definition(const std::string& tiles) {
  return std::make_shared<const model::LevelDefinition>(TutorialGameMode::TUTORIAL_PICTURE_NUMBER, Tiles(tiles));
}

void Build(model::Grid& grid, const std::string& tiles) { grid.Initialize(Definition(tiles)); }

// The controller of the hints, when the scene has one.
TutorialAnimationController* Hints() {
  return TutorialAnimationController::IsInstantiated() ? &TutorialAnimationController::Instance() : nullptr;
}

// A field of the hints' controller, or nothing without one.
template <class T>
T* Hint(T* TutorialAnimationController::*field) {
  TutorialAnimationController* hints = Hints();
  return hints ? hints->*field : nullptr;
}

void Broadcast(bool pause) {
  if (GameController::IsInstantiated()) GameController::Instance().Broadcast<PauseGameMessage>(pause);
}

}  // namespace

TutorialStep::TutorialStep(std::string startTiles, std::string targetTiles, std::vector<std::string> allowed,
                           AnimationDelegate hint)
    : start(Tiles(std::move(startTiles))), target(Tiles(std::move(targetTiles))), animation(std::move(hint)) {
  Build(startGrid, start);
  Build(targetGrid, target);
  for (const std::string& a : allowed) {
    model::Grid g(4);
    Build(g, a);
    allowedPositions.push_back(std::move(g));
  }
  if (std::optional<model::BoardMove> move = TaughtMove()) {
    const int size = startGrid.size();
    const int forward = move->Places(size), shortest = std::min(forward, size - forward);
    // Each way round that is as short as the taught move (both ways for half a turn).
    for (int way : {1, -1}) {
      if ((way > 0 ? forward : size - forward) != shortest) continue;
      model::Grid g = startGrid.Clone();
      for (int k = 1; k < shortest; ++k) {
        g.Apply(model::BoardMove{move->column, move->index, way});
        onTheWay.push_back(g.Clone());
      }
    }
  }
}

void TutorialStep::DisplayAnimation() {
  if (animation) animation();
}

bool TutorialStep::WasAllowedStep(const model::Grid& currentGrid) const {
  return std::any_of(allowedPositions.begin(), allowedPositions.end(),
                     [&](const model::Grid& g) { return currentGrid.IsInSameOrder(g); });
}

bool TutorialStep::isStepCompleted(const model::Grid& currentGrid) const { return currentGrid.IsInSameOrder(targetGrid); }

bool TutorialStep::IsOnTheWay(const model::Grid& currentGrid) const {
  return std::any_of(onTheWay.begin(), onTheWay.end(), [&](const model::Grid& g) { return currentGrid.IsInSameOrder(g); });
}

std::optional<model::BoardMove> TutorialStep::TaughtMove() const {
  const int size = startGrid.size();
  for (bool column : {false, true})
    for (int index = 0; index < size; ++index)
      for (int steps = 1; steps < size; ++steps) {
        model::Grid moved = startGrid.Clone();
        const model::BoardMove move{column, index, steps};
        moved.Apply(move);
        if (moved.IsInSameOrder(targetGrid)) return model::BoardMove{column, index, move.SignedSteps(size)};
      }
  return std::nullopt;
}

LastTutorialStep::LastTutorialStep(std::string startTiles, std::string targetTiles, AnimationDelegate hint)
    : TutorialStep(std::move(startTiles), std::move(targetTiles), {}, std::move(hint)) {}

void TutorialState::Init() {
  step = 0;
  if (progress::LootReceivedFromMode::IsInstantiated()) progress::LootReceivedFromMode::Instance().Enable(false);
}

TutorialStep& TutorialState::GetCurrentStep() const {
  return *steps[static_cast<size_t>(std::clamp(step, 0, static_cast<int>(steps.size()) - 1))];
}

TutorialStep& TutorialState::AdvanceToNextStep() {
  ++step;
  return GetCurrentStep();
}

TutorialGameMode::TutorialGameMode() {
  using C = TutorialAnimationController;
  auto step = [](const char* from, const char* to, AnimationDelegate hint) {
    return std::make_unique<TutorialStep>(from, to, std::vector<std::string>{to}, std::move(hint));
  };
  // Each scripted step plays its own finger and finishes the one before at once.
  auto show = [](engine::Animator* C::*clip, const char* key, engine::Animator* C::*before = nullptr,
                 const char* beforeKey = nullptr) -> AnimationDelegate {
    return [clip, key, before, beforeKey] {
      if (before) SpeedUp(Hint(before), beforeKey, SPEED_UP);
      Normal(Hint(clip), key);
    };
  };
  auto finish = [](engine::Animator* C::*clip, const char* key) -> AnimationDelegate {
    return [clip, key] { SpeedUp(Hint(clip), key, SPEED_UP); };
  };

  state1.shuffle = tutorialShuffle1;
  state1.steps.push_back(step(tutorialShuffle1, tutorialPicture, show(&C::tutorial1_1Animation, TUTORIAL1_CLIP)));
  state1.onEndAnimation = finish(&C::tutorial1_1Animation, TUTORIAL1_CLIP);

  state2.shuffle = tutorialShuffle2;
  state2.steps.push_back(step(tutorialShuffle2, tutorial2_1Target,
                              show(&C::tutorial2_1Animation, TUTORIAL2_1_CLIP, &C::tutorial1_1Animation, TUTORIAL1_CLIP)));
  state2.steps.push_back(step(tutorial2_1Target, tutorialPicture,
                              show(&C::tutorial2_2Animation, TUTORIAL2_2_CLIP, &C::tutorial2_1Animation, TUTORIAL2_1_CLIP)));
  state2.onEndAnimation = finish(&C::tutorial2_2Animation, TUTORIAL2_2_CLIP);

  state3.shuffle = tutorialShuffle3;
  state3.steps.push_back(step(tutorialShuffle3, tutorial3_1Target, show(&C::tutorial3_1Animation, TUTORIAL3_1_CLIP)));
  state3.steps.push_back(step(tutorial3_1Target, tutorial3_2Target,
                              show(&C::tutorial3_2Animation, TUTORIAL3_2_CLIP, &C::tutorial3_1Animation, TUTORIAL3_1_CLIP)));
  state3.steps.push_back(step(tutorial3_2Target, tutorial3_3Target,
                              show(&C::tutorial3_3Animation, TUTORIAL3_3_CLIP, &C::tutorial3_2Animation, TUTORIAL3_2_CLIP)));
  state3.steps.push_back(step(tutorial3_3Target, tutorialPicture,
                              show(&C::tutorial3_4Animation, TUTORIAL3_4_CLIP, &C::tutorial3_3Animation, TUTORIAL3_3_CLIP)));
  state3.onEndAnimation = finish(&C::tutorial3_4Animation, TUTORIAL3_4_CLIP);

  state4.shuffle = tutorialShuffle4;
  for (int i = 0; i < 6; ++i)
    state4.steps.push_back(
        std::make_unique<LastTutorialStep>(tutorialShuffle4, tutorialPicture, [this, i] { Stage4Hint(i); }));
  state4.onEndAnimation = [] {};
}

void TutorialGameMode::InitGameMode(std::shared_ptr<model::Sequence>) {
  tutorialState = 0;
  countTime = false;
  onTheWay_ = false;
  timePassedSinceLastTutorialShownAndPlayerDidSomething = 0;
  ShowNode(Hint(&TutorialAnimationController::tutorial4_1Filler), false);
  ShowNode(Hint(&TutorialAnimationController::tutorial4_3Filler), false);
  Init();
  SceneHooks::Current().EnableTimeCardButtons(false);
  SceneHooks::Current().ActivateShapeCounter(false);
}

void TutorialGameMode::Init() { SceneHooks::Current().EnableTimeCardButtons(true); }

GameMode& TutorialGameMode::CreateNew() {
  Init();
  completion_.reset();
  tutorialState = 0;
  for (TutorialState* s : {&state1, &state2, &state3, &state4}) s->step = 0;
  GetState().Init();
  RefuseDrags(false);
  onTheWay_ = false;
  currentLevel = GetNextLevel();
  auto sequence = std::make_shared<model::Sequence>(std::numeric_limits<float>::infinity(), 0);
  sequence->sequenceNumber = 1;
  sequence->lootDownGrade = true;
  selectedSequence = std::move(sequence);
  return *this;
}

model::LevelShufflePair TutorialGameMode::GetNextLevel() const {
  return model::LevelShufflePair(model::LevelNumber(TUTORIAL_PICTURE_NUMBER, 1), Definition(tutorialPicture),
                                 Definition(GetState().shuffle));
}

TutorialState& TutorialGameMode::GetState() {
  switch (tutorialState) {
    case 0: return state1;
    case 1: return state2;
    case 2: return state3;
    default: return state4;
  }
}

const TutorialState& TutorialGameMode::GetState() const { return const_cast<TutorialGameMode*>(this)->GetState(); }

void TutorialGameMode::OnGameSceneVisible() {
  ShowNode(Hint(&TutorialAnimationController::touchDetectorFiller), true);
  // Shown again after the pause menu, the board takes drags again unless the hint refuses them.
  if (dragsRefused_) RefuseDrags(true);
}

void TutorialGameMode::DisplayTutorialAnimation() {
  GetState().GetCurrentStep().DisplayAnimation();
  timePassedSinceLastTutorialShownAndPlayerDidSomething = 0;
  countTime = true;
}

void TutorialGameMode::ResetStep() {
  onTheWay_ = false;
  SceneHooks::Current().OverwriteShuffledBoard(Definition(GetState().GetCurrentStep().start));
  DisplayTutorialAnimation();
}

void TutorialGameMode::OnUpdate(float deltaTime) {
  if (!countTime) return;
  timePassedSinceLastTutorialShownAndPlayerDidSomething += deltaTime;
  if (tutorialState >= 3) return;
  if (timePassedSinceLastTutorialShownAndPlayerDidSomething > IDLE_HINT_SECONDS) {
    // The hint's finger starts from the step's start: a board left part of the way goes back there.
    if (onTheWay_) ResetStep();
    else DisplayTutorialAnimation();
    return;
  }
  // A frame loop that rests between frames wakes when the hint is due again.
  if (GameController::IsInstantiated()) {
    engine::Scene& scene = GameController::Instance().scene();
    const float left = IDLE_HINT_SECONDS - timePassedSinceLastTutorialShownAndPlayerDidSomething;
    const float scale = GameController::Instance().time().timeScale;
    if (scale > 0) scene.RequestFrameAt(GameController::Instance().time().realtimeSinceStartup + left / scale + 0.001);
  }
}

void TutorialGameMode::OnGridUpdate(const model::Grid& currentGrid, const model::Grid&, const model::CommittedMove&) {
  TutorialState& state = GetState();
  if (state.step >= static_cast<int>(state.steps.size())) return;
  if (state.isStepCompleted(currentGrid)) {
    state.AdvanceToNextStep();
    onTheWay_ = false;
    countTime = false;
    timePassedSinceLastTutorialShownAndPlayerDidSomething = 0;
    if (state.step < static_cast<int>(state.steps.size())) DisplayTutorialAnimation();
    else if (state.onEndAnimation) state.onEndAnimation();
  } else if (state.GetCurrentStep().IsOnTheWay(currentGrid)) {
    // Part of the way: kept, and the idle time counts from this move.
    onTheWay_ = true;
    timePassedSinceLastTutorialShownAndPlayerDidSomething = 0;
  } else if (!state.WasAllowedStep(currentGrid)) {
    ResetStep();
  }
}

void TutorialGameMode::OnPictureComplete() {
  ++tutorialState;
  onTheWay_ = false;
  GetState().Init();
  if (tutorialState > LAST_STAGE) {
    OnGameComplete();
    return;
  }
  countTime = false;
  timePassedSinceLastTutorialShownAndPlayerDidSomething = 0;
  currentLevel = GetNextLevel();
  if (GameController::IsInstantiated()) GameController::Instance().Broadcast<SwitchLevelMessage>(currentLevel);
}

void TutorialGameMode::CorrectImageShown(bool shown) {
  if (tutorialState != 3) return;
  TutorialState& state = GetState();
  if (state.step == 0) {
    if (shown) state.AdvanceToNextStep();
    DisplayTutorialAnimation();
  } else if (state.step == 1) {
    if (shown) {
      DisplayTutorialAnimation();
      return;
    }
    state.AdvanceToNextStep();
    DisplayTutorialAnimation();
    selectedSequence->ResetState();
    selectedSequence->time = TIME_CARD_LESSON_SECONDS;
    Broadcast(true);
  }
}

void TutorialGameMode::OnTimeCardUsed(progress::TimeCardSize size) {
  audio::SoundManager::PlayUseTimeCard(size);
  if (tutorialState != 3) return;
  TutorialState& state = GetState();
  if (state.step < 2 || state.step > 4) return;
  state.AdvanceToNextStep();
  DisplayTutorialAnimation();
}

void TutorialGameMode::OnHurryUp() {
  if (tutorialState != 3) return;
  TutorialState& state = GetState();
  if (state.step <= 4) return;
  state.step = 2;
  ResetStep();
  Broadcast(true);
}

void TutorialGameMode::Stage4Hint(int step) {
  using C = TutorialAnimationController;
  switch (step) {
    case 0:
      RefuseDrags(true);
      ShowNode(Hint(&C::tutorial4_1Filler), true);
      Normal(Hint(&C::holdCorrectAnswerPointer), HOLD_POINTER_CLIP);
      Normal(Hint(&C::holdCorrectAnswerText), HOLD_TEXT_CLIP);
      break;
    case 1:
      // The next caption takes the same place: the one it replaces clears out of its way at once.
      Reverse(Hint(&C::holdCorrectAnswerPointer), HOLD_POINTER_CLIP);
      Reverse(Hint(&C::holdCorrectAnswerText), HOLD_TEXT_CLIP, CAPTION_CLEAR_SPEED);
      Normal(Hint(&C::releaseCorrectAnswerText), RELEASE_TEXT_CLIP);
      break;
    case 2:
      Reverse(Hint(&C::releaseCorrectAnswerText), RELEASE_TEXT_CLIP, CAPTION_CLEAR_SPEED);
      ShowNode(Hint(&C::tutorial4_1Filler), false);
      ShowNode(Hint(&C::tutorial4_3Filler), true);
      RefuseDrags(true);
      Normal(Hint(&C::tutorial4_4Animation), PLUS_5_CLIP);
      break;
    case 3:
      Reverse(Hint(&C::tutorial4_4Animation), PLUS_5_CLIP);
      Normal(Hint(&C::tutorial4_5Animation), PLUS_5_CLIP);
      break;
    case 4:
      Reverse(Hint(&C::tutorial4_5Animation), PLUS_5_CLIP);
      Normal(Hint(&C::tutorial4_6Animation), PLUS_5_CLIP);
      break;
    default:
      Reverse(Hint(&C::tutorial4_6Animation), PLUS_5_CLIP);
      ShowNode(Hint(&C::tutorial4_3Filler), false);
      RefuseDrags(false);
      Broadcast(false);
      break;
  }
}

void TutorialGameMode::RefuseDrags(bool refuse) {
  dragsRefused_ = refuse;
  if (input::BaseListener* drags = Hint(&TutorialAnimationController::moveController)) drags->acceptsTouchEvents = !refuse;
}

void TutorialGameMode::ShowNode(engine::Node* node, bool show) {
  if (node) node->SetActive(show);
}

std::vector<LootBoxType> TutorialGameMode::ResolveLoot(const model::Sequence&, const engine::DateTime& coolDownEnd,
                                                       const engine::DateTime& now) {
  if (progress::CoolDown::IsCoolDownDone(now, coolDownEnd)) return {LootBoxType::CHEAP};
  return {LootBoxType::NONE};
}

void TutorialGameMode::OnPictureSolved() {
  if (tutorialState == LAST_STAGE) RecordCompletion();
}

void TutorialGameMode::RecordCompletion() {
  if (completion_) return;
  // The completion, the unlock, the box and the cool-down reach the store together, at the move
  // that solves the last stage: a tutorial stopped during its final animation is finished.
  engine::Prefs::Transaction transaction;
  model::Sequence& sequence = *selectedSequence;
  const engine::DateTime now = engine::Clock::Now();
  services::TorvaneSocialManager::UnlockAchievement(services::AchievementKeys::PASS_TUTORIAL);
  const engine::DateTime coolDownEnd = progress::CoolDown::GetCoolDownEnd(sequence, sequence.IsHard());
  if (!sequence.IsHard() && !PuzzlePlayerStats::sequenceCompleted.IsActivated(sequence))
    PuzzlePlayerStats::sequenceCompleted.Activate(sequence);
  UnlockNextSequence();
  std::vector<LootBoxType> boxes = ResolveLoot(sequence, coolDownEnd, now);
  const progress::CompletionRewards::Result credited =
      progress::CompletionRewards::Credit(&sequence, boxes, GetModeType(), now);
  completion_.emplace(selectedSequence, std::move(boxes));
  if (!credited.hasCooldownEnded) completion_->SetRewardCoolingDownUntil(credited.coolDownEnd);
}

void TutorialGameMode::OnGameComplete() {
  countTime = false;
  RefuseDrags(false);
  RecordCompletion();
  model::Sequence& sequence = *selectedSequence;
  sequence.ResetState();
  sequence.time = REPORTED_SECONDS;
  model::SequenceCompletion completion = *completion_;
  if (GameController::IsInstantiated()) GameController::Instance().Broadcast<SequenceCompletedMessage>(completion);
}

void TutorialGameMode::UnlockNextSequence() {
  const int count = static_cast<int>(model::SequenceLoader::sequences().size());
  const int nextNumber = std::min(selectedSequence->sequenceNumber + 1, count);
  std::shared_ptr<model::Sequence> next = model::SequenceLoader::FindSequence(nextNumber);
  if (!next) {
    engine::Log::Error("Cannot unlock the sequence after the tutorial: the catalogue has no sequence " +
                       std::to_string(nextNumber));
    return;
  }
  if (!PuzzlePlayerStats::sequenceUnlockState.IsActivated(*next) && GameController::IsInstantiated())
    GameController::Instance().Broadcast<UnlockSequenceMessage>(*next);
  PuzzlePlayerStats::UnlockSequence(*next);
}

void TutorialGameMode::Normal(engine::Animator* animation, const char* key) {
  if (!animation || !animation->HasState(key)) return;
  animation->SetStateSpeed(key, 1);
  animation->Play(key);
}

void TutorialGameMode::Reverse(engine::Animator* animation, const char* key, float speed) {
  if (!animation || !animation->HasState(key)) return;
  // Only what is shown is hidden: a clip already run backwards (or never played) is left at rest.
  if (animation->CurrentState() != key || animation->StateSpeed(key) < 0) return;
  animation->SetStateSpeed(key, -speed);
  if (animation->Finished()) animation->PlayFromEnd(key);
}

void TutorialGameMode::SpeedUp(engine::Animator* animation, const char* key, float speed) {
  if (!animation || !animation->HasState(key)) return;
  animation->SetStateSpeed(key, speed);
}

}  // namespace mavrel::game
