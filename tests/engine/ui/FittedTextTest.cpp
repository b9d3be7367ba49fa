// The one-line label that shrinks to fit its box, and families of labels drawn at one size.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/Canvas.h"
#include "engine/RenderContext.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/ui/UiFittedText.h"

using namespace mavrel::engine;

namespace {

// Every character is half the pixel size wide; records the pixel size each text is drawn at.
struct SizeRecorder : NullRenderer {
  std::map<std::string, float> drawn;
  SizeRecorder() : NullRenderer(1080, 1920) {}
  void DrawText(std::string_view text, const TextStyle& style, const Rect&, TextAlign, Color) override {
    drawn[std::string(text)] = style.pixelSize;
  }
  Vec2 MeasureText(std::string_view text, const TextStyle& style) override {
    return {0.5f * style.pixelSize * static_cast<float>(text.size()), style.pixelSize};
  }
};

struct Labels : ::testing::Test {
  Scene scene;
  Node& canvas = scene.Root().AddChild("Canvas");
  Labels() { canvas.AddComponent<Canvas>(); }
  // A label 400 wide at 40: ten characters take 200, so up to twenty fit at full size.
  UiFittedText& Add(const std::string& text) {
    Node& n = canvas.AddChild(text);
    n.transform().localPosition = {540, 960, 0};
    auto& label = n.AddComponent<UiFittedText>();
    label.size = {400, 60};
    label.fontSize = 40;
    label.text = text;
    return label;
  }
  std::map<std::string, float> Drawn() {
    scene.Frame(0.016);
    SizeRecorder renderer;
    RenderTree(scene, renderer);
    return renderer.drawn;
  }
};

}  // namespace

TEST_F(Labels, ALabelShrinksToItsBoxOnItsOwnButNotBelowItsLeast) {
  Add("SHORT");
  Add("FORTY CHARACTERS, TWICE WHAT FITS AT 40");  // 39: drawn at 40 * 20/39
  UiFittedText& tiny = Add("A TEXT FAR TOO LONG FOR ANY BOX OF FOUR HUNDRED UNITS TO HOLD");
  tiny.minScale = 0.5f;
  const auto drawn = Drawn();
  EXPECT_FLOAT_EQ(drawn.at("SHORT"), 40);
  EXPECT_NEAR(drawn.at("FORTY CHARACTERS, TWICE WHAT FITS AT 40"), 40 * 20.0f / 39, 0.01);
  EXPECT_FLOAT_EQ(drawn.at("A TEXT FAR TOO LONG FOR ANY BOX OF FOUR HUNDRED UNITS TO HOLD"), 20);
}

// A family is drawn at the size its longest shown member needs; a hidden member does not count,
// nor one destroyed; labels outside the family keep their own size.
TEST_F(Labels, AFamilyIsDrawnAtTheSizeItsLongestShownMemberNeeds) {
  auto family = std::make_shared<UiTextFamily>();
  UiTextFamily::Join(family, Add("ONE"));
  UiTextFamily::Join(family, Add("TWENTY-FIVE CHARACTERS..."));  // drawn at 40 * 20/25 = 32
  UiFittedText& hidden = Add("A HIDDEN MEMBER FORTY CHARACTERS LONG..");
  UiTextFamily::Join(family, hidden);
  hidden.node().SetActive(false);
  Add("ALONE");
  auto drawn = Drawn();
  EXPECT_FLOAT_EQ(drawn.at("ONE"), 32);
  EXPECT_FLOAT_EQ(drawn.at("TWENTY-FIVE CHARACTERS..."), 32);
  EXPECT_FLOAT_EQ(drawn.at("ALONE"), 40);
  EXPECT_EQ(drawn.count("A HIDDEN MEMBER FORTY CHARACTERS LONG.."), 0u);

  // A text that changes changes the family's size; a member that goes leaves it.
  UiFittedText& longest = *canvas.Find("TWENTY-FIVE CHARACTERS...")->GetComponent<UiFittedText>();
  longest.text = "THIRTY CHARACTERS, MORE OR LES";  // 40 * 20/30
  drawn = Drawn();
  EXPECT_NEAR(drawn.at("ONE"), 40 * 20.0f / 30, 0.01);
  longest.node().Destroy();
  drawn = Drawn();
  EXPECT_FLOAT_EQ(drawn.at("ONE"), 40);
  EXPECT_EQ(family->Members().size(), 2u);
}
