// The text field: editing with the caret and the selection, what a digits-only field refuses and
// how it says so, who has the keyboard, and the caret kept in view of a long text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"

using namespace mavrel::engine;

namespace {

using Kind = TextEdit::Kind;

TextEdit Type(std::string text) { return {Kind::Type, false, std::move(text)}; }
TextEdit EditKey(Kind kind, bool extend = false) { return {kind, extend, {}}; }

struct FieldFixture : ::testing::Test {
  Scene scene;
  Node& canvas = scene.Root().AddChild("Canvas");
  FieldFixture() {
    canvas.AddComponent<Canvas>();
    // The event system is made first, as in the game, so fields read presses after it.
    scene.Root().AddChild("EventSystem").AddComponent<UiEventSystem>();
    scene.input().screenWidth = 540;  // canvas units are 2 pixels
    scene.input().screenHeight = 960;
  }
  TextField& AddField(const char* name, float y) {
    Node& n = canvas.AddChild(name);
    n.transform().localPosition = {540, y, 0};
    auto& field = n.AddComponent<TextField>();
    field.size = {600, 100};
    return field;
  }
  void Frame() {
    scene.Frame(0.016);
    scene.input().BeginFrame();
  }
  void ClickAt(Vec2 canvasPoint) {
    scene.input().mouse.position = canvasPoint * 0.5f;
    scene.input().mouse.held[0] = scene.input().mouse.pressed[0] = true;
    Frame();
    scene.input().mouse.held[0] = false;
    scene.input().mouse.released[0] = true;
    Frame();
  }
};

}  // namespace

TEST_F(FieldFixture, EditsMoveTheCaretAndTheSelectionByCharacters) {
  struct Case {
    const char* start;
    std::vector<TextEdit> edits;
    const char* text;
    const char* selected;
    size_t caret;
  };
  const Case cases[] = {
      {"12", {Type("3")}, "123", "", 3},
      {"12", {EditKey(Kind::SelectAll), Type("7")}, "7", "", 1},
      {"abc", {EditKey(Kind::Left), EditKey(Kind::Left), EditKey(Kind::Backspace)}, "bc", "", 0},
      {"abc", {EditKey(Kind::Home), EditKey(Kind::Delete)}, "bc", "", 0},
      {"abc", {EditKey(Kind::Home), EditKey(Kind::Backspace), EditKey(Kind::End), EditKey(Kind::Delete)}, "abc", "", 3},
      {"abc", {EditKey(Kind::Left, true), EditKey(Kind::Left, true)}, "abc", "bc", 1},
      {"abc", {EditKey(Kind::Left, true), EditKey(Kind::Left, true), Type("X")}, "aX", "", 2},
      {"abc", {EditKey(Kind::Left, true), EditKey(Kind::Left, true), EditKey(Kind::Backspace)}, "a", "", 1},
      {"abcd", {EditKey(Kind::Left), EditKey(Kind::Home, true)}, "abcd", "abc", 0},
      {"abcd", {EditKey(Kind::Home), EditKey(Kind::Right), EditKey(Kind::End, true)}, "abcd", "bcd", 4},
      // With a selection, Left and Right without Shift go to its ends.
      {"abcd", {EditKey(Kind::SelectAll), EditKey(Kind::Left)}, "abcd", "", 0},
      {"abcd", {EditKey(Kind::Home), EditKey(Kind::Right, true), EditKey(Kind::Right, true), EditKey(Kind::Right)}, "abcd", "", 2},
      // UTF-8: the caret steps over whole characters.
      {"h\xC3\xA9llo", {EditKey(Kind::Left), EditKey(Kind::Left), EditKey(Kind::Left), EditKey(Kind::Left), EditKey(Kind::Backspace)},
       "\xC3\xA9llo", "", 0},
      {"h\xC3\xA9", {EditKey(Kind::Backspace)}, "h", "", 1},
      {"x", {Type("\xE2\x82\xAC")}, "x\xE2\x82\xAC", "", 4},
  };
  TextField& field = AddField("Field", 400);
  for (const Case& c : cases) {
    field.SetText(c.start);
    for (const TextEdit& e : c.edits) field.Apply(e);
    EXPECT_EQ(field.Text(), c.text) << "from \"" << c.start << "\"";
    EXPECT_EQ(std::string(field.SelectedText()), c.selected) << "from \"" << c.start << "\"";
    EXPECT_EQ(field.Caret(), c.caret) << "from \"" << c.start << "\"";
  }
}

