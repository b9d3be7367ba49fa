// Keyboard focus: the order Tab walks, where the arrows go, Enter and Space, the ring that shows
// from a key press until the pointer is used, and buttons a press could not reach.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Scene.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiImage.h"

using namespace mavrel::engine;

namespace {

// Four buttons in two rows:   A  B
//                             C  D
struct Focus : ::testing::Test {
  Scene scene;
  Node& canvas = scene.Root().AddChild("Canvas");
  UiFocus* focus = nullptr;
  std::map<std::string, int> clicks;
  std::map<std::string, Button*> buttons;

  Focus() {
    canvas.AddComponent<Canvas>();
    scene.Root().AddChild("EventSystem").AddComponent<UiEventSystem>();
    Add("A", 250, 400);
    Add("B", 830, 420);  // a little lower than A: still the same row
    Add("C", 250, 1200);
    Add("D", 830, 1200);
    Node& top = scene.Root().AddChild("Focus");
    top.AddComponent<Canvas>();
    focus = &top.AddComponent<UiFocus>();
    scene.Frame(0.016);
  }
  Button& Add(const std::string& name, float x, float y) {
    Node& n = canvas.AddChild(name);
    n.transform().localPosition = {x, y, 0};
    auto& b = n.AddComponent<Button>();
    b.size = {300, 150};
    b.onClick = [this, name] { ++clicks[name]; };
    buttons[name] = &b;
    return b;
  }
  void Press(Key key, bool shift = false) {
    scene.input().BeginFrame();
    scene.input().keys.push_back({key, shift});
    scene.Frame(0.016);
  }
  std::string Focused() const {
    for (auto& [name, b] : buttons)
      if (b == focus->Focused()) return name;
    return "";
  }
};

}  // namespace

TEST_F(Focus, TheFirstKeyOnlyShowsTheFocusThenTabWalksInReadingOrder) {
  EXPECT_FALSE(focus->RingVisible());
  Press(Key::Tab);
  EXPECT_TRUE(focus->RingVisible());
  EXPECT_EQ(Focused(), "A");
  const char* forward[] = {"B", "C", "D", "A"};
  for (const char* want : forward) {
    Press(Key::Tab);
    EXPECT_EQ(Focused(), want);
  }
  Press(Key::Tab, true);
  EXPECT_EQ(Focused(), "D") << "shift+Tab goes back, round the end";
  EXPECT_TRUE(clicks.empty());
}

TEST_F(Focus, ArrowsGoToTheNearestButtonThatWayAndEnterOrSpacePressIt) {
  Press(Key::Down);  // shows A
  struct Step {
    Key key;
    const char* then;
  };
  const Step steps[] = {{Key::Right, "B"}, {Key::Down, "D"}, {Key::Left, "C"}, {Key::Up, "A"},
                        {Key::Up, "A"},    {Key::Left, "A"}};
  for (const Step& s : steps) {
    Press(s.key);
    EXPECT_EQ(Focused(), s.then);
  }
  Press(Key::Enter);
  Press(Key::Space);
  EXPECT_EQ(clicks["A"], 2);
}

TEST_F(Focus, ThePointerHidesTheRingAndTheNextKeyShowsItWhereItWas) {
  Press(Key::Tab);
  Press(Key::Tab);
  ASSERT_EQ(Focused(), "B");
  scene.input().BeginFrame();
  scene.input().mouse.pressed[0] = scene.input().mouse.held[0] = true;
  scene.Frame(0.016);
  EXPECT_FALSE(focus->RingVisible());
  scene.input().mouse.held[0] = false;
  Press(Key::Enter);
  EXPECT_TRUE(focus->RingVisible());
  EXPECT_EQ(Focused(), "B");
  EXPECT_EQ(clicks["B"], 0) << "a hidden focus is shown before it is pressed";
}

TEST_F(Focus, ButtonsAPressCouldNotReachAreLeftOut) {
  // A shield over C, D out of the canvas, B switched off: only A and an extra button remain.
  Node& shield = canvas.AddChild("Shield");
  shield.transform().localPosition = {250, 1200, 0};
  auto& panel = shield.AddComponent<UiImage>();
  panel.size = {400, 300};
  panel.raycastTarget = true;
  buttons["D"]->node().transform().localPosition = {1400, 1200, 0};
  buttons["B"]->interactable = false;
  Add("E", 540, 1700);
  scene.Frame(0.016);
  std::vector<std::string> reachable;
  for (Button* b : focus->Reachable())
    for (auto& [name, candidate] : buttons)
      if (candidate == b) reachable.push_back(name);
  EXPECT_EQ(reachable, (std::vector<std::string>{"A", "E"}));
}

