// The interface's language: the stored choice over the device's language, the look-ups with their
// fallbacks, the language tables' problems, and labels that change at once when a language is picked.
#include <gtest/gtest.h>

#include <string>

#include "audio/LanguageSettings.h"
#include "audio/Localisation.h"
#include "audio/TranslatedText.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/Scene.h"
#include "core/MessageBus.h"

using namespace mavrel;
using audio::LanguageSettings;
using audio::Localisation;

namespace {

struct FakeDevice : engine::DeviceServices {
  std::string language = "en";
  bool OpenLink(const std::string&) override { return false; }
  std::string SystemLanguage() override { return language; }
  void Vibrate(int) override {}
};

class Language : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::SetCurrent(&prefs);
    engine::Device::SetServices(&device);
    Localisation::Load({
        {"en", R"({"language": 10, "code": "en", "texts": {"PLAY": "PLAY", "QUIT": "QUIT",
                    "{0} OF {1}": "{0} OF {1}", "TIPS": ["FIRST LINE", "SECOND LINE"]}})"},
        {"fi", R"({"language": 13, "code": "fi", "texts": {"PLAY": "PELAA", "{0} OF {1}": "{0}/{1}",
                    "TIPS": ["EKA", "TOKA"]}})"},
        {"de", R"({"language": 15, "code": "de", "texts": {"PLAY": "SPIELEN", "QUIT": "BEENDEN"}})"},
    });
  }
  engine::Prefs prefs;
  FakeDevice device;
};

}  // namespace

TEST_F(Language, TheStoredChoiceWinsOverTheDeviceAndTheRunsOverrideOverBoth) {
  device.language = "de";
  EXPECT_EQ(LanguageSettings::getLanguage(), LanguageSettings::GERMAN) << "no choice yet: the device's language";
  device.language = "fi";
  EXPECT_EQ(LanguageSettings::getLanguage(), LanguageSettings::FINNISH) << "followed on every look-up";
  prefs.SetInt(LanguageSettings::LANGUAGE_KEY, LanguageSettings::GERMAN);
  EXPECT_EQ(LanguageSettings::getLanguage(), LanguageSettings::GERMAN);
  LanguageSettings::SetRunOverride(LanguageSettings::SPANISH);
  EXPECT_EQ(LanguageSettings::getLanguage(), LanguageSettings::SPANISH);
  EXPECT_EQ(prefs.GetInt(LanguageSettings::LANGUAGE_KEY), LanguageSettings::GERMAN) << "an override is never stored";
  LanguageSettings::SetRunOverride(std::nullopt);
  EXPECT_EQ(LanguageSettings::getLanguage(), LanguageSettings::GERMAN);
}

TEST_F(Language, CodesMapToThePlatformsNumbers) {
  struct Case {
    const char* code;
    std::optional<int> id;
  };
  for (const Case& c : {Case{"da", 8}, Case{"EN", 10}, Case{"fi", 13}, Case{"fr", 14}, Case{"de", 15}, Case{"pt", 28},
                        Case{"es", 34}, Case{"sv", 35}, Case{"tlh", 42}, Case{"", std::nullopt},
                        Case{"e1", std::nullopt}, Case{"english", std::nullopt}})
    EXPECT_EQ(LanguageSettings::FromCode(c.code), c.id) << c.code;
  EXPECT_EQ(LanguageSettings::CodeOf(LanguageSettings::PORTUGUESE), "pt");
  EXPECT_EQ(LanguageSettings::CodeOf(35), "") << "Swedish is not offered";
}

TEST_F(Language, LookUpsFallBackToEnglishWithAWarningThenToNothing) {
  device.language = "sv";  // a language the game does not speak, and no stored choice
  engine::LogCapture log;
  EXPECT_EQ(LanguageSettings::Translate("PLAY"), "PLAY");
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "No key found for language Swedish in dictionary \"PLAY\""));
  std::map<int, std::string> noEnglish{{LanguageSettings::FINNISH, "PELAA"}};
  EXPECT_EQ(LanguageSettings::GetByLanguage(noEnglish, "test table"), "");
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "in dictionary test table"));

  prefs.SetInt(LanguageSettings::LANGUAGE_KEY, LanguageSettings::FINNISH);
  EXPECT_EQ(LanguageSettings::Translate("PLAY"), "PELAA");
  EXPECT_EQ(LanguageSettings::Translate("QUIT"), "QUIT") << "Finnish lacks it: the English text";
  EXPECT_EQ(LanguageSettings::Translate("TIPS"), "EKA\nTOKA") << "the lines of a text of several lines";
  EXPECT_EQ(LanguageSettings::Format("{0} OF {1}", {"3", "20"}), "3/20");
  log.Clear();
  EXPECT_EQ(LanguageSettings::Translate("NOT A TEXT"), "NOT A TEXT");
  EXPECT_EQ(LanguageSettings::Translate("NOT A TEXT"), "NOT A TEXT");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "No language has a text for \"NOT A TEXT\""), 1);
}

