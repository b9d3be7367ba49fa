// The sequence catalogue: the sequence format, loading, shuffles per run and refused resources.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "engine/Log.h"
#include "model/LevelLoader.h"
#include "model/ResourceFormatError.h"
#include "model/SequenceLoader.h"

using namespace mavrel;
using namespace mavrel::model;
using engine::LogCapture;
using engine::LogLevel;
using engine::TextResource;

namespace {

// Pictures 3, 7, 12 and 9, with prepared shuffles for 12 at difficulties 1 and 3 only.
class SequenceLoaderTest : public fixtures::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    ASSERT_TRUE(LevelLoader::LoadLevelDefinitions({{"level-3", "1,2,3,0"},
                                                   {"level-7", "0,0,0,0,0,4,3,0,0,1,2,0,0,0,0,0"},
                                                   {"level-9", "1,1,2,0"},
                                                   {"level-12", "1,2,3,4"}}));
    ASSERT_TRUE(LevelLoader::LoadShuffles({{"level-12-1", "4,3,2,1"}, {"level-12-3", "2,1,4,3"}}));
  }
};

}  // namespace

struct FlagCase {
  const char* content;
  bool lootDownGrade;
};

class SequenceLoaderFlag : public SequenceLoaderTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(SequenceLoaderFlag, ReadsTheDowngradeFlag) {
  ASSERT_TRUE(SequenceLoader::LoadSequence("sequence-1", GetParam().content));
  EXPECT_EQ(SequenceLoader::FindSequence(1)->lootDownGrade, GetParam().lootDownGrade);
}

INSTANTIATE_TEST_SUITE_P(Flags, SequenceLoaderFlag,
                         ::testing::Values(FlagCase{"12-1,7-2|Y", true}, FlagCase{"12-1,7-2|y", true},
                                           FlagCase{"12-1,7-2|n", false}, FlagCase{"12-1,7-2|N", false},
                                           FlagCase{"12-1,7-2|y\n", true}, FlagCase{"12-1,7-2|n\r\n", false}));

// Any other flag is refused naming the file: a mistyped flag must not quietly read as n.
class SequenceLoaderBadFlag : public SequenceLoaderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SequenceLoaderBadFlag, IsRefusedNamingTheFile) {
  LogCapture log;
  EXPECT_FALSE(SequenceLoader::LoadSequence("sequence-1", GetParam()));
  EXPECT_EQ(SequenceLoader::FindSequence(1), nullptr);
  ASSERT_EQ(SequenceLoader::Problems().size(), 1u);
  EXPECT_EQ(SequenceLoader::Problems()[0].resource, "Sequences/sequence-1");
  EXPECT_NE(SequenceLoader::Problems()[0].message.find("it must be y or n"), std::string::npos)
      << SequenceLoader::Problems()[0].message;
}

INSTANTIATE_TEST_SUITE_P(Flags, SequenceLoaderBadFlag,
                         ::testing::Values("12-1,7-2|q", "12-1,7-2|", "12-1,7-2|yes", "12-1,7-2| y", "12-1,7-2|y ",
                                           "12-1,7-2|1"));

TEST_F(SequenceLoaderTest, LoadsASequenceReadyToPlay) {
  EXPECT_EQ(SequenceLoader::maxSequenceNumber(), -1);
  ASSERT_TRUE(SequenceLoader::LoadSequence("sequence-4", "12-1, 7-2 ,3-2|y"));
  auto sequence = SequenceLoader::FindSequence(4);
  ASSERT_NE(sequence, nullptr);
  EXPECT_EQ(sequence->sequenceNumber, 4);
  EXPECT_EQ(sequence->ToString(), "4");
  ASSERT_EQ(sequence->levels.size(), 3u);
  EXPECT_EQ(sequence->levels[0].levelNumber, LevelNumber(12, 1));
  EXPECT_EQ(sequence->levels[1].levelNumber, LevelNumber(7, 2));
  EXPECT_EQ(sequence->levels[2].levelNumber, LevelNumber(3, 2));
  EXPECT_EQ(sequence->levels[0].level, LevelLoader::GetPicture(12));
  EXPECT_EQ(sequence->levels[2].level, LevelLoader::GetPicture(3));
  EXPECT_EQ(sequence->levels[0].shuffle, nullptr);  // drawn when a run starts
  EXPECT_FLOAT_EQ(sequence->initialTime, 30);
  EXPECT_FLOAT_EQ(sequence->GetTime(), 30);
  EXPECT_EQ(sequence->GetMovesLeft(), 10);
  EXPECT_EQ(sequence->currentState, 0);
  EXPECT_EQ(SequenceLoader::maxSequenceNumber(), 4);

  ASSERT_TRUE(SequenceLoader::LoadSequence("sequence-2.txt", "9-1|n"));
  EXPECT_EQ(SequenceLoader::maxSequenceNumber(), 4);
  EXPECT_NE(SequenceLoader::FindSequence(2), nullptr);
  EXPECT_EQ(SequenceLoader::sequences().size(), 2u);
}

