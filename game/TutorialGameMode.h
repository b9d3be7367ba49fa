// The tutorial: the first sequence, played as one small picture in four stages. The first three
// stages are scripted moves, each shown by its hint (a finger dragging the line to move); any other
// move puts the board back and shows the hint again, and a hint not followed within 4 seconds is
// shown again. The fourth stage teaches the show-correct-order button (hold, then let go), the time
// cards (three of them, taken from no stock, on a clock set to 5 seconds and stopped) and play
// against the clock (dropping into the clock's warning zone goes back to the time cards).
//
// A move of several tiles may be made a tile at a time: a board part of the way along the taught
// move is kept (the hint comes back after 4 idle seconds with the board put back to the step's
// start, where the hint's finger starts).
//
// Finishing it completes sequence 1, unlocks sequence 2 and gives a wood box unless sequence 1's
// reward is cooling down, all written at once. Nothing of a tutorial in progress is saved: one left
// in the middle starts again at its first stage.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/LootBoxType.h"
#include "engine/Clock.h"
#include "game/GameMode.h"
#include "model/BoardRules.h"
#include "model/Grid.h"
#include "model/LevelShufflePair.h"
#include "model/SequenceCompletion.h"

namespace mavrel::engine {
class Animator;
class Node;
}  // namespace mavrel::engine

namespace mavrel::game {

// A callback without arguments or result: a hint shown, or what a stage's end does.
using AnimationDelegate = std::function<void()>;

// One scripted step: the board it starts from, the board it asks for, and its hint.
class TutorialStep {
 public:
  TutorialStep(std::string start, std::string target, std::vector<std::string> allowed, AnimationDelegate animation);
  virtual ~TutorialStep() = default;

  std::string start, target;
  model::Grid startGrid{4}, targetGrid{4};
  std::vector<model::Grid> allowedPositions;
  // The boards part of the way along the taught move by the shortest way round (a move of two
  // tiles made one tile at a time, as the keyboard makes it); none for a move of one tile.
  std::vector<model::Grid> onTheWay;
  AnimationDelegate animation;

  // Shows the step's hint.
  virtual void DisplayAnimation();
  // Whether `currentGrid` shows one of the allowed arrangements.
  virtual bool WasAllowedStep(const model::Grid& currentGrid) const;
  virtual bool isStepCompleted(const model::Grid& currentGrid) const;
  // Whether `currentGrid` shows one of the boards on the way to the target.
  bool IsOnTheWay(const model::Grid& currentGrid) const;
  // The one move that turns the start into the target, if one does (what the step's hint shows).
  std::optional<model::BoardMove> TaughtMove() const;
};

// A step of free play: every move is allowed.
class LastTutorialStep : public TutorialStep {
 public:
  LastTutorialStep(std::string start, std::string target, AnimationDelegate animation);
  bool WasAllowedStep(const model::Grid&) const override { return true; }
};

// One stage: its start arrangement, its steps in order and what happens when they are all done.
class TutorialState {
 public:
  std::string shuffle;
  std::vector<std::unique_ptr<TutorialStep>> steps;
  AnimationDelegate onEndAnimation;
  int step = 0;

  // Back to the first step; the earned-box display is hidden.
  void Init();
  // steps[min(step, count - 1)].
  TutorialStep& GetCurrentStep() const;
  // The next step (the last one again once all are done).
  virtual TutorialStep& AdvanceToNextStep();
  bool isStepCompleted(const model::Grid& grid) const { return GetCurrentStep().isStepCompleted(grid); }
  bool WasAllowedStep(const model::Grid& grid) const { return GetCurrentStep().WasAllowedStep(grid); }
  virtual ~TutorialState() = default;
};

class TutorialGameMode : public GameMode {
 public:
  // The picture (picture 3's art) and the start of each stage, row by row.
  static constexpr const char* tutorialPicture = "0,0,0,0,0,4,3,0,0,1,2,0,0,0,0,0";
  static constexpr const char* tutorialShuffle1 = "0,0,0,0,0,4,3,0,0,0,1,2,0,0,0,0";
  static constexpr const char* tutorialShuffle2 = "0,0,0,0,0,4,3,0,2,0,0,0,0,0,0,1";
  static constexpr const char* tutorialShuffle3 = "0,0,0,0,0,4,3,0,0,1,0,2,0,0,0,0";
  static constexpr const char* tutorialShuffle4 = "0,0,0,0,0,4,3,0,2,0,0,0,0,0,0,1";
  // The boards between the steps of stages 2 and 3.
  static constexpr const char* tutorial2_1Target = "0,0,0,0, 0,4,3,0, 2,0,0,1, 0,0,0,0";
  static constexpr const char* tutorial3_1Target = "0,0,0,0, 0,4,3,2, 0,1,0,0, 0,0,0,0";
  static constexpr const char* tutorial3_2Target = "0,0,0,0, 0,4,3,2, 0,0,1,0, 0,0,0,0";
  static constexpr const char* tutorial3_3Target = "0,0,0,0, 0,4,3,0, 0,0,1,2, 0,0,0,0";
  // The stage whose solve finishes the tutorial (stages count from 0).
  static constexpr int LAST_STAGE = 3;
  // The picture whose art and thumbnail the tutorial shows.
  static constexpr int TUTORIAL_PICTURE_NUMBER = 3;
  // A hint not followed within this many seconds is shown again (stages 1 to 3).
  static constexpr float IDLE_HINT_SECONDS = 4.0f;
  // The clock of the fourth stage when the time cards are taught, and the time a finished tutorial reports.
  static constexpr float TIME_CARD_LESSON_SECONDS = 5.0f;
  static constexpr float REPORTED_SECONDS = 30.0f;
  // How much faster a hint runs when the player has done what it shows.
  static constexpr float SPEED_UP = 10.0f;
  // How much faster a caption clears when the next one takes its place.
  static constexpr float CAPTION_CLEAR_SPEED = 4.0f;
  // The clips' names (the states of the tutorial animation controller's animators).
  static constexpr const char* TUTORIAL1_CLIP = "tutorial1_animation";
  static constexpr const char* TUTORIAL2_1_CLIP = "tutorial2_1animation";
  static constexpr const char* TUTORIAL2_2_CLIP = "tutorial2_2animation";
  static constexpr const char* TUTORIAL3_1_CLIP = "tutorial3_1animation";
  static constexpr const char* TUTORIAL3_2_CLIP = "tutorial3_2animation";
  static constexpr const char* TUTORIAL3_3_CLIP = "tutorial3_3animation";
  static constexpr const char* TUTORIAL3_4_CLIP = "tutorial3_4animation";
  static constexpr const char* HOLD_POINTER_CLIP = "displayHoldPointer";
  static constexpr const char* HOLD_TEXT_CLIP = "displayHoldText";
  static constexpr const char* RELEASE_TEXT_CLIP = "displayReleaseText";
  static constexpr const char* PLUS_5_CLIP = "tutorial_plus_5";

