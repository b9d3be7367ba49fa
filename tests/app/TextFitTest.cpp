// How the game's labels fit, in every language, measured as DejaVu Sans draws capitals: labels that
// stand together (a menu's buttons, a page's rows, the achievements' lines, the cards' titles) are
// drawn at one size; a button's caption keeps clear of its icon; the reset question's warning is
// drawn at its full size.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "audio/LanguageSettings.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiFittedText.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiWrappedText.h"
#include "services/AchievementKeys.h"
#include "ui/kit/UiKit.h"

using namespace mavrel;
using audio::LanguageSettings;
using engine::Node;
using engine::UiFittedText;

namespace {

// DejaVu Sans capitals are about 0.70 of the size wide in bold, 0.62 in book, a space about 0.32.
struct DejaVuCapitals : engine::NullRenderer {
  engine::Vec2 MeasureText(std::string_view text, const engine::TextStyle& style) override {
    float em = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      if ((c & 0xC0) == 0x80) continue;  // the rest of a character of several bytes
      em += c == ' ' ? 0.32f : style.bold ? 0.70f : 0.62f;
    }
    return {em * style.pixelSize, style.pixelSize};
  }
};

struct Fit : ::testing::Test {
  engine::Prefs prefs;
  std::unique_ptr<engine::Scene> scene;
  DejaVuCapitals renderer;

  Fit() {
    engine::Resources::SetRoot(std::string(MAVREL_SOURCE_DIR) + "/assets");
    engine::Prefs::SetCurrent(&prefs);
    scene = std::make_unique<engine::Scene>();
    app::BuildGameScene(*scene, {});
    scene->Frame(1.0 / 60);
  }
  ~Fit() override { scene.reset(); }

