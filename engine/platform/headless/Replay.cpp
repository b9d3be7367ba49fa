#include "engine/platform/headless/Replay.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "engine/ReadFile.h"

namespace mavrel::engine {

namespace {

std::vector<std::string_view> Tokens(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// Frames run to the most a run may have (--frames is an int); a drag moves in a bounded number of
// frames, so that a replay's events are bounded by its length.
constexpr long MAX_FRAME = 2147483647;
constexpr int MAX_DRAG_FRAMES = 100000;

// Builds the expanded event list while checking that every press and release makes sense.
class Parser {
 public:
  explicit Parser(const std::string& name) { replay_.name = name; }

  void Line(std::string_view text, int number) {
    line_ = number;
    if (size_t hash = text.find('#'); hash != std::string_view::npos) text = text.substr(0, hash);
    auto tokens = Tokens(text);
    if (tokens.empty()) return;
    size_t at = 0;
    long frame = cursor_;
    if (IsTime(tokens[0])) {
      frame = ParseTime(tokens[0]);
      at = 1;
    }
    if (at >= tokens.size()) Fail("a time must be followed by a command");
    std::string_view command = tokens[at];
    std::vector<std::string_view> args(tokens.begin() + static_cast<std::ptrdiff_t>(at) + 1, tokens.end());

    if (command == "down") {
      if (args.size() != 3 && args.size() != 4) Usage("down ID X Y [TAPS]");
      int taps = args.size() == 4 ? Int(args[3], "tap count", 1) : 1;
      Press(frame, Int(args[0], "finger id", 0), Point(args[1], args[2]), taps);
    } else if (command == "move") {
      if (args.size() != 3) Usage("move ID X Y");
      MoveFinger(frame, Int(args[0], "finger id", 0), Point(args[1], args[2]));
    } else if (command == "up" || command == "cancel") {
      if (args.size() != 3) Usage(std::string(command) + " ID X Y");
      Lift(frame, Int(args[0], "finger id", 0), Point(args[1], args[2]), command == "cancel");
    } else if (command == "mouse-down") {
      if (args.size() != 2) Usage("mouse-down X Y");
      MouseDown(frame, Point(args[0], args[1]));
    } else if (command == "mouse-move") {
      if (args.size() != 2) Usage("mouse-move X Y");
      Add(frame, ReplayAction::MouseMove, 0, Point(args[0], args[1]));
    } else if (command == "mouse-up") {
      if (args.size() != 2) Usage("mouse-up X Y");
      MouseUp(frame, Point(args[0], args[1]));
    } else if (command == "back") {
      if (!args.empty()) Usage("back");
      Add(frame, ReplayAction::Back, 0, {});
    } else if (command == "key") {
      if (args.empty() || args.size() > 2 || (args.size() == 2 && args[1] != "shift")) Usage("key NAME [shift]");
      Add(frame, ReplayAction::Key, 0, {});
      replay_.events.back().key = {KeyNamed(args[0]), args.size() == 2};
    } else if (command == "key-down") {
      if (args.empty() || args.size() > 2 || (args.size() == 2 && args[1] != "shift")) Usage("key-down NAME [shift]");
      const Key key = KeyNamed(args[0]);
      if (keyHeld_[static_cast<int>(key)]) Fail("the key " + std::string(args[0]) + " is already down");
      keyHeld_[static_cast<int>(key)] = true;
      Add(frame, ReplayAction::KeyDown, 0, {});
      replay_.events.back().key = {key, args.size() == 2};
    } else if (command == "key-up") {
      if (args.size() != 1) Usage("key-up NAME");
      const Key key = KeyNamed(args[0]);
      if (!keyHeld_[static_cast<int>(key)]) Fail("the key " + std::string(args[0]) + " is not down");
      keyHeld_[static_cast<int>(key)] = false;
      Add(frame, ReplayAction::KeyUp, 0, {});
      replay_.events.back().key = {key, false};
    } else if (command == "drag" || command == "mouse-drag") {
      bool mouse = command == "mouse-drag";
      size_t off = mouse ? 0 : 1;
      if (args.size() != 5 + off) Usage(mouse ? "mouse-drag X1 Y1 X2 Y2 N" : "drag ID X1 Y1 X2 Y2 N");
      int id = mouse ? 0 : Int(args[0], "finger id", 0);
      Vec2 from = Point(args[off], args[off + 1]), to = Point(args[off + 2], args[off + 3]);
      int steps = Int(args[off + 4], "number of move frames", 1);
      if (steps > MAX_DRAG_FRAMES) Fail("a drag moves in at most " + std::to_string(MAX_DRAG_FRAMES) + " frames");
      Within(frame + steps + 1);
      if (mouse) MouseDown(frame, from);
      else Press(frame, id, from, 1);
      for (int k = 1; k <= steps; ++k) {
        float f = static_cast<float>(k) / static_cast<float>(steps);
        Vec2 p{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
        if (mouse) Add(frame + k, ReplayAction::MouseMove, 0, p);
        else MoveFinger(frame + k, id, p);
      }
      if (mouse) MouseUp(frame + steps + 1, to);
      else Lift(frame + steps + 1, id, to, false);
    } else if (command == "wheel") {
      if (args.size() != 3) Usage("wheel X Y NOTCHES");
      ReplayEvent& e = Add(frame, ReplayAction::Wheel, 0, Point(args[0], args[1]));
      e.wheel = Notches(args[2]);
    } else if (command == "type") {
      std::string_view typed = RestAfter(text, command);
      if (typed.empty()) Usage("type TEXT");
      ReplayEvent& e = Add(frame, ReplayAction::Type, 0, {});
      e.edit.text = std::string(typed);
    } else if (command == "edit") {
      if (args.size() != 1 && args.size() != 2) Usage("edit KEY [N]");
      TextEdit key = EditKey(args[0]);
      int times = args.size() == 2 ? Int(args[1], "number of presses", 1) : 1;
      for (int k = 0; k < times; ++k) Add(frame, ReplayAction::Edit, 0, {}).edit = key;
    } else if (command == "wait") {
      if (args.size() != 1) Usage("wait N");
      cursor_ = Within(frame + Int(args[0], "number of frames", 0));
    } else {
      Fail("unknown command \"" + std::string(command) +
           "\" (expected down, move, up, cancel, mouse-down, mouse-move, mouse-up, back, key, key-down, key-up, "
           "drag, mouse-drag, wheel, type, edit or wait)");
    }
  }

  Replay Finish() { return std::move(replay_); }

 private:
  struct FingerState {
    long downFrame = 0;
    int downLine = 0;
  };

  [[noreturn]] void Fail(const std::string& what) const {
    throw ReplayError(replay_.name + ":" + std::to_string(line_) + ": " + what);
  }
  [[noreturn]] void Usage(const std::string& form) const { Fail("wrong number of values; expected \"" + form + "\""); }

  static bool IsTime(std::string_view t) { return !t.empty() && (t[0] == '+' || (t[0] >= '0' && t[0] <= '9')); }

  long ParseTime(std::string_view t) const {
    bool relative = t[0] == '+';
    std::string_view digits = relative ? t.substr(1) : t;
    long value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || value < 0)
      Fail("bad time \"" + std::string(t) + "\" (expected a frame number N or +N)");
    if (value > MAX_FRAME || (relative && cursor_ + value > MAX_FRAME))
      Fail("bad time \"" + std::string(t) + "\" (frames run to " + std::to_string(MAX_FRAME) + ")");
    if (relative) return cursor_ + value;
    if (value < 1) Fail("frame numbers start at 1");
    if (value < cursor_)
      Fail("frame " + std::to_string(value) + " is before frame " + std::to_string(cursor_) +
           " of the previous line; time cannot go back");
    return value;
  }

  // `frame`, when it is not past the last frame a replay may have.
  long Within(long frame) const {
    if (frame > MAX_FRAME) Fail("the replay goes past frame " + std::to_string(MAX_FRAME));
    return frame;
  }

  Key KeyNamed(std::string_view name) const {
    static constexpr std::pair<std::string_view, Key> NAMES[] = {
        {"enter", Key::Enter}, {"space", Key::Space}, {"tab", Key::Tab},     {"up", Key::Up},
        {"down", Key::Down},   {"left", Key::Left},   {"right", Key::Right}, {"f11", Key::F11},
        {"z", Key::Z},         {"backspace", Key::Backspace}};
    for (const auto& [n, key] : NAMES)
      if (name == n) return key;
    Fail("unknown key \"" + std::string(name) + "\" (expected enter, space, tab, up, down, left, right, f11, z or backspace)");
  }

  int Int(std::string_view t, const char* what, int minimum) const {
    int value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec != std::errc() || end != t.data() + t.size())
      Fail(std::string("bad ") + what + " \"" + std::string(t) + "\" (expected a whole number)");
    if (value < minimum) Fail(std::string(what) + " must be at least " + std::to_string(minimum));
    return value;
  }

  float Number(std::string_view t) const {
    float v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v))
      Fail("bad coordinate \"" + std::string(t) + "\" (expected a number of window pixels)");
    return v;
  }

