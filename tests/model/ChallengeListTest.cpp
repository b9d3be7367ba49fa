// The challenge list read piece by piece, each piece with the line it stands on.
#include <gtest/gtest.h>

#include <string>

#include "model/ChallengeList.h"
#include "model/LevelLoader.h"

using namespace mavrel::model;

namespace {

TEST(ChallengeList, PiecesAreReadAsTheyStandWithTheirLines) {
  struct Expected {
    std::string name;
    int line;
    std::optional<int> picture;
  };
  // White space inside a piece breaks its name, as the game reads the pieces as they stand.
  const std::string text = "level-12,level-3,\nlevel-40,\n\n picture-3,level-7 ,level-,level-x9,\r\nlevel-0,level-0";
  const std::vector<Expected> expected = {{"level-12", 1, 12},         {"level-3", 1, 3},
                                          {"\nlevel-40", 2, std::nullopt},       {"\n\n picture-3", 4, std::nullopt},
                                          {"level-7 ", 4, std::nullopt}, {"level-", 4, std::nullopt},
                                          {"level-x9", 4, std::nullopt}, {"\r\nlevel-0", 5, std::nullopt}, {"level-0", 5, 0}};
  const std::vector<ChallengeEntry> entries = ReadChallengeList(text);
  ASSERT_EQ(entries.size(), expected.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(entries[i].name, expected[i].name);
    EXPECT_EQ(entries[i].line, expected[i].line);
    EXPECT_EQ(entries[i].picture, expected[i].picture);
  }
  ASSERT_EQ(ReadChallengeList("").size(), 1u);
  EXPECT_EQ(ReadChallengeList("")[0].picture, std::nullopt);
}

TEST(ChallengeList, ALongLineKeepsTheLinesOfWhatFollows) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "level-12,";
  text += "\nlevel-5,level-5,\n\nlevel-6";
  const std::vector<ChallengeEntry> entries = ReadChallengeList(text);
  ASSERT_EQ(entries.size(), 100003u);
  EXPECT_EQ(entries[99999].line, 1);
  EXPECT_EQ(entries[100000].line, 2);
  EXPECT_EQ(entries[100001].line, 2);
  EXPECT_EQ(entries[100001].picture, 5);
  EXPECT_EQ(entries[100002].line, 4);
}

// What start-up and the level tool hold the list to: it is there, and every piece names a picture.
TEST(ChallengeList, TheCheckNamesTheResourceAndTheLineOfEveryBadPiece) {
  LevelLoader::Reset();
  ASSERT_TRUE(LevelLoader::LoadLevelDefinitions({{"level-3", "0,1,2,0"}, {"level-7", "0,0,1,1"}}));
  const auto said = [](const std::vector<LoadProblem>& problems) {
    std::vector<std::string> out;
    for (const LoadProblem& p : problems) out.push_back(p.ToString());
    return out;
  };
  int entries = -1;
  EXPECT_TRUE(CheckChallengeList({{"challenges", "level-3,level-7"}}, &entries).empty());
  EXPECT_EQ(entries, 2);
  EXPECT_EQ(said(CheckChallengeList({})), std::vector<std::string>{"Survival: holds no challenge list"});
  EXPECT_EQ(said(CheckChallengeList({{"challenges", "level-3,\nlevel-9,garbage,\t"}})),
            (std::vector<std::string>{"Survival/challenges line 2: \"\\nlevel-9\" is not a level name like level-12",
                                      "Survival/challenges line 2: \"garbage\" is not a level name like level-12",
                                      "Survival/challenges line 2: \"\\t\" is not a level name like level-12"}));
  EXPECT_EQ(said(CheckChallengeList({{"list", "level-7,level-8"}})),
            std::vector<std::string>{"Survival/list line 1: level-8 names no picture"});
  EXPECT_EQ(said(CheckChallengeList({{"list", ""}})),
            std::vector<std::string>{"Survival/list line 1: \"\" is not a level name like level-12"});
  LevelLoader::Reset();
}

}  // namespace
