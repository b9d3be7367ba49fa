// The window's own events while the mouse or a finger is down, through the real window backend. SDL's
// offscreen video driver gives a real SDL window that shows nothing and needs no display; the test
// puts the events a desktop sends (focus lost, minimised, covered, the pointer leaving, resized,
// fullscreen) and the player's presses into SDL's queue, where the backend reads them as it reads a
// player's, and runs the whole game through the frame loop at a fixed step.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "app/Options.h"
#include "board/GridControllerBehaviour.h"
#include "board/TileGob.h"
#include "board/TilePoolBehaviour.h"
#include "core/Globals.h"
#include "core/TimeCardSize.h"
#include "devtools/AutoplayBot.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Clock.h"
#include "engine/OpacityGroup.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Ui.h"
#include "engine/platform/sdl/SdlDeviceServices.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "game/GameController.h"
#include "tests/support/model/PlayedBoards.h"
#include "model/Grid.h"
#include "model/Sequence.h"
#include "progress/PuzzlePlayerStats.h"
#include "ui/hud/GameTimeCardController.h"
#include "ui/kit/HistoryApi.h"
#include "ui/kit/Scenes.h"
#include "ui/hud/TimeCardButtonsController.h"

using namespace mavrel;
using engine::Vec2;

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int ROW = 2;

// The window backend at a fixed step, so that game time does not wait for the wall clock.
class FixedStep final : public engine::Backend {
 public:
  explicit FixedStep(engine::Backend& window) : window_(window) {}
  void PollInput(engine::InputState& input, bool& quit) override { window_.PollInput(input, quit); }
  double NextFrameDelta(int) override { return FRAME; }
  engine::Renderer* GetRenderer() override { return window_.GetRenderer(); }
  engine::DeviceServices& Device() override { return window_.Device(); }
  bool Headless() const override { return false; }

 private:
  engine::Backend& window_;
};

class WindowEvents : public ::testing::Test {
 public:
  engine::Prefs prefs;  // in memory
  std::unique_ptr<engine::Backend> window;
  std::unique_ptr<FixedStep> backend;
  std::unique_ptr<engine::Scene> scene;
  std::unique_ptr<engine::Application> application;
  devtools::AutoplayBot* bot = nullptr;
  SDL_Window* sdlWindow = nullptr;
  size_t updatesFrom = 0;  // the game's kept moves before the watch began
  // The board after each drag the game was told of since then, from its kept moves.
  std::vector<std::vector<int>> Updates() const {
    return testsupport::BoardsAfterEachMove(game::GameController::Instance().PlayedMoves(), updatesFrom);
  }
  std::vector<std::vector<engine::Vec3>> rest;  // where each tile rests, by row and column

  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    engine::Resources::SetRoot(std::string(MAVREL_SOURCE_DIR) + "/assets");
    engine::Prefs::SetCurrent(&prefs);
    engine::Random::Seed(3);
    engine::Device::ClearQuit();
    // Past the daily reward and the tutorial: the second sequence, whose clock runs, is played next.
    progress::PuzzlePlayerStats::dailyRewardStreakStarted.Set(engine::Clock::Now());
    progress::PuzzlePlayerStats::lastReceivedDailyReward.Set(engine::Clock::Now());
    prefs.SetInt(progress::PuzzlePlayerStats::sequenceCompleted.KeyFor(1), 1);
    prefs.SetInt(progress::PuzzlePlayerStats::sequenceUnlockState.KeyFor(2), 1);