  Vec2 Point(std::string_view x, std::string_view y) const { return {Number(x), Number(y)}; }

  float Notches(std::string_view t) const {
    float v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v) || v == 0)
      Fail("bad wheel turn \"" + std::string(t) + "\" (expected a number of notches other than 0)");
    return v;
  }

  // The text after `command` and the white space that follows it, without trailing white space.
  static std::string_view RestAfter(std::string_view line, std::string_view command) {
    size_t at = line.find(command);
    std::string_view rest = line.substr(at + command.size());
    size_t start = rest.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    rest = rest.substr(start);
    size_t end = rest.find_last_not_of(" \t\r");
    return rest.substr(0, end + 1);
  }

  TextEdit EditKey(std::string_view name) const {
    using Kind = TextEdit::Kind;
    TextEdit key;
    std::string_view base = name;
    if (base.starts_with("shift+")) {
      key.extend = true;
      base.remove_prefix(6);
    }
    struct Named {
      std::string_view name;
      Kind kind;
      bool extends;
    };
    static constexpr Named KEYS[] = {
        {"backspace", Kind::Backspace, false}, {"delete", Kind::Delete, false},
        {"left", Kind::Left, true},            {"right", Kind::Right, true},
        {"home", Kind::Home, true},            {"end", Kind::End, true},
        {"select-all", Kind::SelectAll, false}, {"enter", Kind::Submit, false},
    };
    for (const Named& k : KEYS) {
      if (k.name != base) continue;
      if (key.extend && !k.extends) break;
      key.kind = k.kind;
      return key;
    }
    Fail("unknown editing key \"" + std::string(name) +
         "\" (expected backspace, delete, left, right, home, end, select-all or enter; shift+ before left, right, "
         "home or end)");
  }

  ReplayEvent& Add(long frame, ReplayAction action, int id, Vec2 p, int taps = 1) {
    ReplayEvent event;
    event.frame = frame;
    event.action = action;
    event.fingerId = id;
    event.position = p;
    event.tapCount = taps;
    event.line = line_;
    replay_.events.push_back(std::move(event));
    cursor_ = frame;
    return replay_.events.back();
  }

  void Press(long frame, int id, Vec2 p, int taps) {
    if (auto it = down_.find(id); it != down_.end())
      Fail("finger " + std::to_string(id) + " is already down (pressed on line " + std::to_string(it->second.downLine) +
           ")");
    if (auto it = lastUp_.find(id); it != lastUp_.end() && it->second == frame)
      Fail("finger " + std::to_string(id) + " is pressed in the frame it was released; press it a frame later");
    down_[id] = {frame, line_};
    Add(frame, ReplayAction::Down, id, p, taps);
  }

  const FingerState& Held(int id) const {
    auto it = down_.find(id);
    if (it == down_.end()) Fail("finger " + std::to_string(id) + " is not down");
    return it->second;
  }

  void MoveFinger(long frame, int id, Vec2 p) {
    if (Held(id).downFrame == frame)
      Fail("finger " + std::to_string(id) + " moves in the frame it was pressed; move it a frame later");
    Add(frame, ReplayAction::Move, id, p);
  }

  void Lift(long frame, int id, Vec2 p, bool cancel) {
    if (Held(id).downFrame == frame)
      Fail("finger " + std::to_string(id) + " is released in the frame it was pressed; release it a frame later");
    down_.erase(id);
    lastUp_[id] = frame;
    Add(frame, cancel ? ReplayAction::Cancel : ReplayAction::Up, id, p);
  }

  void MouseDown(long frame, Vec2 p) {
    if (mouseHeld_) Fail("the mouse button is already down (pressed on line " + std::to_string(mouseLine_) + ")");
    mouseHeld_ = true;
    mouseLine_ = line_;
    Add(frame, ReplayAction::MouseDown, 0, p);
  }

  void MouseUp(long frame, Vec2 p) {
    if (!mouseHeld_) Fail("the mouse button is not down");
    mouseHeld_ = false;
    Add(frame, ReplayAction::MouseUp, 0, p);
  }

  Replay replay_;
  int line_ = 0;
  long cursor_ = 1;
  std::map<int, FingerState> down_;
  std::map<int, long> lastUp_;
  bool mouseHeld_ = false;
  int mouseLine_ = 0;
  bool keyHeld_[KEY_COUNT] = {};
};

