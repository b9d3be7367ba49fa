// Replay files: what each line means, the errors a bad file gives, and the touches, mouse and back
// key the script reports frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/headless/Replay.h"

using namespace mavrel::engine;

namespace {

// Parses the text under the file name "r.txt" and turns a thrown ReplayError into its message. A
// text that parses gives an empty string, which cannot start with any of the messages expected
// below, so a fault that goes unnoticed fails its case. Another type of exception is not caught
// here.
std::string ErrorOf(const std::string& text) {
  try {
    ParseReplay(text, "r.txt");
  } catch (const ReplayError& e) {
    return e.what();
  }
  return "";
}

TEST(ReplayParse, BadLinesNameTheFileTheLineAndTheFault) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"jump 1 2", "r.txt:1: unknown command \"jump\""},
      {"# comment\n\ndown 0 1", "r.txt:3: wrong number of values; expected \"down ID X Y [TAPS]\""},
      {"down 0 x 5", "r.txt:1: bad coordinate \"x\""},
      {"down a 1 5", "r.txt:1: bad finger id \"a\""},
      {"down -1 1 5", "r.txt:1: finger id must be at least 0"},
      {"down 0 1 5 0", "r.txt:1: tap count must be at least 1"},
      {"5 down 0 1 1\n3 up 0 1 1", "r.txt:2: frame 3 is before frame 5 of the previous line"},
      {"0 back", "r.txt:1: frame numbers start at 1"},
      {"+x back", "r.txt:1: bad time \"+x\""},
      {"12", "r.txt:1: a time must be followed by a command"},
      {"down 0 1 1\n+1 down 0 2 2", "r.txt:2: finger 0 is already down (pressed on line 1)"},
      {"move 3 1 1", "r.txt:1: finger 3 is not down"},
      {"down 0 1 1\nup 0 1 1", "r.txt:2: finger 0 is released in the frame it was pressed"},
      {"down 0 1 1\nmove 0 2 2", "r.txt:2: finger 0 moves in the frame it was pressed"},
      {"down 0 1 1\n+1 up 0 1 1\ndown 0 1 1", "r.txt:3: finger 0 is pressed in the frame it was released"},
      {"mouse-down 1 1\n+1 mouse-down 1 1", "r.txt:2: the mouse button is already down (pressed on line 1)"},
      {"mouse-up 1 1", "r.txt:1: the mouse button is not down"},
      {"drag 0 1 1 5 5 0", "r.txt:1: number of move frames must be at least 1"},
      {"drag 0 1 1 5 5", "r.txt:1: wrong number of values; expected \"drag ID X1 Y1 X2 Y2 N\""},
      {"back now", "r.txt:1: wrong number of values; expected \"back\""},
      {"key", "r.txt:1: wrong number of values; expected \"key NAME [shift]\""},
      {"key up ctrl", "r.txt:1: wrong number of values; expected \"key NAME [shift]\""},
      {"key escape", "r.txt:1: unknown key \"escape\""},
      {"wait -2", "r.txt:1: number of frames must be at least 0"},
      {"drag 0 1 1 5 5 1144444444", "r.txt:1: a drag moves in at most 100000 frames"},
      {"2147483648 back", "r.txt:1: bad time \"2147483648\" (frames run to 2147483647)"},
      {"2147483647 back\n+9223372036854775807 back", "r.txt:2: bad time \"+9223372036854775807\""},
      {"2147483000 wait 2147483000\nback", "r.txt:1: the replay goes past frame 2147483647"},
      {"2147483600 mouse-drag 1 1 5 5 100", "r.txt:1: the replay goes past frame 2147483647"},
      {"wheel 1 2", "r.txt:1: wrong number of values; expected \"wheel X Y NOTCHES\""},
      {"wheel 1 2 0", "r.txt:1: bad wheel turn \"0\" (expected a number of notches other than 0)"},
      {"wheel 1 2 up", "r.txt:1: bad wheel turn \"up\""},
      {"type", "r.txt:1: wrong number of values; expected \"type TEXT\""},
      {"type   # nothing but a comment", "r.txt:1: wrong number of values; expected \"type TEXT\""},
      {"edit", "r.txt:1: wrong number of values; expected \"edit KEY [N]\""},
      {"edit tab", "r.txt:1: unknown editing key \"tab\""},
      {"edit shift+backspace", "r.txt:1: unknown editing key \"shift+backspace\""},
      {"edit left 0", "r.txt:1: number of presses must be at least 1"},
  };
  for (const Case& c : cases) {
    std::string error = ErrorOf(c.text);
    // rfind with position 0 can match only at the start, so this is a "starts with" test: a
    // message may go on after the expected part. If there is no match it returns npos, which is
    // not 0.
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << "for \"" << c.text << "\" got \"" << error << "\"";
  }
}

TEST(ReplayParse, AFileThatCannotBeOpenedIsAnError) {
  try {
    LoadReplay("/nonexistent/replay.txt");
    FAIL() << "no error";
  } catch (const ReplayError& e) {
    EXPECT_STREQ(e.what(), "/nonexistent/replay.txt: cannot read the replay file: it is missing");
  }
}