    window = engine::sdl::CreateWindowBackend({});
    ASSERT_TRUE(window) << "SDL's offscreen video driver gives no window";
    sdlWindow = dynamic_cast<engine::sdl::SdlDeviceServices&>(window->Device()).window;
    ASSERT_NE(sdlWindow, nullptr);
    backend = std::make_unique<FixedStep>(*window);
    engine::Device::SetServices(&window->Device());
    scene = std::make_unique<engine::Scene>();
    // Drawn as a resting window draws: only what changed, into the picture the window keeps.
    scene->SetDrawOnlyChanges(true);
    app::BuildGameScene(*scene, app::Options{});
    bot = &scene->Root().AddChild("AutoplayBot").AddComponent<devtools::AutoplayBot>();
    bot->sequencesToComplete = 2;
    application = std::make_unique<engine::Application>(*backend, *scene);
    application->inputFilter = [this](engine::InputState& in) {
      if (bot->Enabled()) bot->FeedInput(in);
    };
  }
  void TearDown() override {
    if (scene) scene->Quit();
    application.reset();
    scene.reset();
    ui::Scenes::Reset();
    ui::HistoryApi::Reset();
    engine::Device::SetServices(nullptr);
    backend.reset();
    window.reset();
  }

  void Frame() { application->Step(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  template <class Done>
  bool RunUntil(Done done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Frame();
      if (done()) return true;
    }
    return false;
  }
  std::string Shown() const { return ui::Scenes::LastShownScene().Name(); }
  bool Settled(const std::string& name) {
    return RunUntil(
        [&] {
          engine::Node* n = scene->Root().FindDeep(name);
          auto* group = n ? n->GetComponent<engine::OpacityGroup>() : nullptr;
          return Shown() == name && (!group || (group->alpha >= 1 && group->interactable));
        },
        5);
  }

  // The bot plays up to the second sequence's board and lets go once it takes drags.
  void StartPlaying() {
    ASSERT_TRUE(RunUntil([this] { return Shown() == "GameRootScene" && game::Globals::touchEnabled; }, 60))
        << "stuck in " << Shown();
    bot->SetEnabled(false);
    Frames(3);
    ASSERT_FALSE(scene->input().mouse.held[0]);
    updatesFrom = testsupport::KeptMoveCount(game::GameController::Instance().PlayedMoves());
    rest.clear();
    for (int r = 0; r < 4; ++r) {
      rest.emplace_back();
      for (int c = 0; c < 4; ++c) rest.back().push_back(Grid().rows()->Get(r)[static_cast<size_t>(c)].LocalPosition());
    }
  }
  std::shared_ptr<model::Sequence> Sequence() const { return game::GameController::Instance().GetCurrentSequence(); }
  board::GridController& Grid() const { return *board::GridControllerBehaviour::Instance().gridController(); }

  // ---- what the window sends ----
  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  void Window(SDL_WindowEventID what, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(sdlWindow);
    e.window.event = static_cast<Uint8>(what);
    e.window.data1 = data1;
    e.window.data2 = data2;
    Push(e);
  }
  // Window points of an output pixel (the same on a screen without high DPI).
  SDL_Point WindowPoint(Vec2 output) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(sdlWindow, &w, &h);
    const engine::InputState& in = scene->input();
    return {static_cast<int>(output.x * static_cast<float>(w) / static_cast<float>(in.screenWidth) + 0.5f),
            static_cast<int>(output.y * static_cast<float>(h) / static_cast<float>(in.screenHeight) + 0.5f)};
  }
  void Mouse(Uint32 type, Vec2 at) {
    const SDL_Point p = WindowPoint(at);
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = SDL_GetWindowID(sdlWindow);
      e.motion.x = p.x;
      e.motion.y = p.y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.windowID = SDL_GetWindowID(sdlWindow);
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = p.x;
      e.button.y = p.y;
    }
    Push(e);
  }
  void Finger(Uint32 type, Vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 7;
    e.tfinger.x = at.x / static_cast<float>(scene->input().screenWidth);
    e.tfinger.y = at.y / static_cast<float>(scene->input().screenHeight);
    e.tfinger.windowID = SDL_GetWindowID(sdlWindow);
    Push(e);
  }
  // F11 goes down in the next frame, which switches fullscreen after it read the input; it comes up
  // in the frame after, in which the window reports its new shape.
  void PressF11() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.windowID = SDL_GetWindowID(sdlWindow);
      e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.scancode = SDL_SCANCODE_F11;
      Push(e);
      if (type == SDL_KEYDOWN) Frame();
    }
  }
  // A mouse click at the centre of a button.
  void Click(engine::Node* node) {
    ASSERT_NE(node, nullptr);
    auto* button = node->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << node->Name();
    float scale;
    Vec2 offset;
    engine::Canvas::Fit(scene->input().screenWidth, scene->input().screenHeight, scale, offset);
    const Vec2 at = offset + button->CanvasRect().Center() * scale;
    Mouse(SDL_MOUSEBUTTONDOWN, at);
    Frames(2);
    Mouse(SDL_MOUSEBUTTONUP, at);
    Frames(2);
  }

  // ---- the board ----
  Vec2 TileAt(int row, int column) const {
    const engine::Vec3 world = Grid().rows()->Get(row)[static_cast<size_t>(column)].transform->Position();
    return scene->MainCamera()->WorldToScreen(world, scene->input().screenWidth, scene->input().screenHeight);
  }
  std::vector<int> Shifted(int steps) const {
    model::Grid g = Grid().shuffledGrid().Clone();
    g.MoveRow(ROW, steps);
    return g.TypeNumbers();
  }
  // Presses row ROW with the mouse or a finger and drags it 0.6 tile right, a frame a move.
  void DragRowPartWay(bool finger) {
    const Vec2 from = TileAt(ROW, 1), by = (TileAt(ROW, 1) - TileAt(ROW, 0)) * 0.6f;
    if (finger) Finger(SDL_FINGERDOWN, from);
    else Mouse(SDL_MOUSEBUTTONDOWN, from);
    Frame();
    for (int i = 1; i <= 6; ++i) {
      if (finger) Finger(SDL_FINGERMOTION, from + by * (i / 6.0f));
      else Mouse(SDL_MOUSEMOTION, from + by * (i / 6.0f));
      Frame();
    }
    ASSERT_NE(Grid().activeContainer(), nullptr) << "the row is dragged";
    ASSERT_GT(std::abs(Grid().movementDelta()), 0.3f) << "the row is out";
  }
  // Every tile on its resting place, none marked, no padding tile left out.
  void ExpectAtRest(const char* when) {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) {
        const board::TileGob& tile = Grid().rows()->Get(r)[static_cast<size_t>(c)];
        ASSERT_TRUE(tile.Valid()) << when;
        EXPECT_NEAR(tile.LocalPosition().x, rest[r][c].x, 1e-4f) << when << ": row " << r << ", column " << c;
        EXPECT_EQ(tile.backgroundRenderer->color, board::TileGob::DEFAULT_COLOR) << when << ": row " << r << " marked";
      }
    EXPECT_EQ(board::TilePoolBehaviour::Instance().GetUsedCount(), 16) << when << ": padding tiles left out";
  }
  // Runs frames until one is drawn, which must be drawn and shown whole (not only where the last
  // frame changed): the window's picture was lost or has another size.
  void ExpectNextPictureWhole(const char* when) {
    bool drawn = false;
    for (int i = 0; i < 5 && !drawn; ++i) {
      Frame();
      drawn = scene->FrameDrawn();
    }
    ASSERT_TRUE(drawn) << when << ": nothing was drawn";
    EXPECT_TRUE(scene->ChangedAreas().empty()) << when << ": only " << scene->ChangedAreas().size()
                                               << " changed areas were drawn again";
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(sdlWindow, &w, &h);
    EXPECT_EQ(scene->input().screenWidth, w) << when;
    EXPECT_EQ(scene->input().screenHeight, h) << when;
  }
};