  TutorialGameMode();

  GameModeType GetModeType() const override { return GameModeType::TUTORIAL; }
  // The first stage; the veils hidden; the time-card buttons off and the shape counter hidden (the
  // argument is not used).
  void InitGameMode(std::shared_ptr<model::Sequence> seq) override;
  // The time-card buttons on.
  void Init();
  // Init(); the first picture; a sequence of its own: number 1, an endless clock, a lower box.
  GameMode& CreateNew() override;
  model::LevelShufflePair& GetCurrentLevel() override { return currentLevel; }
  // The tutorial's picture with the current stage's start.
  model::LevelShufflePair GetNextLevel() const;
  model::LevelShufflePair LoadNextPicture() const { return GetNextLevel(); }
  // The tutorial's layer shown (again); drags refused again when the current hint refuses them.
  void OnGameSceneVisible() override;
  void AfterShuffle() override { DisplayTutorialAnimation(); }
  void OnGridUpdate(const model::Grid& currentGrid, const model::Grid& previousGrid,
                    const model::CommittedMove& move) override;
  // At the move that solves the last stage: the finish is recorded.
  void OnPictureSolved() override;
  // The stage is solved: the next one slides in, or the tutorial is finished.
  void OnPictureComplete() override;
  // The finish recorded (if the solve was not told first) and announced: SequenceCompletedMessage.
  void OnGameComplete() override;
  void CorrectImageShown(bool shown) override;
  // A card of any size moves the time-card lesson on; none is taken from the player's stock.
  void OnTimeCardUsed(progress::TimeCardSize size) override;
  // In free play of the last stage: back to the time cards, with the board and clock put back.
  void OnHurryUp() override;
  // Time running out has no consequence beyond the clock stopping.
  void OnPictureFailed() override {}
  void OnGameFailed() override {}
  // Counts the idle time; replays the hint after 4 idle seconds in stages 1 to 3.
  void OnUpdate(float deltaTime) override;

  // The stage being played (the last one for any state past it).
  TutorialState& GetState();
  const TutorialState& GetState() const;
  int Stage() const { return tutorialState; }
  // The current step's hint; the idle timer starts again.
  void DisplayTutorialAnimation();
  // The current step's board back on the board, and its hint again.
  void ResetStep();
  // One wood box when the cool-down is over at `now`, else none.
  static std::vector<progress::LootBoxType> ResolveLoot(const model::Sequence& sequence,
                                                        const engine::DateTime& coolDownEnd,
                                                        const engine::DateTime& now = engine::Clock::Now());
  // Marks the second sequence unlocked, announcing it the first time.
  void UnlockNextSequence();
  // Whether the board takes drags in the current step (free play, or a scripted stage).
  bool AcceptsDrags() const { return !dragsRefused_; }
  // The last stage's play against the clock: any move is allowed and no hint shows a move.
  bool InFreePlay() const { return tutorialState == 3 && state4.step >= 5 && !dragsRefused_; }

  // The clip operations: play from the start at normal speed; run backwards from the end (hiding what
  // it showed, when it shows something); change the speed.
  static void Normal(engine::Animator* animation, const char* key);
  // Runs a shown clip backwards to its first frame, `speed` times as fast as it ran.
  static void Reverse(engine::Animator* animation, const char* key, float speed = 1);
  static void SpeedUp(engine::Animator* animation, const char* key, float speed);

  int tutorialState = 0;
  TutorialState state1, state2, state3, state4;
  model::LevelShufflePair currentLevel;
  bool countTime = false;
  float timePassedSinceLastTutorialShownAndPlayerDidSomething = 0;

 private:
  // The hints of the fourth stage, by step.
  void Stage4Hint(int step);
  void RefuseDrags(bool refuse);
  static void ShowNode(engine::Node* node, bool show);
  // Once per tutorial: the completion marks, unlock, box and cool-down, in one transaction.
  void RecordCompletion();
  std::optional<model::SequenceCompletion> completion_;
  bool dragsRefused_ = false;
  // The board stands part of the way along the current step's move.
  bool onTheWay_ = false;
};

}  // namespace mavrel::game