TEST_F(FieldFixture, TypingThatDoesNotFitIsRefusedWithAMessageAndChangesNothing) {
  struct Case {
    TextField::Accepts accepts;
    size_t maxLength;
    const char* start;
    bool selectAll;
    const char* typed;
    const char* message;  // empty: taken
    const char* after;
  };
  using A = TextField::Accepts;
  const Case cases[] = {
      {A::Digits, 2, "", false, "7", "", "7"},
      {A::Digits, 2, "1", false, "a", "ONLY DIGITS 0-9: \"a\" REFUSED", "1"},
      {A::Digits, 2, "1", false, "-", "ONLY DIGITS 0-9: \"-\" REFUSED", "1"},
      {A::Digits, 2, "", false, "1a", "ONLY DIGITS 0-9: \"1a\" REFUSED", ""},
      {A::Digits, 2, "", false, "\xD9\xA3", "ONLY DIGITS 0-9: \"\xD9\xA3\" REFUSED", ""},  // an Arabic-Indic three
      {A::Digits, 2, "12", false, "3", "AT MOST 2 DIGITS: \"3\" REFUSED", "12"},
      {A::Digits, 1, "4", false, "5", "AT MOST 1 DIGIT: \"5\" REFUSED", "4"},
      {A::Digits, 2, "12", true, "45", "", "45"},  // the selection it replaces makes room
      {A::AnyText, 3, "ab", false, "\xC3\xA9", "", "ab\xC3\xA9"},
      {A::AnyText, 3, "abc", false, "d", "AT MOST 3 CHARACTERS: \"d\" REFUSED", "abc"},
      {A::AnyText, 0, "a", false, "\x07", "NOT TEXT: \"\\x07\" REFUSED", "a"},
      {A::AnyText, 0, "a", false, "\xC3", "NOT TEXT: \"\\xC3\" REFUSED", "a"},
      {A::AnyText, 0, "", false, "abcdefghijklmnop", "", "abcdefghijklmnop"},
  };
  TextField& field = AddField("Field", 400);
  std::vector<std::string> heard;
  field.onRefused = [&heard](const TextField::Refusal& r) { heard.push_back(r.Message()); };
  for (const Case& c : cases) {
    field.accepts = c.accepts;
    field.maxLength = c.maxLength;
    field.SetText(c.start);
    if (c.selectAll) field.SelectAll();
    heard.clear();
    const bool changed = field.Apply(Type(c.typed));
    EXPECT_EQ(field.Text(), c.after) << c.typed;
    EXPECT_EQ(changed, std::string(c.message).empty()) << c.typed;
    if (std::string(c.message).empty()) {
      EXPECT_TRUE(heard.empty()) << c.typed;
    } else {
      ASSERT_EQ(heard.size(), 1u) << c.typed;
      EXPECT_EQ(heard[0], c.message);
      EXPECT_EQ(field.LastRefusal()->Message(), c.message);
    }
  }
  // A long refused text is cut in the message.
  field.accepts = A::Digits;
  field.maxLength = 0;
  field.Apply(Type("abcdefghijklmnopq"));
  EXPECT_EQ(field.LastRefusal()->Message(), "ONLY DIGITS 0-9: \"abcdefghijkl...\" REFUSED");
}

