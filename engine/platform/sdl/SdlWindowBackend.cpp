#include "engine/platform/sdl/SdlWindowBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace mavrel::engine::sdl {
namespace {

constexpr int MIN_WINDOW_WIDTH = 180;
constexpr int MIN_WINDOW_HEIGHT = 320;
constexpr float SCREEN_SHARE = 0.9f;  // a new window takes at most this share of the usable screen

// The engine's mouse button index (left, right, middle) for an SDL button; -1 for others.
int ButtonIndex(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// Gives the window the game's icon (the sprite `path`), drawn at a size window managers scale down
// well; a missing or unreadable icon is logged and the window keeps the desktop's default.
void SetWindowIcon(SDL_Window* window, const std::string& path) {
  constexpr int ICON_SIZE = 256;
  if (path.empty()) return;
  std::shared_ptr<const Sprite> sprite = Resources::LoadSprite(path);
  if (!sprite || sprite->file.empty()) return;  // LoadSprite has logged the missing file
  SurfacePtr icon;
  if (sprite->vector) {
    SDL_RWops* source = SDL_RWFromFile(sprite->file.c_str(), "rb");
    if (source) {
      icon.reset(IMG_LoadSizedSVG_RW(source, ICON_SIZE, ICON_SIZE));
      SDL_RWclose(source);
    }
  } else {
    icon.reset(IMG_Load(sprite->file.c_str()));
  }
  if (!icon) {
    Log::Warning("Could not load the window icon " + sprite->file + ": " + IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon.get());
}

// The engine key on an SDL key, pressed or not; none for keys the game does not read.
std::optional<Key> KeyAt(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_F11: return Key::F11;
    case SDL_SCANCODE_Z: return Key::Z;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    default: return std::nullopt;
  }
}

// The key a key-down event presses, if the game reads it. Held arrows and Tab repeat (they walk
// through a menu); the other keys act once per press.
std::optional<Key> KeyOf(const SDL_KeyboardEvent& key) {
  std::optional<Key> k = KeyAt(key.keysym.scancode);
  const bool repeats = k == Key::Tab || k == Key::Up || k == Key::Down || k == Key::Left || k == Key::Right;
  if (key.repeat && !repeats) return std::nullopt;
  return k;
}

// Lets go of every held key (the window lost the keyboard, so their releases will not come).
void ReleaseKeys(InputState& input) {
  for (bool& held : input.keysHeld) held = false;
}

}  // namespace

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Create(const WindowOptions& options) {
  // A touch must not also arrive as a mouse press, nor a mouse as a touch.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  std::unique_ptr<SdlWindowBackend> self(new SdlWindowBackend());
  if (!self->libraries_.Ok()) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("No display available to open the game window (") + SDL_GetError() +
               "); use --headless to run without one");
    return nullptr;
  }
  self->videoStarted_ = true;
  // Without a display SDL falls back to drivers that show nothing; only take them when asked for.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
    Log::Error("No display available to open the game window (only the \"" + driver +
               "\" video driver); use --headless to run without one");
    return nullptr;
  }

  int width = std::max(options.width, MIN_WINDOW_WIDTH), height = std::max(options.height, MIN_WINDOW_HEIGHT);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    const float scale = std::min({1.0f, SCREEN_SHARE * static_cast<float>(usable.w) / static_cast<float>(width),
                                  SCREEN_SHARE * static_cast<float>(usable.h) / static_cast<float>(height)});
    width = std::max(MIN_WINDOW_WIDTH, static_cast<int>(static_cast<float>(width) * scale));
    height = std::max(MIN_WINDOW_HEIGHT, static_cast<int>(static_cast<float>(height) * scale));
  }
  // The game draws in software into a picture of its own and shows only what changed: at rest or
  // while a small part moves that costs next to nothing, and no graphics driver is loaded (the
  // window is made without a GL context and shows its surface without one). A driver's renderer is used when one is named
  // in SDL_RENDER_DRIVER (opengl, opengles2, ...).
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool software = !named || !*named || SDL_strcasecmp(named, "software") == 0;
  if (software) {
    SDL_SetHint(SDL_HINT_VIDEO_EXTERNAL_CONTEXT, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // the window's own surface, not a GL texture
  }
  self->window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!self->window_) {
    Log::Error(std::string("Could not open the game window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetWindowMinimumSize(self->window_.get(), MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT);
  SetWindowIcon(self->window_.get(), options.icon);
  self->device_.window = self->window_.get();
  self->device_.StartControllers();

  if (software) {
    self->renderer_ = SdlRenderer::ForWindowSurface(self->window_.get());
    if (self->renderer_) Log::Info("Renderer: software, into the window's surface");
  }
  if (!self->renderer_) {
    // Vsync stays off: the frame loop paces itself to its target rate.
    RendererPtr renderer(SDL_CreateRenderer(self->window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer) {
      Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
      renderer.reset(SDL_CreateRenderer(self->window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
      Log::Error(std::string("Could not make a renderer for the game window: ") + SDL_GetError());
      return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer.get(), &info) == 0) Log::Info(std::string("Renderer: ") + info.name);
    self->renderer_ = SdlRenderer::ForWindow(std::move(renderer));
  }
  if (!self->renderer_) return nullptr;
  return self;
}

SdlWindowBackend::~SdlWindowBackend() {
  renderer_.reset();
  window_.reset();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 SdlWindowBackend::WindowToOutput(float x, float y) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_.get(), &w, &h);
  if (w <= 0 || h <= 0) return {x, y};
  return {x * static_cast<float>(renderer_->Width()) / static_cast<float>(w),
          y * static_cast<float>(renderer_->Height()) / static_cast<float>(h)};
}

void SdlWindowBackend::ReleaseMouse(InputState& input) {
  for (int i = 0; i < 3; ++i) {
    if (input.mouse.held[i]) {
      input.mouse.held[i] = false;
      input.mouse.released[i] = true;
    }
  }
}

void SdlWindowBackend::EndPresses(InputState& input) {
  touches_.CancelAll();
  ReleaseMouse(input);
}

void SdlWindowBackend::GoToBackground(InputState& input) {
  EndPresses(input);
  ReleaseKeys(input);
  input.wentToBackground = true;
}

double SdlWindowBackend::Rest(double seconds) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const uint64_t start = pacer_.LastFrameStart();
  auto elapsed = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency; };
  for (double left = seconds - elapsed(); left > 0; left = seconds - elapsed()) {
    // At most a minute at a time, so an endless rest still wakes now and then to check the time;
    // rounded up, so that a rest ends at its time, not a little before it.
    const int ms = static_cast<int>(std::ceil(std::min(left, 60.0) * 1000.0));
    if (ms <= 0) break;
    if (SDL_WaitEventTimeout(nullptr, ms) == 1) break;
  }
  pacer_.Restart();
  return elapsed();
}

void SdlWindowBackend::PollInput(InputState& input, bool& quit) {
  input.BeginFrame();
  input.touches.clear();
  renderer_->SyncOutputSize();
  textInput_.Follow(input.textInputWanted);
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event, input, quit);
  // Resized, or switched to or from fullscreen: a press would go on with positions in another scale.
  if (renderer_->Width() != input.screenWidth || renderer_->Height() != input.screenHeight) EndPresses(input);
  touches_.EndFrame(input.touches);
  input.screenWidth = renderer_->Width();
  input.screenHeight = renderer_->Height();
  input.touchSupported = SDL_GetNumTouchDevices() > 0;
}