// A time with + counts from the frame reached so far, and a line without a time uses that frame.
// Here 3, then 3 + 2 = 5, then wait 4 leads to 9. The drag presses in 9, moves in 10, 11 and 12 by
// a third of the way each, and releases in 13, a frame after its last move. The back line has no
// time and so shares frame 13.
TEST(ReplayParse, TimesCommentsWaitsAndDragsExpand) {
  Replay r = ParseReplay(
      "  # a comment line\n"
      "3 down 1 10 20 2   # with a tap count\n"
      "+2 up 1 10 20\n"
      "wait 4\n"
      "drag 0 0 0 30 60 3\n"
      "back\n",
      "x");
  struct Want {
    long frame;
    ReplayAction action;
    Vec2 at;
    int line;
  };
  const Want want[] = {{3, ReplayAction::Down, {10, 20}, 2},  {5, ReplayAction::Up, {10, 20}, 3},
                       {9, ReplayAction::Down, {0, 0}, 5},    {10, ReplayAction::Move, {10, 20}, 5},
                       {11, ReplayAction::Move, {20, 40}, 5}, {12, ReplayAction::Move, {30, 60}, 5},
                       {13, ReplayAction::Up, {30, 60}, 5},   {13, ReplayAction::Back, {}, 6}};
  // This must stop the test on a mismatch, because the loop below indexes want by the size of
  // r.events.
  ASSERT_EQ(r.events.size(), std::size(want));
  for (size_t i = 0; i < r.events.size(); ++i) {
    EXPECT_EQ(r.events[i].frame, want[i].frame) << i;
    EXPECT_EQ(r.events[i].action, want[i].action) << i;
    EXPECT_EQ(r.events[i].position, want[i].at) << i;
    EXPECT_EQ(r.events[i].line, want[i].line) << i;
  }
  EXPECT_EQ(r.events[0].tapCount, 2);
  EXPECT_EQ(r.LastFrame(), 13);
}

// One frame's touches as "id:phase@x,y+dx,dy".
std::vector<std::string> Touches(const InputState& in) {
  std::vector<std::string> out;
  // The touches keep the order they have in the input, so comparing the strings checks that order
  // as well. The casts drop fractions, so a difference of less than one unit may not show.
  for (const Touch& t : in.touches)
    out.push_back(std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase)) + "@" +
                  std::to_string(static_cast<int>(t.position.x)) + "," + std::to_string(static_cast<int>(t.position.y)) +
                  "+" + std::to_string(static_cast<int>(t.deltaPosition.x)) + "," +
                  std::to_string(static_cast<int>(t.deltaPosition.y)));
  return out;
}

using Frames = std::vector<std::vector<std::string>>;

TEST(ReplayScript, FingersGetPhasesAndDeltasFrameByFrame) {
  // The same script and InputState serve all frames, as a delta is measured from the finger's
  // position in the previous frame. Finger 0 goes from x 130 to 160 in frame 3, giving 30, and is
  // released at 160 in frame 4, giving 0. Finger 1 has no line for frame 3 but is still reported,
  // as Stationary.
  auto script = MakeReplayScript(ParseReplay(
      "down 0 100 100\n"
      "2 move 0 130 100\n"
      "2 down 1 500 500\n"
      "3 move 0 160 100\n"
      "4 up 0 160 100\n"
      "4 cancel 1 505 500\n",
      "x"));
  InputState in;
  Frames frames;
  // Runs two frames past the last event, to check that ended and canceled touches are gone and
  // that the script can still be called after its end.
  for (long f = 1; f <= 6; ++f) {
    in.BeginFrame();
    script(in, f);
    frames.push_back(Touches(in));
  }
  const Frames want = {
      {"0:0@100,100+0,0"},                     // Began
      {"0:1@130,100+30,0", "1:0@500,500+0,0"},  // Moved; the second finger joins after the first
      {"0:1@160,100+30,0", "1:2@500,500+0,0"},  // Stationary
      {"0:3@160,100+0,0", "1:4@505,500+5,0"},   // Ended at rest; Canceled
      {},
      {},
  };
  EXPECT_EQ(frames, want);
  EXPECT_TRUE(in.touchSupported);
}

