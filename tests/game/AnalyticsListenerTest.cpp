// The analytics reports of the game flow: each message gives its event with the values the
// service expects; completed sequences also reach the social network.
#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "core/GameModeContainer.h"
#include "core/MoveModeMessages.h"
#include "game/AnalyticsListener.h"
#include "game/FacebookAnalyticsListener.h"
#include "services/Analytics.h"
#include "tests/support/game/StubGameMode.h"

using namespace mavrel;
using namespace mavrel::game;
using fixtures::FlowTest;
using services::Analytics;
using services::AnalyticsEvent;

namespace {

class Reports : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    controller->node().AddComponent<AnalyticsListener>();
    controller->node().AddComponent<FacebookAnalyticsListener>();
    scene->Frame(fixtures::FRAME);
    Analytics::Clear();
  }
  // The events of that name, oldest first.
  std::vector<AnalyticsEvent> Events(const std::string& name) const {
    std::vector<AnalyticsEvent> found;
    for (const auto& e : Analytics::Recent())
      if (e.name == name) found.push_back(e);
    return found;
  }
  static float Float(const AnalyticsEvent& e, const char* key) { return std::get<float>(e.values.at(key).Get()); }
  static int32_t Int(const AnalyticsEvent& e, const char* key) { return std::get<int32_t>(e.values.at(key).Get()); }
};

TEST_F(Reports, ASequenceCompletedWithTimeLeftAndBonusIsReportedToAnalyticsAndTheSocialNetwork) {
  StartSequence(3);
  sequence->SetBonusTime(10);
  SolvePicture(15.0);
  SolvePicture(14.5);  // 30 + 2 + 10 - 29.5 = 12.5 left
  ASSERT_EQ(Events("sequence.started").size(), 1u);
  EXPECT_TRUE(Events("sequence.started")[0].values.at("name") == "seq-3");
  const auto completed = Events("sequence.completed");
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_TRUE(completed[0].values.at("name") == "seq-3");
  EXPECT_NEAR(Float(completed[0], "time_left"), 12.5f, 0.02f);
  EXPECT_FLOAT_EQ(Float(completed[0], "used-time-bonus"), 10.0f);
  const auto social = Events("fb_mobile_level_achieved");
  ASSERT_EQ(social.size(), 1u);
  EXPECT_EQ(social[0].service, "social");
  EXPECT_TRUE(social[0].values.at("fb_level") == "3");
  EXPECT_EQ(social[0].values.size(), 1u);
}

TEST_F(Reports, AFailedSequenceNamesThePictureItStoppedAt) {
  StartSequence(1);
  sequence->SetBonusTime(5);
  SolvePicture(1.0);
  controller->Broadcast<StartGameMessage>();
  Frames(40.0);
  const auto failed = Events("sequence.failed");
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_TRUE(failed[0].values.at("name") == "seq-1");
  EXPECT_EQ(Int(failed[0], "level"), 1);
  EXPECT_FLOAT_EQ(Float(failed[0], "used-time-bonus"), 5.0f);
  EXPECT_TRUE(Events("sequence.completed").empty());
}

TEST_F(Reports, MoveChallengesAreNamedByTheirModeWithWhatTheyCarried) {
  struct Case {
    GameModeType type;
    const char* name;
    bool savedGame;
  };
  for (const Case& c : {Case{GameModeType::TWENTYMOVE, "mode-TwentyMovesGameMode", true},
                        Case{GameModeType::FIFTYMOVE, "mode-FiftyMovesGameMode", false},
                        Case{GameModeType::ONEHUNDRED, "mode-OneHundredMovesGameMode", false}}) {
    SCOPED_TRACE(c.name);
    Analytics::Clear();
    if (c.savedGame)
      progress::PuzzlePlayerStats::gameModeStates.StartMode(GameModeContainer(c.type, "1,2,3,0", "3,2,1,0", 4, 2, 1, 1));
    auto moves = std::make_shared<model::Sequence>(100.0f, 20);
    moves->userMoves = 17;
    testsupport::StubGameMode mode(c.type, moves);
    controller->Broadcast<StartMoveModeMessage>(static_cast<GameMode&>(mode));
    controller->Broadcast<ContinueMoveModeMessage>(static_cast<GameMode&>(mode));
    controller->Broadcast<MoveModeCompletedMessage>(static_cast<GameMode&>(mode));
    const auto& events = Analytics::Recent();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "movemode.started");
    EXPECT_TRUE(events[0].values.at("name") == c.name);
    EXPECT_TRUE(events[0].values.at("had-running-game") == (c.savedGame ? "True" : "False"));
    EXPECT_EQ(events[1].name, "movemode.continued");
    EXPECT_TRUE(events[1].values.at("name") == c.name);
    EXPECT_EQ(events[2].name, "movemode.completed");
    EXPECT_EQ(Int(events[2], "moves-left"), 3);
    EXPECT_EQ(Int(events[2], "pictures-passed"), 0) << "a mode that saves no game has passed nothing";
  }
}

// The sequence events and the social network's level event name the catalogue's sequences: a
// mode that plays a private sequence (number 0) reports itself through its own events only.
TEST_F(Reports, OnlyTheCataloguesSequencesAreReportedAsSequences) {
  struct Case {
    GameModeType type;
    bool reported;
  };
  for (const Case& c : {Case{GameModeType::NORMAL, true}, Case{GameModeType::TUTORIAL, true},
                        Case{GameModeType::TWENTYMOVE, false}, Case{GameModeType::FIFTYMOVE, false},
                        Case{GameModeType::ONEHUNDRED, false}, Case{GameModeType::SURVIVAL, false},
                        Case{GameModeType::PRACTICE, false}}) {
    SCOPED_TRACE(GameModeTypeName(c.type));
    Analytics::Clear();
    auto played = model::SequenceLoader::FindSequence(1);
    if (!c.reported) {  // a private sequence: the pictures of one, and no number
      played = std::make_shared<model::Sequence>(*played);
      played->sequenceNumber = 0;
    }
    auto mode = std::make_shared<testsupport::StubGameMode>(c.type, played);
    controller->StartMode(mode);
    model::SequenceCompletion completion(played, {});
    controller->Broadcast<SequenceCompletedMessage>(completion);
    controller->Broadcast<SequenceFailedMessage>(*played);
    for (const char* name : {"sequence.started", "sequence.completed", "sequence.failed", "fb_mobile_level_achieved"})
      EXPECT_EQ(Events(name).size(), c.reported ? 1u : 0u) << name;
  }
}

}  // namespace