void SdlWindowBackend::HandleEvent(const SDL_Event& event, InputState& input, bool& quit) {
  TranslateTextEdit(event, input);
  const float outW = static_cast<float>(renderer_->Width()), outH = static_cast<float>(renderer_->Height());
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      quit = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: GoToBackground(input); break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: quit = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          EndPresses(input);
          ReleaseKeys(input);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: GoToBackground(input); break;
        // The pointer left the window: while SDL captures the pointer it goes on reporting it outside
        // and tells no leave; a leave with a button held means the release will go elsewhere.
        case SDL_WINDOWEVENT_LEAVE: ReleaseMouse(input); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          renderer_->SyncOutputSize();
          renderer_->Invalidate();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED: renderer_->Invalidate(); break;
        default: break;
      }
      break;
    case SDL_RENDER_DEVICE_RESET: renderer_->OnDeviceReset(); break;
    case SDL_FINGERDOWN:
      touches_.Down(event.tfinger.touchId, event.tfinger.fingerId, {event.tfinger.x * outW, event.tfinger.y * outH});
      break;
    case SDL_FINGERMOTION:
      touches_.Move(event.tfinger.touchId, event.tfinger.fingerId, {event.tfinger.x * outW, event.tfinger.y * outH});
      break;
    case SDL_FINGERUP:
      touches_.Up(event.tfinger.touchId, event.tfinger.fingerId, {event.tfinger.x * outW, event.tfinger.y * outH});
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      input.mouse.present = true;
      input.mouse.position = WindowToOutput(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      input.mouse.present = true;
      input.mouse.position = WindowToOutput(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      const int i = ButtonIndex(event.button.button);
      if (i < 0) break;
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        input.mouse.held[i] = true;
        input.mouse.pressed[i] = true;
      } else if (input.mouse.held[i]) {
        input.mouse.held[i] = false;
        input.mouse.released[i] = true;
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      input.mouse.present = true;
      input.mouse.wheel += event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
      break;
    case SDL_KEYDOWN:
      if (!event.key.repeat &&
          (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
        input.backPressed = true;
      }
      if (std::optional<Key> key = KeyAt(event.key.keysym.scancode)) input.keysHeld[static_cast<int>(*key)] = true;
      if (std::optional<Key> key = KeyOf(event.key)) input.keys.push_back(
            {*key, (event.key.keysym.mod & KMOD_SHIFT) != 0, (event.key.keysym.mod & KMOD_CTRL) != 0});
      break;
    case SDL_KEYUP:
      if (std::optional<Key> key = KeyAt(event.key.keysym.scancode)) input.keysHeld[static_cast<int>(*key)] = false;
      break;
    default: break;
  }
}

}  // namespace mavrel::engine::sdl