TEST(ReplayScript, MouseButtonPointerAndBackKey) {
  auto script = MakeReplayScript(ParseReplay(
      "mouse-move 5 5\n"
      "+1 mouse-down 10 10\n"
      "+1 mouse-move 20 10\n"
      "+1 mouse-up 25 10\n"
      "back\n",
      "x"));
  InputState in;
  struct Want {
    Vec2 at;
    bool held, pressed, released, back;
  };
  // Held lasts from the press up to the frame before the release, while pressed, released and back
  // are true for one frame only. Frame 5 has no events: the pointer stays at 25, 10 and the rest
  // is false again.
  const Want want[] = {{{5, 5}, false, false, false, false},
                       {{10, 10}, true, true, false, false},
                       {{20, 10}, true, false, false, false},
                       {{25, 10}, false, false, true, true},
                       {{25, 10}, false, false, false, false}};
  for (long f = 1; f <= 5; ++f) {
    in.BeginFrame();
    script(in, f);
    const Want& w = want[f - 1];
    EXPECT_EQ(in.mouse.position, w.at) << f;
    EXPECT_EQ(in.mouse.held[0], w.held) << f;
    EXPECT_EQ(in.mouse.pressed[0], w.pressed) << f;
    EXPECT_EQ(in.mouse.released[0], w.released) << f;
    EXPECT_EQ(in.backPressed, w.back) << f;
    EXPECT_TRUE(in.mouse.present);
    // Mouse commands must not show up as touches, even while the button is held.
    EXPECT_TRUE(in.touches.empty());
  }
}

TEST(ReplayScript, TypingEditingKeysAndTheWheelArriveInFileOrder) {
  // The first three lines share frame 1, the next four frame 2, and the last is frame 3. "type 12"
  // enters the text 12, not a number, and "edit shift+left 2" becomes two separate edits.
  auto script = MakeReplayScript(ParseReplay(
      "type 12\n"
      "edit backspace\n"
      "type  a b  \n"  // spaces inside kept, those at the ends dropped
      "+1 edit shift+left 2\n"
      "edit enter\n"
      "wheel 300 400 -1.5\n"
      "wheel 310 420 -1\n"
      "+1 type caf\xC3\xA9 # a comment\n",
      "x"));
  using Kind = TextEdit::Kind;
  InputState in;
  std::vector<std::vector<std::string>> frames;
  std::vector<float> wheels;
  for (long f = 1; f <= 4; ++f) {
    in.BeginFrame();
    script(in, f);
    std::vector<std::string> edits;
    // Typed text is written in quotes and other edits as the number of their kind, so the text "1"
    // cannot be mistaken for kind 1.
    for (const TextEdit& e : in.textEdits) {
      if (e.kind == Kind::Type) edits.push_back("\"" + e.text + "\"");
      else edits.push_back(std::string(e.extend ? "shift+" : "") + std::to_string(static_cast<int>(e.kind)));
    }
    frames.push_back(edits);
    wheels.push_back(in.mouse.wheel);
  }
  const std::vector<std::vector<std::string>> want = {
      {"\"12\"", "1", "\"a b\""},
      {"shift+3", "shift+3", "8"},
      {"\"caf\xC3\xA9\""},
      {},
  };
  EXPECT_EQ(frames, want);
  // Frame 2 has two wheel lines, -1.5 and -1, which give -2.5. The turn is back to 0 in frame 3,
  // while the pointer keeps the position of the last wheel line.
  EXPECT_EQ(wheels, (std::vector<float>{0, -2.5f, 0, 0})) << "turns of one frame add up";
  EXPECT_EQ(in.mouse.position, (Vec2{310, 420})) << "the wheel moved the pointer";
  EXPECT_TRUE(in.mouse.present);
}

TEST(ReplayScript, KeysArriveInTheirFramesInOrder) {
  auto script = MakeReplayScript(ParseReplay("key tab\nkey down shift\n+2 key enter\n", "x"));
  InputState in;
  // The bool in each pair is shift. Both keys without a time arrive in frame 1, and +2 puts enter
  // in frame 3, with frame 2 empty between them.
  const std::vector<KeyPress> want[] = {{{Key::Tab, false}, {Key::Down, true}}, {}, {{Key::Enter, false}}, {}};
  for (long f = 1; f <= 4; ++f) {
    in.BeginFrame();
    script(in, f);
    EXPECT_EQ(in.keys, want[f - 1]) << f;
  }
}

TEST(ReplayScript, AHeldKeyStaysDownUntilItsKeyUp) {
  auto script = MakeReplayScript(ParseReplay("key-down enter\n+2 key-up enter\n", "x"));
  InputState in;
  // The key already counts as up in the frame of its key-up: pressed in 1, held through 2,
  // released in 1 + 2 = 3.
  const bool held[] = {true, true, false};
  for (long f = 1; f <= 3; ++f) {
    in.BeginFrame();
    script(in, f);
    EXPECT_EQ(in.KeyHeld(Key::Enter), held[f - 1]) << f;
    // Holding a key gives a single press, in the frame it goes down, with no repeats while it
    // stays down.
    const std::vector<KeyPress> pressed = f == 1 ? std::vector<KeyPress>{{Key::Enter, false}} : std::vector<KeyPress>{};
    EXPECT_EQ(in.keys, pressed) << f;
  }
  // A key must be down before its key-up, must not go down twice, and must be named. Only the type
  // of the error is checked here, not its message.
  for (const char* bad : {"key-up enter\n", "key-down space\nkey-down space\n", "key-down\n"})
    EXPECT_THROW(ParseReplay(bad, "x"), ReplayError) << bad;
}

}  // namespace