TEST_F(Language, DamagedTablesAreRefusedNamingTheFileAndMissingTextsAreListed) {
  Localisation::Load({
      {"en", R"({"language": 10, "texts": {"PLAY": "PLAY", "QUIT": "QUIT"}})"},
      {"da", R"({"language": 8, "code": "da", "texts": {"PLAY": "SPIL", "SPIL": "SPIL"}})"},
      {"fi", R"({"language": 13, "texts": {"PLAY": 3}})"},
      {"fr", R"({"texts": {}})"},
      {"de", "not json"},
      {"es", R"({"language": 8, "texts": {}})"},
  });
  std::vector<std::string> problems;
  for (const auto& p : Localisation::Problems()) problems.push_back(p.ToString());
  EXPECT_EQ(problems.size(), 4u);
  auto has = [&](const std::string& fragment) {
    for (const auto& p : problems)
      if (p.find(fragment) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("Languages/de: is not JSON"));
  EXPECT_TRUE(has("Languages/fr: has no whole-number \"language\" identifier"));
  EXPECT_TRUE(has("Languages/fi: text \"PLAY\" is neither a string nor a list of strings"));
  EXPECT_TRUE(has("Languages/es: repeats language 8 of da"));

  std::vector<std::string> missing;
  for (const auto& p : Localisation::MissingTranslations()) missing.push_back(p.ToString());
  EXPECT_EQ(missing, (std::vector<std::string>{
                         "Languages/da: has no text for \"QUIT\"",
                         "Languages/da: has a text for \"SPIL\", which the English table does not list",
                         "Languages/fi: has no text for \"PLAY\"",
                         "Languages/fi: has no text for \"QUIT\"",
                     }));
}

// An identifier outside the platform's numbering is refused whole, never cut to another language.
TEST_F(Language, ALanguageIdentifierOutOfRangeIsRefusedNamingTheFile) {
  for (const char* id : {"99999999999999", "4294967306", "-1", "40", "18446744073709551615"}) {
    SCOPED_TRACE(id);
    Localisation::Load({{"en", R"({"language": 10, "texts": {"PLAY": "PLAY"}})"},
                        {"fr", std::string(R"({"language": )") + id + R"(, "texts": {"PLAY": "JOUER"}})"}});
    ASSERT_EQ(Localisation::Problems().size(), 1u);
    EXPECT_EQ(Localisation::Problems()[0].ToString(),
              std::string("Languages/fr: has \"language\" ") + id + ", which is no language identifier (0 to 39)");
    EXPECT_EQ(Localisation::Languages().size(), 1u);
  }
  Localisation::Load({{"pt", R"({"language": 39, "texts": {}})"}, {"en", R"({"language": 10, "texts": {}})"}});
  EXPECT_TRUE(Localisation::Problems().empty());
}

TEST_F(Language, PickingALanguageStoresItAndChangesEveryLabelAtOnce) {
  engine::Scene scene;
  engine::Node& root = scene.Root().AddChild("Root");
  game::MessageBus::SetRoot(&root);  // the node the game's messages start from
  auto label = [&](const char* name, const char* text) -> engine::UiText& {
    auto& t = root.AddChild(name).AddComponent<engine::UiText>();
    t.text = text;
    audio::TranslatedText::Attach(t);
    return t;
  };
  engine::UiText& play = label("Play", "PLAY");
  engine::UiText& quit = label("Quit", "QUIT");
  engine::UiText& count = label("Count", "20");
  EXPECT_EQ(count.node().GetComponent<audio::TranslatedText>(), nullptr) << "a number is not translated";
  scene.Frame(1.0 / 60);
  EXPECT_EQ(play.text, "PLAY");

  LanguageSettings::SetLanguage(LanguageSettings::FINNISH);
  EXPECT_EQ(play.text, "PELAA");
  EXPECT_EQ(quit.text, "QUIT") << "no Finnish variant: the authored text";
  EXPECT_EQ(prefs.GetInt(LanguageSettings::LANGUAGE_KEY), LanguageSettings::FINNISH);
  LanguageSettings::SetLanguage(LanguageSettings::GERMAN);
  EXPECT_EQ(play.text, "SPIELEN");
  EXPECT_EQ(quit.text, "BEENDEN");
  LanguageSettings::SetLanguage(LanguageSettings::ENGLISH);
  EXPECT_EQ(play.text, "PLAY");
}

TEST_F(Language, ALabelCanSetItsParentsWidthPerLanguage) {
  engine::Scene scene;
  engine::Node& root = scene.Root().AddChild("Root");
  game::MessageBus::SetRoot(&root);  // the node the game's messages start from
  engine::Node& box = root.AddChild("Box");
  auto& frame = box.AddComponent<engine::UiImage>();
  frame.size = {300, 80};
  auto& text = box.AddChild("Label").AddComponent<engine::UiText>();
  text.text = "PLAY";
  auto& translated = text.node().AddComponent<audio::TranslatedText>();
  translated.setParentWidth = true;
  translated.translations = {{LanguageSettings::GERMAN, "SPIELEN", 420}};
  scene.Frame(1.0 / 60);
  LanguageSettings::SetLanguage(LanguageSettings::GERMAN);
  EXPECT_EQ(text.text, "SPIELEN");
  EXPECT_FLOAT_EQ(frame.size.x, 420);
  LanguageSettings::SetLanguage(LanguageSettings::FINNISH);  // no variant authored for it
  EXPECT_EQ(text.text, "PLAY");
  EXPECT_FLOAT_EQ(frame.size.x, 300) << "back to the authored width";
}
