// Level identifiers: parsing, text form, ordering, equality and hashing.
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "model/LevelNumber.h"
#include "model/ResourceFormatError.h"

using namespace mavrel::model;

TEST(LevelNumber, ParsesAndPrintsItsTextForm) {
  LevelNumber n("12-3");
  EXPECT_EQ(n.level, 12);
  EXPECT_EQ(n.difficulty, 3);
  EXPECT_EQ(n.ToString(), "12-3");
  EXPECT_EQ(LevelNumber(" 7 - 2 ").ToString(), "7-2");
}

class LevelNumberBadText : public ::testing::TestWithParam<const char*> {};

TEST_P(LevelNumberBadText, IsRefusedNamingTheText) {
  try {
    LevelNumber n(GetParam());
    FAIL() << "accepted " << GetParam() << " as " << n;
  } catch (const ResourceFormatError& error) {
    EXPECT_NE(std::string(error.what()).find(std::string("'") + GetParam() + "'"), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, LevelNumberBadText,
                         ::testing::Values("12", "", "-", "12-", "-3", "a-1", "12-x", "12-3x", "1 2-3",
                                           "99999999999-1", "7-2-9", "12-3-"));

TEST(LevelNumber, OrdersByLevelThenDifficulty) {
  LevelNumber n(3, 1);
  EXPECT_LT(n.CompareTo(LevelNumber(3, 2)), 0);
  EXPECT_GT(n.CompareTo(LevelNumber(2, 9)), 0);
  EXPECT_EQ(n.CompareTo(LevelNumber(3, 1)), 0);
  EXPECT_LT(n, LevelNumber(3, 2));
  EXPECT_GT(n, LevelNumber(2, 9));
}

TEST(LevelNumber, CompareToAnEmptyOrForeignObject) {
  LevelNumber n(3, 1);
  EXPECT_EQ(n.CompareTo(static_cast<const LevelNumber*>(nullptr)), 1);
  EXPECT_EQ(n.CompareTo(std::any()), 1);
  EXPECT_EQ(n.CompareTo(std::any(static_cast<const LevelNumber*>(nullptr))), 1);
  LevelNumber other(4, 0);
  EXPECT_LT(n.CompareTo(&other), 0);
  EXPECT_LT(n.CompareTo(std::any(other)), 0);
  try {
    n.CompareTo(std::any(std::string("3-1")));
    FAIL() << "a string was compared";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Object is not a LevelNumber");
  }
}

TEST(LevelNumber, EqualsAndHash) {
  LevelNumber a(3, 1);
  LevelNumber b(3, 1);
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a != b);
  EXPECT_TRUE(a.Equals(b));
  EXPECT_TRUE(a.Equals(&b));
  EXPECT_FALSE(a.Equals(static_cast<const LevelNumber*>(nullptr)));
  EXPECT_TRUE(a.Equals(std::any(b)));
  EXPECT_FALSE(a.Equals(std::any()));
  EXPECT_FALSE(a.Equals(std::any(31)));
  EXPECT_FALSE(a == LevelNumber(1, 3));
  EXPECT_EQ(LevelNumber(12, 3).GetHashCode(), 12 ^ 3);

  std::unordered_map<LevelNumber, int> map;
  map[LevelNumber(3, 1)] = 7;
  map[LevelNumber(1, 3)] = 8;  // same hash, different key
  EXPECT_EQ(map.at(b), 7);
  EXPECT_EQ(map.at(LevelNumber("1-3")), 8);
}
