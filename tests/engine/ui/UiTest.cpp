// Buttons and the UI event system, layout groups, clip animations and clipping rectangles.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Canvas.h"
#include "engine/OpacityGroup.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"

using namespace mavrel::engine;

namespace {

struct UiFixture : ::testing::Test {
  Scene scene;
  Node& canvas = scene.Root().AddChild("Canvas");
  UiEventSystem* events = nullptr;
  UiFixture() {
    canvas.AddComponent<Canvas>();
    events = &scene.Root().AddChild("EventSystem").AddComponent<UiEventSystem>();
    scene.input().screenWidth = 540;  // half the reference size: canvas units are 2 pixels
    scene.input().screenHeight = 960;
  }
  Button& AddButton(const char* name, float x, float y, int* clicks) {
    Node& n = canvas.AddChild(name);
    n.transform().localPosition = {x, y, 0};
    auto& b = n.AddComponent<Button>();
    b.size = {200, 100};
    b.onClick = [clicks] { ++*clicks; };
    return b;
  }
  // A mouse click at a canvas point, over two frames.
  void ClickAt(Vec2 canvasPoint) {
    scene.input().mouse.position = canvasPoint * 0.5f;
    scene.input().mouse.held[0] = scene.input().mouse.pressed[0] = true;
    scene.Frame(0.016);
    scene.input().BeginFrame();
    scene.input().mouse.held[0] = false;
    scene.input().mouse.released[0] = true;
    scene.Frame(0.016);
    scene.input().BeginFrame();
  }
};

}  // namespace

TEST_F(UiFixture, AClickOnAButtonRunsItAndShowsThePressedState) {
  int clicks = 0;
  Button& b = AddButton("play", 540, 960, &clicks);
  scene.Frame(0.016);
  scene.input().mouse.position = {270, 480};
  scene.input().mouse.held[0] = scene.input().mouse.pressed[0] = true;
  scene.Frame(0.016);
  EXPECT_TRUE(b.Pressed());
  EXPECT_LT(b.node().transform().localScale.x, 1.0f);
  scene.input().BeginFrame();
  scene.input().mouse.held[0] = false;
  scene.input().mouse.released[0] = true;
  scene.Frame(0.016);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(b.Pressed());
  EXPECT_EQ(b.node().transform().localScale.x, 1.0f);
  ClickAt({10, 10});
  EXPECT_EQ(clicks, 1) << "a click elsewhere does nothing";
}

TEST_F(UiFixture, PanelsShieldGroupsFilterAndTouchesWork) {
  int back = 0, front = 0;
  AddButton("back", 540, 960, &back);
  Node& panel = canvas.AddChild("panel");
  auto& group = panel.AddComponent<OpacityGroup>();
  Node& cover = panel.AddChild("cover");
  cover.transform().localPosition = {540, 960, 0};
  auto& shield = cover.AddComponent<UiImage>();
  shield.size = {1080, 1920};
  shield.raycastTarget = true;
  scene.Frame(0.016);
  ClickAt({540, 960});
  EXPECT_EQ(back, 0) << "the panel drawn above shields the button";
  group.blocksRaycasts = false;
  ClickAt({540, 960});
  EXPECT_EQ(back, 1);

  Button& f = AddButton("front", 540, 400, &front);
  (void)f;
  group.blocksRaycasts = true;
  Node& wrapper = canvas.AddChild("wrapper");
  auto& off = wrapper.AddComponent<OpacityGroup>();
  off.interactable = false;
  f.node().SetParent(wrapper);
  ClickAt({540, 400});
  EXPECT_EQ(front, 0) << "not interactable";
  off.interactable = true;
  scene.input().touches = {Touch{7, TouchPhase::Began, {270, 200}, {}, 1}};
  scene.Frame(0.016);
  scene.input().touches = {Touch{7, TouchPhase::Ended, {270, 200}, {}, 1}};
  scene.Frame(0.016);
  scene.input().touches.clear();
  EXPECT_EQ(front, 1) << "a touch taps like the mouse";
}