TEST_F(FieldFixture, APressGivesOneFieldTheKeyboardAndTypingGoesOnlyThere) {
  TextField& count = AddField("Count", 400);
  TextField& name = AddField("Name", 700);
  count.accepts = TextField::Accepts::Digits;
  count.SetText("1");
  std::vector<std::string> changes, submits;
  count.onChanged = [&changes](const std::string& t) { changes.push_back(t); };
  name.onSubmit = [&submits](const std::string& t) { submits.push_back(t); };
  Frame();
  EXPECT_FALSE(count.HasKeyboard());
  EXPECT_FALSE(scene.input().textInputWanted);

  ClickAt({540, 400});
  ASSERT_TRUE(count.HasKeyboard());
  EXPECT_EQ(count.SelectedText(), "1") << "the whole text is selected, so typing replaces it";
  EXPECT_TRUE(scene.input().textInputWanted) << "the backend is asked for typed text";
  scene.input().textEdits = {Type("2"), Type("x"), Type("5")};
  Frame();
  EXPECT_EQ(count.Text(), "25");
  EXPECT_EQ(name.Text(), "");
  EXPECT_EQ(changes, std::vector<std::string>{"25"}) << "one change for the frame, the refused x in between";
  EXPECT_EQ(count.LastRefusal()->Message(), "ONLY DIGITS 0-9: \"x\" REFUSED");

  ClickAt({540, 700});
  EXPECT_FALSE(count.HasKeyboard());
  ASSERT_TRUE(name.HasKeyboard());
  scene.input().textEdits = {Type("out.txt"), EditKey(Kind::Submit), Type("lost")};
  Frame();
  EXPECT_EQ(submits, std::vector<std::string>{"out.txt"});
  EXPECT_EQ(name.Text(), "out.txt") << "what follows Enter is not for the field";
  EXPECT_FALSE(name.HasKeyboard());
  EXPECT_FALSE(scene.input().textInputWanted);

  ClickAt({540, 700});
  ASSERT_TRUE(name.HasKeyboard());
  ClickAt({540, 1500});
  EXPECT_FALSE(name.HasKeyboard()) << "a press elsewhere takes the keyboard away";
  name.TakeKeyboard();
  name.node().SetActive(false);
  EXPECT_FALSE(name.HasKeyboard()) << "a hidden field lets go";
  EXPECT_FALSE(scene.input().textInputWanted);
}

namespace {

// Records where the caret and the text are drawn.
class RecordingRenderer : public NullRenderer {
 public:
  using NullRenderer::NullRenderer;
  std::vector<Rect> fills;
  std::vector<Rect> textBoxes;
  std::vector<Rect> clips;
  void FillRect(const Rect& r, Color) override { fills.push_back(r); }
  void DrawText(std::string_view, const TextStyle&, const Rect& box, TextAlign, Color) override { textBoxes.push_back(box); }
  void SetClip(const Rect& r) override { clips.push_back(r); }
};

}  // namespace

TEST_F(FieldFixture, TheCaretOfALongTextStaysInView) {
  TextField& field = AddField("Path", 400);
  field.padding = 20;
  field.SetText(std::string(80, 'w'));  // far wider than the 600 units of the box
  Frame();
  field.TakeKeyboard();
  RecordingRenderer renderer(540, 960);
  // The inner box spans canvas 260..820, so output pixels 130..410.
  for (Kind at : {Kind::End, Kind::Home, Kind::End}) {
    field.Apply(EditKey(at));
    renderer.fills.clear();
    renderer.textBoxes.clear();
    scene.Frame(0.016, &renderer);
    ASSERT_FALSE(renderer.fills.empty()) << "the caret is drawn right after an edit";
    const Rect caret = renderer.fills.back();
    EXPECT_GE(caret.x + caret.w / 2, 130 - 0.5f);
    EXPECT_LE(caret.x + caret.w / 2, 410 + 0.5f);
    ASSERT_EQ(renderer.textBoxes.size(), 1u);
    if (at == Kind::Home) EXPECT_FLOAT_EQ(renderer.textBoxes[0].x, 130);
    else EXPECT_LT(renderer.textBoxes[0].x, 130) << "the text moved left to show its end";
  }
  ASSERT_FALSE(renderer.clips.empty());
  EXPECT_LT(renderer.clips.back().w, 300) << "the text is clipped to the field";
}