  Node& At(const std::string& path) {
    Node* n = &scene->Root();
    size_t start = 0;
    while (n) {
      const size_t slash = path.find('/', start);
      n = n->FindDeep(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    EXPECT_NE(n, nullptr) << path;
    return n ? *n : scene->Root();
  }
  // The labels named `label` under the node at `under`.
  std::vector<UiFittedText*> Labels(const std::string& under, const std::string& label) {
    return ui::kit::LabelsNamed(At(under), label);
  }
  float Size(const UiFittedText& label) { return label.FittedFontSize(renderer, 1); }
};

}  // namespace

TEST_F(Fit, LabelsThatStandTogetherAreDrawnAtOneSizeInEveryLanguage) {
  struct Group {
    const char* what;
    std::vector<UiFittedText*> labels;
  };
  std::vector<UiFittedText*> titles, descriptions;
  for (const auto& key : services::AchievementKeys::ALL) {
    const std::string row = "AchievementsScene/" + std::string(key.name);
    titles.push_back(Labels(row, "Title").at(0));
    descriptions.push_back(Labels(row, "Description").at(0));
  }
  std::vector<UiFittedText*> challengeTitles, challengeLines;
  for (const char* card : {"TwentyMovesCard", "FiftyMovesCard", "OneHundredMovesCard"}) {
    Node& cardNode = At(std::string("MoveChallengeSelectScene/") + card);
    challengeTitles.push_back(cardNode.Find("Title")->GetComponent<UiFittedText>());
    challengeLines.push_back(cardNode.Find("Shapes")->GetComponent<UiFittedText>());
  }
  // The pause menu as a game opens it: resume and quit shown too.
  At("PauseScene/ResumeButton").SetActive(true);
  At("PauseScene/QuitButton").SetActive(true);
  // The failed sequence's free box and the daily reward's double, as when an advert is ready.
  At("LevelFailedScene/AdButton").SetActive(true);
  At("DailyRewardScene/DoubleButton").SetActive(true);
  At("PauseScene/ResetDialog").SetActive(true);
  const std::vector<Group> groups = {
      {"the pause menu's buttons", Labels("PauseScene/Buttons", "Caption")},
      {"the sounds page's rows", Labels("PauseScene_Sounds", "Label")},
      {"the game-services page's rows", Labels("PauseScene_GameServices", "Label")},
      {"the achievements' titles", titles},
      {"the achievements' descriptions", descriptions},
      {"the mode cards' titles", Labels("ModeSelectScene/Carousel", "Title")},
      {"the mode cards' lines", Labels("ModeSelectScene/Carousel", "Line")},
      {"the challenge cards' titles", challengeTitles},
      {"the challenge cards' lines", challengeLines},
      {"the failed sequence's buttons", Labels("LevelFailedScene", "Caption")},
      {"the daily reward's buttons", Labels("DailyRewardScene", "Caption")},
      {"the reset question's buttons", Labels("PauseScene/ResetDialog", "Caption")},
  };
  for (int language : LanguageSettings::Offered()) {
    LanguageSettings::SetLanguage(language);
    scene->Frame(1.0 / 60);
    for (const Group& group : groups) {
      SCOPED_TRACE(LanguageSettings::CodeOf(language) + ": " + group.what);
      ASSERT_GE(group.labels.size(), 2u);
      const float first = Size(*group.labels.front());
      for (UiFittedText* label : group.labels) {
        ASSERT_TRUE(label->IsActiveAndEnabled()) << "\"" << label->text << "\" is not shown";
        EXPECT_NEAR(Size(*label), first, 0.01) << "\"" << label->text << "\" beside \"" << group.labels.front()->text << "\"";
        // And one size a player reads easily: no family shrinks far.
        EXPECT_GE(Size(*label), 0.7f * label->fontSize) << "\"" << label->text << "\"";
      }
    }
  }
}

// A pill button's caption, drawn at its size and centred in its box, keeps clear of the icon at
// its left, in every language ("GAME SERVICES" touched its trophy).
TEST_F(Fit, ACaptionKeepsClearOfItsIcon) {
  std::vector<engine::Button*> buttons;
  scene->Root().GetComponentsInChildren(buttons);
  int checked = 0;
  for (int language : LanguageSettings::Offered()) {
    LanguageSettings::SetLanguage(language);
    scene->Frame(1.0 / 60);
    for (engine::Button* button : buttons) {
      Node* iconNode = button->node().Find("Icon");
      Node* captionNode = button->node().Find("Caption");
      if (!iconNode || !captionNode) continue;
      auto* icon = iconNode->GetComponent<engine::UiImage>();
      auto* caption = captionNode->GetComponent<UiFittedText>();
      if (!icon || !caption || caption->text.empty()) continue;
      if (icon->CanvasRect().Center().x >= caption->CanvasRect().Center().x) continue;  // an icon at the right
      const float size = Size(*caption);
      const float width = renderer.MeasureText(caption->text, {size, caption->bold}).x;
      const float textLeft = caption->CanvasRect().Center().x - width / 2;
      const float iconRight = icon->CanvasRect().x + icon->CanvasRect().w;
      EXPECT_GE(textLeft - iconRight, 16) << LanguageSettings::CodeOf(language) << ": \"" << caption->text << "\" on "
                                          << button->node().Name();
      ++checked;
    }
  }
  EXPECT_GT(checked, 7 * 10);
}

// The warning of the reset question is drawn at its full size in every language, broken into
// lines where a sentence is long (in German it shrank to about 60 %).
TEST_F(Fit, TheResetWarningIsReadableInEveryLanguage) {
  Node& dialog = At("PauseScene/ResetDialog");
  dialog.SetActive(true);
  scene->Frame(1.0 / 60);
  for (int language : LanguageSettings::Offered()) {
    SCOPED_TRACE(LanguageSettings::CodeOf(language));
    LanguageSettings::SetLanguage(language);
    scene->Frame(1.0 / 60);
    auto* body = dialog.FindDeep("Body") ? dialog.FindDeep("Body")->GetComponent<engine::UiWrappedText>() : nullptr;
    ASSERT_NE(body, nullptr);
    EXPECT_NE(body->text.find(LanguageSettings::Translate("THIS CANNOT BE UNDONE.")), std::string::npos) << body->text;
    const engine::UiWrappedText::Layout& fit = body->Fit(renderer, 1);
    EXPECT_FLOAT_EQ(fit.fontSize, ui::kit::SMALL_SIZE) << body->text;
    EXPECT_LE(fit.lines.size(), 3u);
  }
}
