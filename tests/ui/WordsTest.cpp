// The game's words in each of its languages: every move challenge has one name (its move budget) on
// its card, the mode card's badge, its achievement and its result; each language has one word for
// the tutorial and one for the move challenges, and speaks to the player in one register.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "MenuTestSupport.h"
#include "audio/LanguageSettings.h"
#include "audio/Localisation.h"
#include "core/LanguageMessages.h"
#include "game/MoveChallengeGameMode.h"
#include "ui/kit/AchievementTexts.h"
#include "ui/menus/MoveChallengeCardController.h"

using namespace mavrel;
using namespace mavrel::ui;
using namespace mavrel::ui::testing;
using audio::LanguageSettings;
using audio::Localisation;
using game::GameModeType;

namespace {

// The numbers written in a text.
std::set<std::string> Numbers(const std::string& text) {
  std::set<std::string> found;
  const std::regex digits("[0-9]+");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), digits); it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

// The words of a text in upper case (letters of several bytes kept inside their word).
std::vector<std::string> WordsOf(const std::string& text) {
  std::vector<std::string> words(1);
  for (const char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (std::isalpha(c) || c >= 0x80) words.back() += static_cast<char>(std::toupper(c));
    else if (!words.back().empty()) words.emplace_back();
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

std::string In(int language, const std::string& key) {
  const std::vector<std::string>* lines = Localisation::Find(language, key);
  return lines && !lines->empty() ? lines->front() : "(no text for " + key + ")";
}

class Words : public MenuScene {
 protected:
  void TearDown() override {
    MenuScene::TearDown();
    LanguageSettings::SetRunOverride(std::nullopt);
  }
  void Speak(int language) {
    LanguageSettings::SetRunOverride(language);
    controller->Broadcast<game::LanguageChangedMessage>(language);
    Frames(1);
  }
};

}  // namespace

// Each challenge is called by its move budget wherever it is named: its card's title, the badge of
// the first one on the mode card, the achievement for passing it, and its result.
TEST_F(Words, EachMoveChallengeHasOneNameEverywhereInEveryLanguage) {
  struct Case {
    GameModeType type;
    const char* card;
  } cases[] = {{GameModeType::TWENTYMOVE, "TwentyMovesCard"},
               {GameModeType::FIFTYMOVE, "FiftyMovesCard"},
               {GameModeType::ONEHUNDRED, "OneHundredMovesCard"}};
  for (int language : LanguageSettings::Offered()) {
    Speak(language);
    for (const Case& c : cases) {
      const game::MoveChallengeRules& rules = *game::MoveChallengeRules::For(c.type);
      const std::set<std::string> name{std::to_string(rules.maxMoves)};
      SCOPED_TRACE(LanguageSettings::CodeOf(language) + " " + c.card);
      const auto& card = *challengeNode->FindDeep(c.card)->GetComponent<MoveChallengeCardController>();
      EXPECT_EQ(Numbers(card.titleText->text), name) << card.titleText->text;
      const AchievementText* achievement = FindAchievementText(rules.achievement);
      ASSERT_NE(achievement, nullptr);
      EXPECT_EQ(Numbers(In(language, achievement->description)), name) << In(language, achievement->description);
      const std::string result = LanguageSettings::Format("{0}-MOVE CHALLENGE PASSED", {std::to_string(rules.maxMoves)});
      EXPECT_EQ(Numbers(result), name) << result;
    }
    const std::string badge = modeNode->FindDeep("MovesBadge")->FindDeep("Count")->GetComponent<engine::UiText>()->text;
    EXPECT_EQ(badge, std::to_string(game::MoveChallengeRules::For(GameModeType::TWENTYMOVE)->maxMoves))
        << "the mode card's badge names the first challenge";
  }
}

// A language calls the tutorial by one word, and the move challenges by one, in every text that
// names them (the card's caption, the achievements, the tips, the menus).
TEST_F(Words, EachLanguageHasOneWordForTheTutorialAndOneForTheMoveChallenges) {
  struct Case {
    const char* code;
    const char* tutorial;   // the word (or, where the language declines it, its stem)
    const char* challenge;
  } cases[] = {
      {"en", "TUTORIAL", "CHALLENGE"}, {"fi", "OPPITUN", "HAASTE"}, {"fr", "DIDACTICIEL", "DÉFI"},
      {"de", "TUTORIAL", "CHALLENGE"}, {"es", "TUTORIAL", "DESAFÍO"}, {"pt", "TUTORIAL", "DESAFIO"},
      {"da", "VEJLEDNING", "UDFORDRING"},
  };
  ASSERT_EQ(std::size(cases), LanguageSettings::Offered().size());
  const auto& english = Localisation::Languages().at(LanguageSettings::ENGLISH).texts;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const int language = *LanguageSettings::FromCode(c.code);
    int tutorialTexts = 0, challengeTexts = 0;
    for (const auto& [key, lines] : english) {
      const std::string text = In(language, key);
      if (key.find("TUTORIAL") != std::string::npos) {
        ++tutorialTexts;
        EXPECT_NE(text.find(c.tutorial), std::string::npos) << key << ": " << text;
      }
      if (key.find("MOVE CHALLENGE") != std::string::npos) {
        ++challengeTexts;
        EXPECT_NE(text.find(c.challenge), std::string::npos) << key << ": " << text;
      }
    }
    EXPECT_GE(tutorialTexts, 3);
    EXPECT_GE(challengeTexts, 6);
  }
}

// Each language speaks to the player in one register, the familiar one of games ("DID YOU KNOW" is
// "WUSSTEST DU" like "HILF UNS", not "WUSSTEN SIE"): no text has a word of the polite form.
TEST_F(Words, EachLanguageSpeaksInOneRegister) {
  struct Case {
    const char* code;
    std::set<std::string> polite;  // words only the other register uses
  } cases[] = {
      {"de", {"SIE", "IHNEN"}},
      {"fr", {"VOUS", "VOTRE", "VOS", "SAVIEZ"}},
      {"es", {"USTED", "USTEDES"}},
      {"pt", {"TU", "TEU", "TUA", "TEUS", "TUAS", "VÓS"}},  // Portuguese speaks with VOCÊ throughout
  };
  const auto& english = Localisation::Languages().at(LanguageSettings::ENGLISH).texts;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const int language = *LanguageSettings::FromCode(c.code);
    for (const auto& [key, lines] : english) {
      const std::vector<std::string>* texts = Localisation::Find(language, key);
      ASSERT_NE(texts, nullptr) << key;
      for (const std::string& text : *texts)
        for (const std::string& w : WordsOf(text)) EXPECT_EQ(c.polite.count(w), 0u) << key << ": " << text;
    }
  }
}
