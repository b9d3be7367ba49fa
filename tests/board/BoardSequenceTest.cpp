// The start and end of a picture: the solved picture, the shrink, the shuffle, touch, the wobble.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardTestSupport.h"
#include "board/GridAnimations.h"
#include "engine/Time.h"
#include "core/SceneHooks.h"
#include "core/PlayMessages.h"
#include "core/SequenceMessages.h"

using namespace mavrel;
using boardtest::BoardScene;

namespace {
constexpr const char* TARGET = "0,0,0,0,0,4,3,0,0,1,2,0,0,0,0,0";
constexpr const char* SHUFFLE = "0,0,0,0,4,3,0,0,0,0,1,2,0,0,0,0";

struct SequenceScene : BoardScene {
  float Scale() { return Grid().rows()->Get(1)[1].transform->localScale.x; }
  std::string Shown() {
    std::string out;
    for (int r = 0; r < 4; ++r)
      for (auto& t : Grid().rows()->Get(r)) out += (out.empty() ? "" : ",") + std::to_string(t.imageKey);
    return out;
  }
};
}  // namespace

TEST_F(SequenceScene, APictureShowsSolvedThenShrinksThenShowsItsShuffleAndAllowsDragging) {
  struct Hooks : game::SceneHooks {
    std::vector<game::SceneId> roots;
    void RootChangeTo(game::SceneId scene) override { roots.push_back(scene); }
  } hooks;
  game::SceneHooks::Set(&hooks);
  StartPicture(TARGET, SHUFFLE, false);
  game::SceneHooks::Set(nullptr);
  EXPECT_EQ(hooks.roots, std::vector<game::SceneId>{game::SceneId::GameRootScene}) << "the game board becomes the root";
  EXPECT_FALSE(game::Globals::touchEnabled);
  EXPECT_EQ(Shown(), TARGET);
  EXPECT_NEAR(Scale(), 0.97f, 1e-6f);
  Step(2);
  EXPECT_NEAR(Scale(), 1.0f, 1e-6f) << "the solved picture shows without gaps";
  StepSeconds(1.1f);
  EXPECT_EQ(Shown(), TARGET);
  EXPECT_NEAR(Scale(), 1.0f, 1e-6f);
  EXPECT_FALSE(game::Globals::touchEnabled);
  // Then it shrinks to nothing, the shuffle grows in, and play begins.
  float smallest = 1;
  bool shuffledSeen = false;
  for (int i = 0; i < 30; ++i) {
    Step();
    smallest = std::min(smallest, Scale());
    if (Shown() == SHUFFLE) {
      shuffledSeen = true;
      EXPECT_LE(Scale(), 0.97f + 1e-6f);
    }
  }
  EXPECT_TRUE(shuffledSeen);
  EXPECT_NEAR(smallest, 0.0f, 1e-6f);
  StepSeconds(0.3f);
  EXPECT_NEAR(Scale(), 0.97f, 1e-6f);
  EXPECT_TRUE(game::Globals::touchEnabled);
  EXPECT_EQ(recorder->Names(), (std::vector<std::string>{"StartNextLevel", "StartGame"}));
  EXPECT_EQ(engine::FrameRate::Target(), 45);
  EXPECT_FALSE(board.gridControllerBehaviour->startLevelAnimation()->State() != util::RunState::STOPPED);
}

TEST_F(SequenceScene, APauseHoldsTheSolvedPictureUntilResumed) {
  StartPicture(TARGET, SHUFFLE, false);
  StepSeconds(0.3f);
  controller->Broadcast<game::PauseGameMessage>(true);
  StepSeconds(3);
  EXPECT_EQ(Shown(), TARGET);
  EXPECT_NEAR(Scale(), 1.0f, 1e-6f) << "the shrink must not start while paused";
  EXPECT_FALSE(game::Globals::touchEnabled);
  controller->Broadcast<game::PauseGameMessage>(false);
  StepSeconds(1.6f);
  EXPECT_EQ(Shown(), SHUFFLE);
  EXPECT_TRUE(game::Globals::touchEnabled);
}

TEST_F(SequenceScene, EndingTheGameDuringTheStartStopsItWithDraggingOff) {
  StartPicture(TARGET, SHUFFLE, false);
  StepSeconds(0.5f);
  controller->Broadcast<game::EndGameMessage>();
  StepSeconds(3);
  EXPECT_FALSE(game::Globals::touchEnabled);
  EXPECT_EQ(recorder->Find("StartGame"), nullptr);
  EXPECT_EQ(Shown(), TARGET);
}

TEST_F(SequenceScene, TheWinPulsesLargerSmallerLargerAndSettlesThenAnnouncesBothMessagesInOrder) {
  StartPicture(TARGET, TARGET);
  EXPECT_EQ(recorder->Find("LevelCompleted"), nullptr) << "a board that starts solved waits for a release";
  long start = scene.time().frameCount;
  board.gridControllerBehaviour->DisplayFinalOrder();
  EXPECT_FALSE(game::Globals::touchEnabled);
  ASSERT_NE(recorder->Find("LevelCompleted"), nullptr) << "level completed comes at once";
  float largest = 0, smallest = 2;
  while (!recorder->Find("PictureCompleted") && scene.time().frameCount < start + 120) {
    Step();
    largest = std::max(largest, Scale());
    smallest = std::min(smallest, Scale());
  }
  ASSERT_NE(recorder->Find("PictureCompleted"), nullptr);
  EXPECT_NEAR(largest, 1.2f, 1e-5f);
  EXPECT_NEAR(smallest, 0.8f, 1e-5f);
  EXPECT_NEAR(Scale(), 1.0f, 1e-6f);
  EXPECT_TRUE(game::Globals::touchEnabled);
  const long frames = recorder->Find("PictureCompleted")->frame - start;
  EXPECT_GE(frames, 46);  // 0.6 s of wobble and 0.2 s of rest at 60 frames per second
  EXPECT_LE(frames, 56);
  auto names = recorder->Names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "LevelCompleted"), 1);
  EXPECT_LT(std::find(names.begin(), names.end(), "LevelCompleted"), std::find(names.begin(), names.end(), "PictureCompleted"));
}

TEST_F(SequenceScene, AScaleAnimationStepsOncePerFrameAndEndsExactly) {
  StartPicture(TARGET, SHUFFLE);
  std::vector<float> seen;
  auto rows = std::static_pointer_cast<board::TileContainer>(Grid().rows());
  board.gridControllerBehaviour->StartRoutine(board::GridAnimations::AnimateScale(rows, {1, 1, 0}, {0, 0, 0}, 0.12f));
  for (int i = 0; i < 12; ++i) {
    Step();
    seen.push_back(Scale());
  }
  int between = static_cast<int>(std::count_if(seen.begin(), seen.end(), [](float s) { return s > 0 && s < 1; }));
  EXPECT_GE(between, 7);
  EXPECT_LE(between, 8);
  EXPECT_EQ(seen.back(), 0.0f);
  EXPECT_TRUE(std::is_sorted(seen.rbegin(), seen.rend()));
}