TEST_F(SequenceLoaderTest, GetLevelsParsesIdentifiers) {
  EXPECT_EQ(SequenceLoader::GetLevels({"12-1", "7-3"}), (std::vector<LevelNumber>{{12, 1}, {7, 3}}));
  EXPECT_THROW(SequenceLoader::GetLevels({"12-1", "7"}), ResourceFormatError);
  EXPECT_THROW(SequenceLoader::GetLevels({" "}), ResourceFormatError);
}

TEST_F(SequenceLoaderTest, InitLevelsReportsAMissingPicture) {
  Sequence sequence(30, 10);
  sequence.levels.emplace_back(LevelNumber(3, 1), nullptr, nullptr);
  sequence.levels.emplace_back(LevelNumber(99, 2), nullptr, nullptr);
  LogCapture log;
  try {
    SequenceLoader::InitLevels(sequence);
    FAIL() << "a missing picture was accepted";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "Can't find key: 99-2");
  }
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_EQ(log.Lines()[0].text, "Can't find key: 99-2");
}

TEST_F(SequenceLoaderTest, HardRunsAskForShufflesTwoGradesHarder) {
  ASSERT_TRUE(SequenceLoader::LoadSequence("sequence-1", "12-1|n"));
  auto sequence = SequenceLoader::FindSequence(1);
  auto easy = LevelLoader::GetFirstShuffleFor(LevelNumber(12, 1));
  auto hard = LevelLoader::GetFirstShuffleFor(LevelNumber(12, 3));

  LogCapture log;
  sequence->LoadShuffles();
  EXPECT_EQ(sequence->levels[0].shuffle, easy);
  sequence->SetIsHard(true);
  sequence->LoadShuffles();
  EXPECT_EQ(sequence->levels[0].shuffle, hard);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SequenceLoaderTest, AHardRunOfTheHighestDifficultyDoesNotWrapRound) {
  ASSERT_TRUE(SequenceLoader::LoadSequence("sequence-1", "12-2147483647|n"));
  auto sequence = SequenceLoader::FindSequence(1);
  sequence->SetIsHard(true);
  LogCapture log;
  sequence->LoadShuffles();
  EXPECT_EQ(sequence->levels[0].shuffle, LevelLoader::GetFirstShuffleFor(LevelNumber(12, 3)));
  EXPECT_TRUE(log.Has(LogLevel::Warning, "LevelShuffleNotFoundGaveEasier 12-2147483647 3"));
}

TEST_F(SequenceLoaderTest, ShuffleFallsBackPerPictureAndDrawsAnewEachRun) {
  ASSERT_TRUE(SequenceLoader::LoadSequence("sequence-1", "12-2,7-1|n"));
  auto sequence = SequenceLoader::FindSequence(1);
  LogCapture log;
  SequenceLoader::Shuffle(*sequence, 0);
  EXPECT_EQ(sequence->levels[0].shuffle, LevelLoader::GetFirstShuffleFor(LevelNumber(12, 1)));
  ASSERT_NE(sequence->levels[1].shuffle, nullptr);
  EXPECT_EQ(sequence->levels[1].shuffle->levelNumber(), 7);
  EXPECT_EQ(log.Count(LogLevel::Warning, "LevelShuffleNotFoundGaveEasier 12-2 1"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "LevelShuffleNotFoundGaveRandom 7-1"), 1);

  auto firstRandom = sequence->levels[1].shuffle;
  SequenceLoader::Shuffle(*sequence, 0);
  EXPECT_NE(sequence->levels[1].shuffle, firstRandom);
}

TEST_F(SequenceLoaderTest, LoadSequencesInitialisesEverySequence) {
  ASSERT_TRUE(SequenceLoader::LoadSequences({{"sequence-1", "3-1|n"}, {"sequence-2", "9-1,12-1|y"}}));
  auto first = SequenceLoader::FindSequence(1);
  first->time = 0;
  SequenceLoader::InitSequences();
  EXPECT_FLOAT_EQ(first->time, 30);
  EXPECT_EQ(SequenceLoader::maxSequenceNumber(), 2);
  EXPECT_TRUE(SequenceLoader::Problems().empty());
}

// One case per kind of malformed sequence; sequence-1 ("3-1|n") is always loaded beside it.
struct BadSequence {
  const char* name;
  std::vector<TextResource> resources;
  std::string resource;
  std::string message;
  bool alsoGap;  // the refused number leaves a gap that is reported as well
};

class SequenceLoaderMalformed : public SequenceLoaderTest, public ::testing::WithParamInterface<BadSequence> {};

