// Replay files: scripted touches, mouse presses, wheel turns, typing, keys and back presses for the
// headless backend.
//
// A replay is a text file of one command per line; `#` starts a comment, blank lines are ignored.
// Time is counted in frames of the headless backend's fixed step (frame 1 is the first frame).
// Positions are window pixels, origin top-left, y down. A line may begin with a time:
//   N     at frame N (not earlier than the previous line's frame)
//   +N    N frames after the previous line's frame
// and without one it happens at the previous line's frame (frame 1 at the start).
//
// Commands:
//   down ID X Y [TAPS]        finger ID touches (tap count TAPS, default 1)
//   move ID X Y               finger ID moves (the last move of a frame wins)
//   up ID X Y                 finger ID lifts (at least one frame after its down)
//   cancel ID X Y             the system cancels finger ID
//   mouse-down X Y            left button pressed
//   mouse-move X Y            pointer moves
//   mouse-up X Y              left button released
//   back                      the back key (Escape / Android back)
//   key NAME [shift]          a key: enter, space, tab, up, down, left, right or f11; with
//                             `shift`, as if a shift key were held
//   key-down NAME [shift]     the key pressed as `key` does, and held down until its key-up
//   key-up NAME               the held key let go
//   drag ID X1 Y1 X2 Y2 N     finger ID down at (X1,Y1), then N moves in N frames in even steps to
//                             (X2,Y2), then up there one frame later: N+2 frames in all
//   mouse-drag X1 Y1 X2 Y2 N  the same with the left mouse button
//   wait N                    the next line's default frame is N frames later
//   wheel X Y NOTCHES         the pointer moves to (X,Y) and the mouse wheel turns NOTCHES (a number;
//                             positive away from the user, which scrolls a list back towards its start)
//   type TEXT                 TEXT is typed, as one piece of keyboard text: the rest of the line after
//                             the command and its space, spaces inside kept (so it cannot hold `#`)
//   edit KEY [N]              an editing key, N times (default 1): backspace, delete, left, right, home,
//                             end, select-all or enter; shift+left, shift+right, shift+home and
//                             shift+end extend the selection
// After a `drag`, the previous-line frame is that of its release. Frames run to 2147483647, and a
// drag moves in at most 100000 frames. Typing and editing keys reach the frame's text edits in
// file order; several wheel lines in one frame add up.
//
// Every frame, each finger that is down is reported: Began on its down frame, Moved when its position
// changed, Stationary otherwise, Ended (or Canceled) on its up frame; fingers in the order they went
// down, deltas since the previous frame.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

namespace mavrel::engine {

// A replay that cannot be read; the message names the file, the line and what is wrong.
class ReplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ReplayAction { Down, Move, Up, Cancel, MouseDown, MouseMove, MouseUp, Back, Wheel, Type, Edit, Key, KeyDown, KeyUp };

struct ReplayEvent {
  long frame = 1;
  ReplayAction action = ReplayAction::Down;
  int fingerId = 0;
  Vec2 position{};
  int tapCount = 1;
  int line = 0;  // source line, for messages
  float wheel = 0;  // Wheel: notches
  TextEdit edit;    // Type and Edit: what the keyboard gives
  KeyPress key{};  // Key, KeyDown, KeyUp
};

struct Replay {
  std::string name;                 // file name, for messages
  std::vector<ReplayEvent> events;  // expanded, in frame order (file order within a frame)
  // The frame of the last event (0 when there are none).
  long LastFrame() const { return events.empty() ? 0 : events.back().frame; }
};

// Parses replay text; `name` is used in error messages. Throws ReplayError.
Replay ParseReplay(std::string_view text, const std::string& name);
// Reads and parses a replay file. Throws ReplayError (also when the file cannot be read, is not a
// regular file or holds more than FileLimit::REPLAY).
Replay LoadReplay(const std::string& path);

// The headless backend's input script for a replay: fills touches (phases, deltas, tap counts),
// the left mouse button, pointer and wheel, the back key and the text edits, frame by frame. Frames
// must be asked for in increasing order (as the backend does); once warmed up it allocates nothing
// per frame except for text it types.
std::function<void(InputState&, long frame)> MakeReplayScript(const Replay& replay);

}  // namespace mavrel::engine