TEST_F(Focus, AFocusThatCanNoLongerBeReachedMovesToTheNearestOrToTheOneAsked) {
  Press(Key::Tab);
  Press(Key::Tab);
  Press(Key::Tab);
  ASSERT_EQ(Focused(), "C");
  buttons["C"]->node().SetActive(false);
  scene.Frame(0.016);
  EXPECT_EQ(Focused(), "D") << "the nearest to where the focus was";
  UiFocus::Request(*buttons["A"]);
  scene.Frame(0.016);
  EXPECT_EQ(Focused(), "A");
}

TEST_F(Focus, AnArrowWithNoButtonThatWayIsOfferedToTheScene) {
  std::vector<Key> beyond;
  focus->arrowBeyondButtons = [&beyond](Key k) {
    beyond.push_back(k);
    return true;
  };
  Press(Key::Right);  // shows A
  Press(Key::Left);
  Press(Key::Right);
  Press(Key::Right);
  EXPECT_EQ(beyond, (std::vector<Key>{Key::Left, Key::Right}));
  EXPECT_EQ(Focused(), "B");
  // While the scene takes the arrows for itself, they do nothing here.
  focus->arrowsMoveFocus = [] { return false; };
  Press(Key::Left);
  EXPECT_EQ(Focused(), "B");
}

// A carousel's arrows: the scene takes them before the buttons, on the first press too, and the
// ring then shows on the button the scene prefers; a lost focus goes there too while it can.
TEST_F(Focus, AnArrowTheSceneTakesFirstActsAtOnceAndTheFocusGoesWhereTheScenePrefers) {
  std::vector<Key> taken;
  focus->arrowBeforeButtons = [&taken](Key k) {
    if (k != Key::Left && k != Key::Right) return false;
    taken.push_back(k);
    return true;
  };
  Button* preferred = buttons["D"];
  focus->preferredFocus = [&preferred] { return preferred; };
  Press(Key::Right);
  EXPECT_EQ(taken, (std::vector<Key>{Key::Right}));
  EXPECT_TRUE(focus->RingVisible());
  EXPECT_EQ(Focused(), "D");
  Press(Key::Up);  // the buttons' arrows still move the focus
  EXPECT_EQ(Focused(), "B");
  Press(Key::Left);
  EXPECT_EQ(taken, (std::vector<Key>{Key::Right, Key::Left}));
  EXPECT_EQ(Focused(), "D") << "chosen afresh after the scene took the arrow";
  preferred = buttons["C"];
  scene.Frame(0.016);
  EXPECT_EQ(Focused(), "C") << "while the scene settles, the focus follows what it prefers";
  Press(Key::Enter);
  EXPECT_EQ(clicks["C"], 1);
  preferred = nullptr;
  buttons["C"]->node().SetActive(false);
  scene.Frame(0.016);
  EXPECT_EQ(Focused(), "D") << "without a preferred button, the nearest";
}

TEST_F(Focus, AButtonThatShowsSomethingWhileHeldIsHeldAsLongAsItsKey) {
  // A held like the correct-order button; the other buttons take Enter as a click at once.
  std::vector<std::string> events;
  Button& a = *buttons["A"];
  a.onPointerDown = [&] { events.push_back("down"); };
  a.onPointerUp = [&] { events.push_back("up"); };
  auto frame = [&](bool enterHeld, bool enterPressed = false, bool mouse = false) {
    scene.input().BeginFrame();
    scene.input().keysHeld[static_cast<int>(Key::Enter)] = enterHeld;
    if (enterPressed) scene.input().keys.push_back({Key::Enter, false});
    scene.input().mouse.pressed[0] = mouse;
    scene.Frame(0.016);
  };
  Press(Key::Tab);  // shows A
  frame(true, true);
  EXPECT_EQ(events, (std::vector<std::string>{"down"}));
  EXPECT_TRUE(a.Held());
  EXPECT_EQ(focus->HeldByKey(), &a);
  for (int i = 0; i < 30; ++i) frame(true);
  Press(Key::Tab);
  EXPECT_EQ(Focused(), "A") << "the focus stays on a held button";
  EXPECT_EQ(events.size(), 1u) << "held while its key is";
  EXPECT_EQ(clicks["A"], 0);
  frame(false);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(clicks["A"], 1) << "let go on the button: its click";
  EXPECT_EQ(focus->HeldByKey(), nullptr);

  // A press and release within one frame is a short hold; the pointer ends a hold with no click.
  frame(false, true);
  frame(false);
  EXPECT_EQ(events.size(), 4u);
  EXPECT_EQ(clicks["A"], 2);
  frame(true, true);
  frame(true, false, true);
  EXPECT_EQ(events.size(), 6u);
  EXPECT_EQ(clicks["A"], 2);
  // A hold whose button goes away ends with it.
  Press(Key::Tab);  // the pointer hid the ring: this shows it
  frame(true, true);
  a.node().SetActive(false);
  frame(true);
  EXPECT_EQ(events.size(), 8u);
  EXPECT_EQ(focus->HeldByKey(), nullptr);
}