TEST_P(SequenceLoaderMalformed, IsRefusedVisiblyAndTheRestStillLoads) {
  const BadSequence& c = GetParam();
  std::vector<TextResource> resources = {{"sequence-1", "3-1|n"}};
  resources.insert(resources.end(), c.resources.begin(), c.resources.end());
  LogCapture log;
  EXPECT_FALSE(SequenceLoader::LoadSequences(resources));
  const auto& problems = SequenceLoader::Problems();
  ASSERT_EQ(problems.size(), c.alsoGap ? 2u : 1u);
  EXPECT_EQ(problems[0].resource, c.resource);
  EXPECT_EQ(problems[0].line, 0);
  EXPECT_EQ(problems[0].message, c.message);
  EXPECT_EQ(log.Count(LogLevel::Error, problems[0].ToString()), 1);
  if (c.alsoGap) {
    EXPECT_EQ(problems[1].resource, "Sequences");
  }
  ASSERT_NE(SequenceLoader::FindSequence(1), nullptr);
  EXPECT_EQ(SequenceLoader::FindSequence(1)->levels.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SequenceLoaderMalformed,
    ::testing::Values(
        BadSequence{"NoBar", {{"sequence-2", "3-1,7-1"}}, "Sequences/sequence-2",
                    "has no '|' between the pictures and the downgrade flag", false},
        BadSequence{"TwoBars", {{"sequence-2", "3-1|y|n"}}, "Sequences/sequence-2", "has more than one '|'", false},
        BadSequence{"NameWithoutNumber", {{"sequence-two", "3-1|n"}}, "Sequences/sequence-two",
                    "the name is not sequence-<number>", false},
        BadSequence{"NumberBelowOne", {{"sequence-0", "3-1|n"}}, "Sequences/sequence-0",
                    "sequence number 0 is below 1", false},
        BadSequence{"DuplicateNumber", {{"sequence-01", "7-1|n"}}, "Sequences/sequence-01",
                    "sequence 1 is defined twice (first by sequence-1)", false},
        BadSequence{"EmptyItem", {{"sequence-2", "3-1,,7-1|n"}}, "Sequences/sequence-2", "item 2 is empty", false},
        BadSequence{"TrailingComma", {{"sequence-2", "3-1,|n"}}, "Sequences/sequence-2", "item 2 is empty", false},
        BadSequence{"NoPictures", {{"sequence-2", "|n"}}, "Sequences/sequence-2", "item 1 is empty", false},
        BadSequence{"BadIdentifier", {{"sequence-2", "3-1,7x1|n"}}, "Sequences/sequence-2",
                    "'7x1' is not a level identifier <picture>-<difficulty>", false},
        BadSequence{"MissingPicture", {{"sequence-2", "3-1,99-1|n"}, {"sequence-3", "7-1|n"}},
                    "Sequences/sequence-2", "Can't find key: 99-1", true},
        BadSequence{"Gap", {{"sequence-3", "7-1|n"}, {"sequence-5", "9-1|n"}}, "Sequences",
                    "sequence numbers must run from 1 to 5 without gaps; missing: 2, 4", false},
        BadSequence{"LongGap", {{"sequence-3", "7-1|n"}, {"sequence-5", "9-1|n"}, {"sequence-75145431", "9-1|n"}},
                    "Sequences",
                    "sequence numbers must run from 1 to 75145431 without gaps; missing: 2, 4, 6 to 75145430", false}),
    [](const ::testing::TestParamInfo<BadSequence>& info) { return std::string(info.param.name); });

TEST_F(SequenceLoaderTest, AMissingPictureIsLoggedWithItsFixedText) {
  LogCapture log;
  EXPECT_FALSE(SequenceLoader::LoadSequence("sequence-1", "3-1,42-3|n"));
  EXPECT_EQ(log.Count(LogLevel::Error, "Can't find key: 42-3"), 2);  // the fixed line and the problem line
  bool fixedLine = false;
  for (const auto& line : log.Lines()) fixedLine |= line.text == "Can't find key: 42-3";
  EXPECT_TRUE(fixedLine);
  EXPECT_EQ(SequenceLoader::FindSequence(1), nullptr);
  EXPECT_EQ(SequenceLoader::maxSequenceNumber(), -1);
}

TEST_F(SequenceLoaderTest, LoadFromFolderAndReset) {
  fixtures::TempAssets assets;
  assets.Write("Sequences/sequence-1.txt", "3-1,7-1|n");
  assets.Write("Sequences/sequence-2.txt", "12-1|Y");
  std::string before = engine::Resources::Root();
  EXPECT_TRUE(SequenceLoader::LoadFromFolder(assets.Root()));
  EXPECT_EQ(engine::Resources::Root(), before);
  EXPECT_EQ(SequenceLoader::sequences().size(), 2u);
  EXPECT_TRUE(SequenceLoader::FindSequence(2)->lootDownGrade);

  SequenceLoader::LoadSequence("sequence-9", "nope");
  SequenceLoader::Reset();
  EXPECT_TRUE(SequenceLoader::sequences().empty());
  EXPECT_TRUE(SequenceLoader::Problems().empty());
  EXPECT_EQ(SequenceLoader::maxSequenceNumber(), -1);
}
