// The game's addresses: only a plain web address is taken, and a bad file is named with its fault.
#include <gtest/gtest.h>

#include <string>

#include "engine/Resources.h"
#include "services/GameLinks.h"

using mavrel::services::GameLinks;

TEST(GameLinks, OnlyAPlainWebAddressIsTaken) {
  struct Case {
    const char* address;
    const char* problem;  // "" when it is taken
  } cases[] = {
      {"https://mavrel.example.org", ""},
      {"http://mavrel.example.org/rate?from=game#top", ""},
      {"", "is empty"},
      {"mavrel.example.org", "is not a web address"},
      {"file:///etc/passwd", "is not a web address"},
      {"javascript:alert(1)", "is not a web address"},
      {"https://a.org/x --new-window", "holds a space"},
      {"https://a.org/\"; rm -rf ~", "holds a space, a quote"},
      {"https://a.org/\nsecond", "control character"},
      {"https://", "names no host"},
      {"https:///path", "names no host"},
      {"https://-flag", "names no host"},
      {"https://user@evil.org", "names no host"},
  };
  for (const Case& c : cases) {
    const std::string problem = GameLinks::AddressProblem(c.address);
    if (*c.problem == '\0') {
      EXPECT_EQ(problem, "") << c.address;
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << c.address << ": " << problem;
    }
  }
}

TEST(GameLinks, TheShippedFileNamesTheHomepageAndABadOneIsNamedWithItsFault) {
  mavrel::engine::Resources::SetRoot(MAVREL_SOURCE_DIR "/assets");
  EXPECT_EQ(GameLinks::Homepage(), "https://mavrel.example.org");
  EXPECT_TRUE(GameLinks::Problems().empty());
  struct Case {
    const char* text;
    const char* problem;
  } cases[] = {
      {"", "Settings/links.json: not a JSON object"},
      {"[1, 2]", "Settings/links.json: not a JSON object"},
      {"{\"home\": \"https://a.org\"}", "Settings/links.json: \"homepage\" must be a text"},
      {"{\"homepage\": 7}", "Settings/links.json: \"homepage\" must be a text"},
      {"{\"homepage\": \"ftp://a.org\"}", "Settings/links.json: \"homepage\": \"ftp://a.org\" is not a web address"},
  };
  for (const Case& c : cases) {
    GameLinks::Load(c.text);
    ASSERT_EQ(GameLinks::Problems().size(), 1u) << c.text;
    EXPECT_NE(GameLinks::Problems()[0].find(c.problem), std::string::npos) << GameLinks::Problems()[0];
    EXPECT_EQ(GameLinks::Homepage(), "") << "nothing of a refused file is used";
  }
}
