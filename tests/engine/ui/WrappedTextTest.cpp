// The multi-line label: where its text breaks, how it shrinks into its box, and where its lines go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/RenderContext.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/ui/UiWrappedText.h"

using namespace mavrel::engine;

namespace {

// Every character is 10 units wide.
float Measure(std::string_view s) { return 10.0f * static_cast<float>(s.size()); }

// Records each line drawn: its text, box and pixel size.
struct TextRecorder : NullRenderer {
  struct Drawn {
    std::string text;
    Rect box;
    float pixel;
  };
  std::vector<Drawn> drawn;
  TextRecorder() : NullRenderer(1080, 1920) {}
  void DrawText(std::string_view text, const TextStyle& style, const Rect& box, TextAlign, Color) override {
    drawn.push_back({std::string(text), box, style.pixelSize});
  }
  Vec2 MeasureText(std::string_view text, const TextStyle& style) override {
    return {0.5f * style.pixelSize * static_cast<float>(text.size()), style.pixelSize};
  }
};

}  // namespace

TEST(WrappedText, BreaksBetweenWordsWithinTheWidth) {
  struct Case {
    const char* name;
    const char* text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"Empty", "", 100, {}},
      {"FitsOnOneLine", "TWO WORDS", 100, {"TWO WORDS"}},
      {"ExactlyTheWidth", "ABCD EFGHI", 100, {"ABCD EFGHI"}},
      {"BreaksBeforeTheWordThatWouldOverflow", "ONE TWO THREE FOUR", 100, {"ONE TWO", "THREE FOUR"}},
      {"RunsOfSpacesAreOneSpace", "  ONE   TWO  ", 100, {"ONE TWO"}},
      {"ALongWordHasALineOfItsOwn", "A VERYLONGWORDINDEED B", 100, {"A", "VERYLONGWORDINDEED", "B"}},
      {"NewLinesAlwaysBreak", "ONE\nTWO\n\nTHREE", 100, {"ONE", "TWO", "", "THREE"}},
      {"UnicodeIsKeptWhole", "TIESITKÖ ETTÄ..", 100, {"TIESITKÖ", "ETTÄ.."}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UiWrappedText::Wrap(c.text, c.width, Measure), c.lines) << c.name;
}

// Balanced, each paragraph keeps the number of lines it needs, and those lines are as even as that
// number allows: no word stands alone on a last line when the lines before could take it.
TEST(WrappedText, BalancedLinesAreAsEvenAsTheirNumberAllows) {
  struct Case {
    const char* name;
    const char* text;
    float width;
    std::vector<std::string> greedy, balanced;
  } cases[] = {
      {"OneLineStaysOne", "TWO WORDS", 100, {"TWO WORDS"}, {"TWO WORDS"}},
      {"AWordAloneGetsCompany", "PROGRESS AND SETTINGS WILL BE DELETED", 300,
       {"PROGRESS AND SETTINGS WILL BE", "DELETED"}, {"PROGRESS AND SETTINGS", "WILL BE DELETED"}},
      {"EachParagraphOnItsOwn", "ONE TWO THREE FOUR FIVE\nSHORT", 200,
       {"ONE TWO THREE FOUR", "FIVE", "SHORT"}, {"ONE TWO THREE", "FOUR FIVE", "SHORT"}},
      {"NoMoreLinesThanNeeded", "AAAA BBBB CCCC DDDD EEEE", 100,
       {"AAAA BBBB", "CCCC DDDD", "EEEE"}, {"AAAA BBBB", "CCCC DDDD", "EEEE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UiWrappedText::Wrap(c.text, c.width, Measure), c.greedy);
    EXPECT_EQ(UiWrappedText::WrapBalanced(c.text, c.width, Measure), c.balanced);
  }
}

// Drawn on a full-size canvas (one pixel per canvas unit): the lines stand as a block in the
// middle of the box at full size while they fit, and draw smaller when they would not.
TEST(WrappedText, DrawsItsLinesCentredAndShrinksToFitTheBox) {
  struct Case {
    const char* name;
    const char* text;
    float boxHeight;
    size_t lines;
    bool shrunk;
  } cases[] = {
      {"OneLine", "SHORT", 200, 1, false},
      {"TwoLinesFit", "THE FIRST LINE AND THEN THE SECOND", 200, 2, false},
      {"TooTallShrinks", "THE FIRST LINE AND THEN THE SECOND AND A THIRD ONE TOO AND A FOURTH AND A FIFTH", 120, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    Node& canvas = scene.Root().AddChild("Canvas");
    canvas.AddComponent<Canvas>();
    Node& n = canvas.AddChild("Label");
    n.transform().localPosition = {540, 960, 0};
    auto& label = n.AddComponent<UiWrappedText>();
    label.size = {400, c.boxHeight};
    label.fontSize = 40;
    label.text = c.text;
    scene.Frame(0.016);
    TextRecorder renderer;
    RenderTree(scene, renderer);
    ASSERT_FALSE(renderer.drawn.empty());
    if (c.lines > 0) {
      EXPECT_EQ(renderer.drawn.size(), c.lines);
    }
    const float pixel = renderer.drawn.front().pixel;
    if (c.shrunk) {
      EXPECT_LT(pixel, 40);
      EXPECT_GE(pixel, 40 * label.minScale);
    } else {
      EXPECT_FLOAT_EQ(pixel, 40);
    }
    // The block is centred on the label's place, and every line fits its width.
    const float top = renderer.drawn.front().box.y;
    const float bottom = renderer.drawn.back().box.y + renderer.drawn.back().box.h;
    EXPECT_NEAR((top + bottom) / 2, 960, 0.01);
    EXPECT_LE(bottom - top, c.boxHeight + 0.01f);
    for (const auto& d : renderer.drawn) {
      EXPECT_LE(0.5f * pixel * static_cast<float>(d.text.size()), 400.01f) << d.text;
      EXPECT_FLOAT_EQ(d.box.x, 340);
      EXPECT_FLOAT_EQ(d.box.w, 400);
    }
    // The next frame draws the same without wrapping again.
    const auto first = renderer.drawn;
    renderer.drawn.clear();
    RenderTree(scene, renderer);
    ASSERT_EQ(renderer.drawn.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(renderer.drawn[i].text, first[i].text);
  }
}
