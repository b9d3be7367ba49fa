// The scroll view: a drag moves the content and takes the press from the button under it, a flick
// glides and stops at rest or at an end, the wheel scrolls in steps, and what the view clips away
// can be neither seen nor pressed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"

using namespace mavrel::engine;

namespace {

// A 600 x 400 view at the canvas centre over a list of 20 buttons of 100 units (2000 in all); the
// screen is half the reference size, so a canvas unit is half a pixel.
struct ScrollFixture : ::testing::Test {
  Scene scene;
  Node& canvas = scene.Root().AddChild("Canvas");
  ScrollView* view = nullptr;
  UiElement* content = nullptr;
  std::vector<Button*> rows;
  std::vector<int> clicks = std::vector<int>(20, 0);

  ScrollFixture() {
    canvas.AddComponent<Canvas>();
    scene.Root().AddChild("EventSystem").AddComponent<UiEventSystem>();
    scene.input().screenWidth = 540;
    scene.input().screenHeight = 960;
    Node& viewNode = canvas.AddChild("View");
    viewNode.transform().localPosition = {540, 960, 0};
    auto& backdrop = viewNode.AddComponent<UiImage>();
    backdrop.size = {600, 400};
    backdrop.raycastTarget = true;
    view = &viewNode.AddComponent<ScrollView>();
    view->size = {600, 400};
    Node& list = viewNode.AddChild("Content");
    content = &list.AddComponent<UiElement>();
    content->size = {600, 2000};
    view->content = content;
    for (int i = 0; i < 20; ++i) {
      Node& row = list.AddChild("Row" + std::to_string(i));
      row.transform().localPosition = {0, -1000 + 50 + 100.0f * i, 0};
      auto& b = row.AddComponent<Button>();
      b.size = {560, 90};
      b.onClick = [this, i] { ++clicks[i]; };
      rows.push_back(&b);
    }
    Frame();
  }
  void Frame() {
    scene.Frame(1.0 / 60);
    scene.input().BeginFrame();
  }
  void Press(Vec2 canvasPoint) {
    scene.input().mouse.position = canvasPoint * 0.5f;
    scene.input().mouse.held[0] = scene.input().mouse.pressed[0] = true;
    Frame();
  }
  void MoveTo(Vec2 canvasPoint) {
    scene.input().mouse.position = canvasPoint * 0.5f;
    Frame();
  }
  void Release() {
    scene.input().mouse.held[0] = false;
    scene.input().mouse.released[0] = true;
    Frame();
  }
  // The canvas y of a row's centre now.
  float RowY(int i) const { return rows[i]->CanvasRect().Center().y; }
  // Frames until the content rests (at most ten seconds).
  int Settle() {
    int frames = 0;
    while (view->Velocity() != 0 && frames < 600) {
      Frame();
      ++frames;
    }
    return frames;
  }
};

}  // namespace

TEST_F(ScrollFixture, TheContentStartsAtTheTopAndADragMovesItWithoutClickingTheButtonPressed) {
  EXPECT_FLOAT_EQ(view->MaxOffset(), 1600);
  EXPECT_FLOAT_EQ(RowY(0), 760 + 50) << "the first row hangs from the view's top edge";
  Press({540, 900});
  const Button* pressed = rows[1];
  EXPECT_TRUE(pressed->Pressed());
  MoveTo({540, 890});
  EXPECT_FALSE(view->Dragging()) << "a small movement is still a tap";
  EXPECT_FLOAT_EQ(view->Offset(), 0);
  MoveTo({540, 880});  // 20 units from the press: now a drag
  EXPECT_TRUE(view->Dragging());
  EXPECT_FALSE(pressed->Pressed()) << "the drag took the press from the button";
  for (float y = 860; y >= 700; y -= 20) MoveTo({540, y});
  EXPECT_FLOAT_EQ(view->Offset(), 180) << "the content follows the pointer from where the drag began";
  for (int i = 0; i < 10; ++i) MoveTo({540, 700});  // the pointer rests before letting go
  Release();
  EXPECT_EQ(Settle(), 0) << "a pointer that stopped throws nothing";
  EXPECT_FLOAT_EQ(view->Offset(), 180);
  EXPECT_EQ(clicks[1], 0);
  EXPECT_FLOAT_EQ(RowY(0), 810 - 180);

  // A tap on a row is still a click.
  Press({540, 1000});
  Release();
  int clicked = -1;
  for (int i = 0; i < 20; ++i)
    if (clicks[i] == 1) clicked = i;
  EXPECT_EQ(clicked, 4) << "the list now starts at 580, so 1000 is 420 units into it";
}