// The window lets go of a press in the middle of a drag: the line comes to rest as at a release,
// one step for 0.6 tile, counted as a move.
TEST_F(WindowEvents, ADragThatTheWindowLetsGoOfEndsAsAReleaseWould) {
  struct Case {
    const char* name;
    bool finger;
    std::function<void(WindowEvents&)> interrupt;
    bool pauses = false;   // the game is paused: the pause menu shows
    bool redraws = false;  // the window's picture was lost: the next one is drawn whole
  };
  const Case cases[] = {
      {"the window loses the focus", false, [](WindowEvents& t) { t.Window(SDL_WINDOWEVENT_FOCUS_LOST); }},
      {"the window loses the focus under a finger", true,
       [](WindowEvents& t) { t.Window(SDL_WINDOWEVENT_FOCUS_LOST); }},
      {"another window covers it and takes the focus", false,
       [](WindowEvents& t) {
         t.Window(SDL_WINDOWEVENT_FOCUS_LOST);
         t.Frames(10);
         t.Window(SDL_WINDOWEVENT_EXPOSED);
       },
       false, true},
      {"the pointer leaves the window", false, [](WindowEvents& t) { t.Window(SDL_WINDOWEVENT_LEAVE); }},
      {"the window is minimised", false,
       [](WindowEvents& t) {
         t.Window(SDL_WINDOWEVENT_HIDDEN);
         t.Window(SDL_WINDOWEVENT_MINIMIZED);
       },
       true},
      {"the window is minimised under a finger", true, [](WindowEvents& t) { t.Window(SDL_WINDOWEVENT_MINIMIZED); },
       true},
      {"the window is resized", false, [](WindowEvents& t) { SDL_SetWindowSize(t.sdlWindow, 400, 600); }, false, true},
      {"the window is resized under a finger", true,
       [](WindowEvents& t) { SDL_SetWindowSize(t.sdlWindow, 600, 500); }, false, true},
      {"the window goes fullscreen (F11)", false, [](WindowEvents& t) { t.PressF11(); }, false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TearDown();
    SetUp();
    StartPlaying();
    if (HasFatalFailure()) return;
    const std::vector<int> expected = Shifted(1);
    ASSERT_NE(expected, Grid().shuffledGrid().TypeNumbers());
    DragRowPartWay(k.finger);
    if (HasFatalFailure()) return;
    const float timeLeft = Sequence()->GetTime();
    k.interrupt(*this);
    if (k.redraws) ExpectNextPictureWhole("after the event");
    Frames(3);
    ExpectAtRest("before the button or the finger lifts");
    EXPECT_EQ(Updates(), std::vector<std::vector<int>>{expected}) << "the drag counts, as one step";
    // The lift that follows ends nothing more.
    if (k.finger) Finger(SDL_FINGERUP, TileAt(ROW, 2));
    else Mouse(SDL_MOUSEBUTTONUP, TileAt(ROW, 2));
    Frames(40);
    EXPECT_EQ(Updates().size(), 1u) << "the lift made another move";
    ExpectAtRest("after the lift");
    if (k.pauses) {
      EXPECT_EQ(Shown(), "PauseScene") << "a minimised game pauses";
      EXPECT_FLOAT_EQ(Sequence()->GetTime(), timeLeft) << "its clock stands";
      Window(SDL_WINDOWEVENT_RESTORED);
      Window(SDL_WINDOWEVENT_SHOWN);
      ExpectNextPictureWhole("restored");
      Frames(60);
      EXPECT_EQ(Shown(), "PauseScene") << "the game comes back paused";
      EXPECT_FLOAT_EQ(Sequence()->GetTime(), timeLeft) << "its clock still stands";
      ASSERT_TRUE(Settled("PauseScene"));
      Click(scene->Root().FindDeep("PauseScene")->FindDeep("ResumeButton"));
      ASSERT_EQ(Shown(), "GameRootScene");
    } else {
      EXPECT_EQ(Shown(), "GameRootScene");
    }
    // The board takes the next drag as usual.
    updatesFrom = testsupport::KeptMoveCount(game::GameController::Instance().PlayedMoves());
    const std::vector<int> next = Shifted(1);
    DragRowPartWay(false);
    if (HasFatalFailure()) return;
    Mouse(SDL_MOUSEBUTTONUP, TileAt(ROW, 2));
    Frames(5);
    EXPECT_EQ(Updates(), std::vector<std::vector<int>>{next}) << "the next drag moves the row once more";
    ExpectAtRest("after the next drag");
  }
}

// Resized while a spent time card's seconds fly to the clock: the window is drawn whole at its new
// size, and the card's seconds still reach the clock.
TEST_F(WindowEvents, AResizeDuringATimeCardsFlightRedrawsTheWholeWindow) {
  StartPlaying();
  ui::GameTimeCardController* card = ui::TimeCardButtonsController::Instance().Button(progress::TimeCardSize::SMALL);
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->IsClickable()) << "the player holds a +5 card";
  const float before = Sequence()->GetTime();
  Click(&card->clickable->node());
  EXPECT_GT(Sequence()->GetTime(), before + 4) << "the card's seconds are on the clock";
  SDL_SetWindowSize(sdlWindow, 720, 700);
  ExpectNextPictureWhole("resized during the flight");
  Frames(60);
  SDL_SetWindowSize(sdlWindow, 540, 960);
  ExpectNextPictureWhole("resized back");
}

}  // namespace
