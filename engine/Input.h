// The input of one frame as the backend sampled it: touches, mouse, back key, keys, typing, screen size.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/TextInput.h"

namespace mavrel::engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger this frame. Positions are window pixels, origin top-left, y down.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 deltaPosition{};
  int tapCount = 1;
};

struct MouseState {
  Vec2 position{};
  bool present = false;     // a mouse has been seen
  bool held[3] = {};        // left, right, middle held now
  bool pressed[3] = {};     // went down this frame
  bool released[3] = {};    // went up this frame
  float wheel = 0;          // wheel notches turned this frame, positive away from the user
};

// The keys the game reads besides the back key (keyboard focus, the board cursor, fullscreen, and
// taking moves back in practice: Z with Ctrl, Backspace).
enum class Key { Enter, Space, Tab, Up, Down, Left, Right, F11, Z, Backspace };
constexpr int KEY_COUNT = 10;

struct KeyPress {
  Key key = Key::Enter;
  bool shift = false;  // a shift key was held
  bool ctrl = false;   // a control key was held
  bool operator==(const KeyPress&) const = default;
};

struct InputState {
  std::vector<Touch> touches;
  MouseState mouse;
  bool backPressed = false;   // Escape or the platform back key, this frame
  bool wentToBackground = false;  // the window was minimised or hidden (a phone app left), this frame
  std::vector<KeyPress> keys; // keys pressed this frame, in order (held arrows and Tab repeat)
  bool keysHeld[KEY_COUNT] = {};  // keys down now, by Key (a button held from the keyboard reads them)
  int screenWidth = 1080;
  int screenHeight = 1920;
  bool touchSupported = false;
  // This frame's typing, for the text field that has the keyboard.
  std::vector<TextEdit> textEdits;
  // Set by the game while a text field has the keyboard: the backend then delivers typed text
  // (and shows the input method, where there is one).
  bool textInputWanted = false;

  // Clears the per-frame edges, keeping held buttons, held keys and positions.
  void BeginFrame() {
    for (int i = 0; i < 3; ++i) mouse.pressed[i] = mouse.released[i] = false;
    mouse.wheel = 0;
    backPressed = false;
    wentToBackground = false;
    textEdits.clear();
    keys.clear();
  }
  bool KeyHeld(Key key) const { return keysHeld[static_cast<int>(key)]; }
  bool KeyPressed(Key key) const {
    for (const KeyPress& k : keys)
      if (k.key == key) return true;
    return false;
  }
};

}  // namespace mavrel::engine