TEST_F(ScrollFixture, AFlickGlidesSlowingDownAndStopsAtRestOrAtAnEnd) {
  struct Case {
    float step;  // canvas units the pointer moves up per frame, over eight frames
    bool reachesEnd;
  };
  for (Case c : {Case{12, false}, Case{30, false}, Case{160, true}}) {
    view->SetOffset(200);
    Press({540, 1100});
    for (int k = 1; k <= 8; ++k) MoveTo({540, 1100 - c.step * k});
    const float atRelease = view->Offset();
    Release();
    const float speed = view->Velocity();
    EXPECT_GT(speed, 0) << c.step;
    Frame();
    EXPECT_LT(view->Velocity(), speed) << "it slows down";
    EXPECT_GT(view->Offset(), atRelease) << "and glides on";
    Settle();
    EXPECT_EQ(view->Velocity(), 0) << c.step;
    if (c.reachesEnd) EXPECT_FLOAT_EQ(view->Offset(), view->MaxOffset()) << c.step;
    else EXPECT_LT(view->Offset(), view->MaxOffset()) << c.step;
  }
  // A flick towards the start from the start goes nowhere; a press catches a glide.
  view->SetOffset(0);
  Press({540, 800});
  for (int k = 1; k <= 8; ++k) MoveTo({540, 800 + 40.0f * k});
  Release();
  Settle();
  EXPECT_FLOAT_EQ(view->Offset(), 0);
  view->SetOffset(300);
  Press({540, 1100});
  for (int k = 1; k <= 8; ++k) MoveTo({540, 1100 - 40.0f * k});
  Release();
  Frame();
  ASSERT_GT(view->Velocity(), 0);
  Press({540, 1000});
  EXPECT_EQ(view->Velocity(), 0);
  const float caught = view->Offset();
  Release();
  Frame();
  EXPECT_FLOAT_EQ(view->Offset(), caught);
}

TEST_F(ScrollFixture, TheWheelOverTheViewScrollsInStepsWithinTheEnds) {
  struct Case {
    Vec2 at;
    float notches;
    float offset;
  };
  const Case cases[] = {
      {{540, 960}, -1, 120}, {{540, 960}, -2.5f, 420}, {{540, 960}, 1, 300},
      {{540, 960}, 9, 0},    {{540, 960}, -99, 1600},  {{540, 300}, 5, 1600},  // outside the view: nothing
  };
  for (const Case& c : cases) {
    scene.input().mouse.position = c.at * 0.5f;
    scene.input().mouse.wheel = c.notches;
    Frame();
    EXPECT_FLOAT_EQ(view->Offset(), c.offset) << c.notches;
  }
}

TEST_F(ScrollFixture, WhatTheViewClipsAwayIsNotPressedAndACoveredViewDoesNotScroll) {
  // Row 5 stands at 810 + 500 = 1310, below the view (760..1160): a press there misses it.
  Press({540, 1310});
  Release();
  EXPECT_EQ(clicks[5], 0);
  view->SetOffset(500);
  Frame();
  Press({540, 810});
  Release();
  EXPECT_EQ(clicks[5], 1) << "scrolled into the view it is pressed";
  // Rows wholly out of view are not drawn at all; a row cut by the edge still is.
  auto outOfView = [this](int i) { return rows[i]->node().GetComponent<ScrollViewItem>()->outOfView; };
  EXPECT_TRUE(outOfView(0));
  EXPECT_FALSE(outOfView(5));
  EXPECT_FALSE(outOfView(8));
  EXPECT_TRUE(outOfView(9));
  view->SetOffset(550);
  Frame();
  EXPECT_FALSE(outOfView(5)) << "half of it shows";
  EXPECT_FALSE(outOfView(9));
  view->SetOffset(500);

  // A panel drawn over the view takes the press and the wheel.
  Node& cover = canvas.AddChild("Cover");
  cover.transform().localPosition = {540, 960, 0};
  auto& shield = cover.AddComponent<UiImage>();
  shield.size = {1080, 1920};
  shield.raycastTarget = true;
  Frame();
  Press({540, 1100});
  for (int k = 1; k <= 8; ++k) MoveTo({540, 1100 - 40.0f * k});
  Release();
  scene.input().mouse.wheel = -3;
  Frame();
  EXPECT_FLOAT_EQ(view->Offset(), 500);
  // Content no taller than the view does not scroll at all.
  cover.SetActive(false);
  content->size.y = 300;
  Frame();
  EXPECT_FLOAT_EQ(view->Offset(), 0);
  scene.input().mouse.wheel = -3;
  Frame();
  EXPECT_FLOAT_EQ(view->Offset(), 0);
  EXPECT_FLOAT_EQ(content->CanvasRect().y, 760);
}