// What the script keeps between frames.
struct ScriptState {
  struct Finger {
    int id = 0;
    Vec2 position{}, reported{};
    int tapCount = 1;
    bool began = false, ended = false, canceled = false;
  };
  std::vector<ReplayEvent> events;
  size_t next = 0;
  std::vector<Finger> fingers;
  bool hasTouches = false;
  bool mouseSeen = false, mouseHeld = false;
  Vec2 mousePosition{};

  Finger* Find(int id) {
    for (auto& f : fingers)
      if (f.id == id && !f.ended) return &f;
    return nullptr;
  }

  void Step(InputState& input, long frame) {
    std::erase_if(fingers, [](const Finger& f) { return f.ended; });
    for (auto& f : fingers) f.began = false;
    bool pressed = false, released = false, back = false;
    float wheel = 0;
    for (; next < events.size() && events[next].frame <= frame; ++next) {
      const ReplayEvent& e = events[next];
      switch (e.action) {
        case ReplayAction::Down:
          fingers.push_back({e.fingerId, e.position, e.position, e.tapCount, true, false, false});
          break;
        case ReplayAction::Move:
          if (Finger* f = Find(e.fingerId)) f->position = e.position;
          break;
        case ReplayAction::Up:
        case ReplayAction::Cancel:
          if (Finger* f = Find(e.fingerId)) {
            f->position = e.position;
            f->ended = true;
            f->canceled = e.action == ReplayAction::Cancel;
          }
          break;
        case ReplayAction::MouseDown:
          mouseSeen = mouseHeld = pressed = true;
          mousePosition = e.position;
          break;
        case ReplayAction::MouseMove:
          mouseSeen = true;
          mousePosition = e.position;
          break;
        case ReplayAction::MouseUp:
          mouseHeld = false;
          released = true;
          mousePosition = e.position;
          break;
        case ReplayAction::Back:
          back = true;
          break;
        case ReplayAction::Wheel:
          mouseSeen = true;
          mousePosition = e.position;
          wheel += e.wheel;
          break;
        case ReplayAction::Type:
        case ReplayAction::Edit:
          input.textEdits.push_back(e.edit);
          break;
        case ReplayAction::Key:
          input.keys.push_back(e.key);
          break;
        case ReplayAction::KeyDown:
          input.keys.push_back(e.key);
          input.keysHeld[static_cast<int>(e.key.key)] = true;
          break;
        case ReplayAction::KeyUp:
          input.keysHeld[static_cast<int>(e.key.key)] = false;
          break;
      }
    }
    input.touches.clear();
    for (auto& f : fingers) {
      Touch t;
      t.fingerId = f.id;
      t.position = f.position;
      t.tapCount = f.tapCount;
      if (f.began) t.phase = TouchPhase::Began;
      else if (f.ended) t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
      else t.phase = f.position == f.reported ? TouchPhase::Stationary : TouchPhase::Moved;
      t.deltaPosition = f.began ? Vec2{} : f.position - f.reported;
      f.reported = f.position;
      input.touches.push_back(t);
    }
    input.touchSupported = input.touchSupported || hasTouches;
    MouseState& m = input.mouse;
    m.present = m.present || mouseSeen;
    m.position = mousePosition;
    m.held[0] = mouseHeld;
    m.pressed[0] = pressed;
    m.released[0] = released;
    m.wheel += wheel;
    input.backPressed = input.backPressed || back;
  }
};

}  // namespace

Replay ParseReplay(std::string_view text, const std::string& name) {
  Parser parser(name);
  int number = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    parser.Line(text.substr(start, end - start), ++number);
    start = end + 1;
  }
  return parser.Finish();
}

Replay LoadReplay(const std::string& path) {
  std::string error;
  std::optional<std::string> text = ReadRegularFile(path, FileLimit::REPLAY, &error, "a replay");
  if (!text) throw ReplayError(path + ": cannot read the replay file: it " + error);
  return ParseReplay(*text, path);
}

std::function<void(InputState&, long frame)> MakeReplayScript(const Replay& replay) {
  auto state = std::make_shared<ScriptState>();
  state->events = replay.events;
  state->fingers.reserve(16);
  for (const auto& e : replay.events)
    if (e.action == ReplayAction::Down) state->hasTouches = true;
  return [state](InputState& input, long frame) {
    if (input.touches.capacity() < 16) input.touches.reserve(16);
    state->Step(input, frame);
  };
}

}  // namespace mavrel::engine
