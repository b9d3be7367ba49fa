// Every label of the whole game that is translated has its text in each of the seven languages,
// and picking a language changes the labels of every scene at once.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "audio/LanguageSettings.h"
#include "audio/Localisation.h"
#include "audio/TranslatedText.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/UiText.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

using namespace mavrel;
using audio::LanguageSettings;

namespace {

struct WholeGame : ::testing::Test {
  engine::Prefs prefs;
  std::unique_ptr<engine::Scene> scene;
  std::vector<audio::TranslatedText*> labels;

  WholeGame() {
    engine::Resources::SetRoot(std::string(MAVREL_SOURCE_DIR) + "/assets");
    engine::Prefs::SetCurrent(&prefs);
    scene = std::make_unique<engine::Scene>();
    app::BuildGameScene(*scene, {});
    scene->Frame(1.0 / 60);
    scene->Root().GetComponentsInChildren(labels);
  }
  ~WholeGame() override { scene.reset(); }
};

}  // namespace

TEST_F(WholeGame, EveryTranslatedLabelHasItsTextInEverySpokenLanguage) {
  ASSERT_GT(labels.size(), 20u);
  std::set<std::string> keys;
  for (auto* label : labels) keys.insert(label->Key());
  for (int language : LanguageSettings::Offered())
    for (const std::string& key : keys)
      EXPECT_NE(audio::Localisation::Find(language, key), nullptr)
          << LanguageSettings::CodeOf(language) << " has no text for \"" << key << "\"";
  EXPECT_TRUE(audio::Localisation::Problems().empty());
  EXPECT_TRUE(audio::Localisation::MissingTranslations().empty());
}

TEST_F(WholeGame, PickingALanguageRelabelsEveryScene) {
  engine::LogCapture log;
  for (int language : LanguageSettings::Offered()) {
    LanguageSettings::SetLanguage(language);
    for (auto* label : labels) {
      if (!label->Created()) continue;  // a label of a scene not shown yet reads the language when it starts
      ASSERT_TRUE(label->text);
      const auto* lines = audio::Localisation::Find(language, label->original.content);
      ASSERT_TRUE(lines) << "no text for \"" << label->original.content << "\"";
      EXPECT_EQ(label->text->text, lines->front())
          << label->node().Name() << " in " << LanguageSettings::CodeOf(language);
    }
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "No key found"), 0);
}