// A button that shows something while held hears each press begin and end exactly once, wherever
// the press ends; the click still needs a release on the button.
TEST_F(UiFixture, APressAndItsEndReachTheButtonOnceEachWhereverThePressEnds) {
  struct Case {
    const char* name;
    Vec2 from, to;         // canvas points of the press and of the release
    bool disableWhileHeld; // the button is switched off during the press
    const char* heard;
  };
  const Case cases[] = {
      {"released on it", {540, 960}, {560, 970}, false, "down up click "},
      {"slid off before the release", {540, 960}, {540, 1400}, false, "down up "},
      {"pressed elsewhere, released on it", {540, 1400}, {540, 960}, false, ""},
      {"switched off while held", {540, 960}, {540, 960}, true, "down up "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string heard;
    int clicks = 0;
    Button& b = AddButton(c.name, 540, 960, &clicks);
    b.onClick = [&heard] { heard += "click "; };
    b.onPointerDown = [&heard] { heard += "down "; };
    b.onPointerUp = [&heard] { heard += "up "; };
    scene.Frame(0.016);
    scene.input().mouse.position = c.from * 0.5f;
    scene.input().mouse.held[0] = scene.input().mouse.pressed[0] = true;
    scene.Frame(0.016);
    EXPECT_EQ(b.Held(), c.from.y == 960);
    if (c.disableWhileHeld) {
      b.SetEnabled(false);
      EXPECT_EQ(heard, "down up ") << "the press ends when the button goes";
    }
    scene.input().BeginFrame();
    scene.input().mouse.position = c.to * 0.5f;
    scene.input().mouse.held[0] = true;
    scene.Frame(0.016);
    scene.input().BeginFrame();
    scene.input().mouse.held[0] = false;
    scene.input().mouse.released[0] = true;
    scene.Frame(0.016);
    scene.input().BeginFrame();
    EXPECT_EQ(heard, c.heard);
    EXPECT_FALSE(b.Held());
    b.node().Destroy();
    scene.Frame(0.016);
  }
  // A finger holds it as the mouse does.
  std::string heard;
  int clicks = 0;
  Button& b = AddButton("touched", 540, 960, &clicks);
  b.onPointerDown = [&heard] { heard += "down "; };
  b.onPointerUp = [&heard] { heard += "up "; };
  scene.Frame(0.016);
  scene.input().touches = {Touch{3, TouchPhase::Began, {270, 480}, {}, 1}};
  scene.Frame(0.016);
  scene.input().touches = {Touch{3, TouchPhase::Stationary, {270, 480}, {}, 1}};
  scene.Frame(0.016);
  EXPECT_EQ(heard, "down ");
  scene.input().touches = {Touch{3, TouchPhase::Ended, {270, 480}, {}, 1}};
  scene.Frame(0.016);
  scene.input().touches.clear();
  EXPECT_EQ(heard, "down up ");
  EXPECT_EQ(clicks, 1);
}

TEST(Layout, RowsColumnsAndGrids) {
  Scene scene;
  Node& row = scene.Root().AddChild("row");
  auto& layout = row.AddComponent<LayoutGroup>();
  layout.direction = LayoutGroup::Direction::Horizontal;
  layout.spacing = 10;
  for (int i = 0; i < 3; ++i) row.AddChild("item").AddComponent<UiElement>().size = {100, 50};
  row.Child(1)->SetActive(false);  // inactive children take no room
  layout.Layout();
  EXPECT_FLOAT_EQ(row.Child(0)->transform().localPosition.x, -55);
  EXPECT_FLOAT_EQ(row.Child(2)->transform().localPosition.x, 55);

  layout.direction = LayoutGroup::Direction::Grid;
  layout.columns = 2;
  layout.cellSize = {100, 100};
  row.Child(1)->SetActive(true);
  layout.Layout();
  EXPECT_FLOAT_EQ(row.Child(0)->transform().localPosition.x, -55);
  EXPECT_FLOAT_EQ(row.Child(0)->transform().localPosition.y, -55);
  EXPECT_FLOAT_EQ(row.Child(2)->transform().localPosition.x, -55);
  EXPECT_FLOAT_EQ(row.Child(2)->transform().localPosition.y, 55);
}

TEST(Animator, KeyframesCuesNextStatesAndTriggers) {
  Scene scene;
  auto& anim = scene.Root().AddChild("lock").AddComponent<Animator>();
  float value = -1;
  std::vector<std::string> cues;
  AnimationClip open{"Open", 1.0f, false, "Idle", {}, {}};
  open.tracks.push_back({[&](float v) { value = v; }, {{0, 0}, {0.5f, 10}, {1, 20}}, nullptr});
  open.events.push_back({0.5f, [&] { cues.push_back("half"); }});
  AnimationClip idle{"Idle", 2.0f, true, "", {}, {}};
  idle.tracks.push_back({[&](float v) { value = v; }, {{0, 100}, {2, 100}}, nullptr});
  anim.AddState(open);
  anim.AddState(idle);
  anim.AddTrigger("unlock", "Open");
  anim.SetTrigger("unlock");
  EXPECT_EQ(value, 0);
  anim.Advance(0.25f);
  EXPECT_FLOAT_EQ(value, 5);
  anim.Advance(0.25f);
  EXPECT_EQ(cues, std::vector<std::string>{"half"});
  anim.Advance(0.6f);
  EXPECT_EQ(anim.CurrentState(), "Idle");
  EXPECT_EQ(value, 100);
  anim.Advance(5);
  EXPECT_FALSE(anim.Finished()) << "a looping state never finishes";
  anim.JumpToEnd("Open");
  EXPECT_EQ(value, 20);
}

namespace {

// Records the clip in force at each fill, so a test reads where drawing was allowed.
struct ClipRecorder : NullRenderer {
  std::optional<Rect> clip;
  std::vector<std::optional<Rect>> atFill;
  void SetClip(const Rect& r) override { clip = r; }
  void ClearClip() override { clip.reset(); }
  void FillRect(const Rect&, Color) override { atFill.push_back(clip); }
};

void ExpectRect(const std::optional<Rect>& r, Rect want) {
  ASSERT_TRUE(r.has_value());
  EXPECT_FLOAT_EQ(r->x, want.x);
  EXPECT_FLOAT_EQ(r->y, want.y);
  EXPECT_FLOAT_EQ(r->w, want.w);
  EXPECT_FLOAT_EQ(r->h, want.h);
}

}  // namespace

// Two nested clips: the inner one draws only where both allow; leaving each restores the outer
// state; every frame and every renderer starts unclipped.
TEST(UiClip, NestedClipsIntersectAndUnwind) {
  Scene scene;
  Node& canvas = scene.Root().AddChild("Canvas");
  canvas.AddComponent<Canvas>();
  auto addBox = [](Node& parent, const char* name, Vec3 at, Vec2 size) -> Node& {
    Node& n = parent.AddChild(name);
    n.transform().localPosition = at;
    n.AddComponent<UiImage>().size = size;
    n.GetComponent<UiImage>()->color = Color{1, 1, 1, 1};
    return n;
  };
  Node& outer = canvas.AddChild("Outer");
  outer.transform().localPosition = {500, 500, 0};
  outer.AddComponent<UiClip>().size = {400, 400};         // 300..700
  addBox(outer, "InOuter", {0, 0, 0}, {10, 10});
  Node& inner = outer.AddChild("Inner");
  inner.transform().localPosition = {200, 200, 0};  // at 700, 700
  inner.AddComponent<UiClip>().size = {200, 200};          // 600..800, cut to 600..700
  addBox(inner, "InInner", {0, 0, 0}, {10, 10});
  addBox(outer, "AfterInner", {0, 0, 0}, {10, 10});
  addBox(canvas, "Outside", {100, 100, 0}, {10, 10});

  for (int frame = 0; frame < 2; ++frame) {
    ClipRecorder r;
    scene.Frame(0.016, &r);
    ASSERT_EQ(r.atFill.size(), 4u);
    ExpectRect(r.atFill[0], {300, 300, 400, 400});
    ExpectRect(r.atFill[1], {600, 600, 100, 100});
    ExpectRect(r.atFill[2], {300, 300, 400, 400});
    EXPECT_FALSE(r.atFill[3].has_value());
    EXPECT_FALSE(r.clip.has_value());
  }
}
