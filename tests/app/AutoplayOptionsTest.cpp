// The bot's mode options: which modes and counts are taken, and what a bad combination says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

using namespace mavrel;

namespace {

struct Parsed {
  std::optional<int> exit;
  std::string said;
  app::Options options;
};

Parsed Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "mavrel");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  Parsed p;
  testing::internal::CaptureStderr();
  p.exit = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), p.options);
  p.said = testing::internal::GetCapturedStderr();
  return p;
}

TEST(AutoplayOptions, SurvivalAndPracticeTakeACountOfPictures) {
  Parsed survival = Parse({"--autoplay", "--autoplay-mode", "survival", "--autoplay-pictures", "4"});
  EXPECT_FALSE(survival.exit) << survival.said;
  EXPECT_EQ(survival.options.autoplayMode, "survival");
  EXPECT_EQ(survival.options.autoplayPictures, 4);
  Parsed tutorial = Parse({"--autoplay", "--autoplay-mode", "tutorial"});
  EXPECT_FALSE(tutorial.exit) << tutorial.said;
  EXPECT_EQ(tutorial.options.autoplayMode, "tutorial");
  Parsed plain = Parse({"--autoplay"});
  EXPECT_FALSE(plain.exit);
  EXPECT_EQ(plain.options.autoplayMode, "sequences");
  EXPECT_EQ(plain.options.autoplayPictures, 1);
}

TEST(AutoplayOptions, ABadCombinationIsRefusedWithExitCodeTwoAndSaysWhy) {
  struct Case {
    std::vector<std::string> args;
    const char* said;
  };
  const Case cases[] = {
      {{"--autoplay-mode", "survival"}, "--autoplay-mode needs --autoplay"},
      {{"--autoplay-pictures", "3"}, "--autoplay-pictures needs --autoplay"},
      {{"--autoplay", "--autoplay-pictures", "3"}, "--autoplay-pictures needs --autoplay-mode survival, practice or daily"},
      {{"--autoplay", "--autoplay-mode", "marathon"}, "marathon not in"},
      {{"--autoplay", "--autoplay-mode", "practice", "--autoplay-pictures", "0"}, "too small: at least 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    Parsed p = Parse(c.args);
    EXPECT_EQ(p.exit, 2);
    EXPECT_NE(p.said.find(c.said), std::string::npos) << p.said;
  }
}

}  // namespace
