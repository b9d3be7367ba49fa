// Panels, the scene registry and the navigation history.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/Ui.h"
#include "ui/kit/HistoryApi.h"
#include "ui/kit/TorvanePanel.h"

using namespace mavrel;
using ui::HistoryApi;
using ui::Scenes;

namespace {

std::vector<std::string> hooks;

template <class T>
struct TestPanel : ui::TorvanePanel<T> {
  void BeforeDisplay() override { hooks.push_back(ui::SceneNameOf<T>() + ":beforeDisplay"); }
  void AfterDisplay() override { hooks.push_back(ui::SceneNameOf<T>() + ":afterDisplay"); }
  void BeforeHide() override { hooks.push_back(ui::SceneNameOf<T>() + ":beforeHide"); }
  void AfterHide() override { hooks.push_back(ui::SceneNameOf<T>() + ":afterHide"); }
};
struct PanelA : TestPanel<PanelA> {};
struct PanelB : TestPanel<PanelB> {};
struct PanelX : TestPanel<PanelX> {};
struct Board : ui::TorvaneGameScene<Board> {};

struct Navigation : ::testing::Test {
  engine::Scene scene;
  PanelA* a;
  PanelB* b;
  PanelX* x;
  Board* board;
  engine::Button* button;
  int clicks = 0;

  template <class P>
  P* AddPanel(const char* name, bool isDefault) {
    engine::Node& n = scene.Root().AddChild(name);
    n.AddComponent<engine::Canvas>();
    auto& group = n.AddComponent<engine::OpacityGroup>();
    auto& p = n.AddComponent<P>();
    p.canvasGroup = &group;
    p.defaultScene = isDefault;
    return &p;
  }
  Navigation() {
    hooks.clear();
    a = AddPanel<PanelA>("A", true);
    b = AddPanel<PanelB>("B", false);
    x = AddPanel<PanelX>("X", false);
    board = &scene.Root().AddChild("Board").AddComponent<Board>();
    engine::Node& bn = b->node().AddChild("button");
    bn.transform().localPosition = {540, 960, 0};
    button = &bn.AddComponent<engine::Button>();
    button->size = {400, 400};
    button->onClick = [this] { ++clicks; };
    scene.Root().AddChild("events").AddComponent<engine::UiEventSystem>();
    scene.Frame(1.0 / 60);  // every scene registers before its first frame
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Frame(1.0 / 60);
  }
  void Tap() {
    scene.input().mouse.position = {540, 960};
    scene.input().mouse.held[0] = scene.input().mouse.pressed[0] = true;
    scene.Frame(1.0 / 60);
    scene.input().BeginFrame();
    scene.input().mouse.held[0] = false;
    scene.input().mouse.released[0] = true;
    scene.Frame(1.0 / 60);
    scene.input().BeginFrame();
  }
};

}  // namespace

TEST_F(Navigation, AtStartOnlyTheDefaultSceneShowsWithoutAFade) {
  EXPECT_EQ(a->canvasGroup->alpha, 1);
  EXPECT_EQ(b->canvasGroup->alpha, 0);
  EXPECT_FALSE(b->canvasGroup->interactable);
  EXPECT_EQ(hooks, (std::vector<std::string>{"PanelA:beforeDisplay", "PanelA:afterDisplay", "PanelB:beforeHide",
                                             "PanelB:afterHide", "PanelX:beforeHide", "PanelX:afterHide"}));
}

TEST_F(Navigation, PanelFadesInAndIsTouchableOnlyAfterwards) {
  hooks.clear();
  HistoryApi::ChangeTo<PanelB>();
  EXPECT_EQ(hooks, (std::vector<std::string>{"PanelA:beforeHide", "PanelB:beforeDisplay"}));
  Tap();  // during the 0.3 s fade-in
  EXPECT_EQ(clicks, 0);
  Frames(20);
  EXPECT_EQ(b->canvasGroup->alpha, 1);
  EXPECT_EQ(a->canvasGroup->alpha, 0);
  EXPECT_FALSE(a->node().GetComponent<engine::Canvas>()->Enabled()) << "a hidden panel is not drawn";
  EXPECT_EQ(hooks.back(), "PanelB:afterDisplay");
  Tap();
  EXPECT_EQ(clicks, 1);
}

TEST_F(Navigation, HidingHalfwayStopsTheFadeIn) {
  HistoryApi::ChangeTo<PanelB>();
  Frames(5);
  float reached = b->canvasGroup->alpha;
  EXPECT_GT(reached, 0);
  EXPECT_LT(reached, 1);
  hooks.clear();
  HistoryApi::ChangeTo<PanelX>();
  Frames(30);
  EXPECT_EQ(b->canvasGroup->alpha, 0);
  for (auto& h : hooks) EXPECT_NE(h, "PanelB:afterDisplay");
  hooks.clear();
  Frames(30);
  HistoryApi::ChangeTo<PanelX>();  // already shown: BeforeDisplay only
  Frames(30);
  EXPECT_EQ(hooks, (std::vector<std::string>{"PanelX:beforeDisplay"}));
}

TEST_F(Navigation, HistoryForwardBackAndOverride) {
  HistoryApi::ChangeTo<PanelA>();
  HistoryApi::ChangeTo<PanelB>();
  HistoryApi::Previous<PanelX>();
  EXPECT_EQ(Scenes::LastShownScene(), ui::SceneClassOf<PanelA>());
  HistoryApi::Previous<PanelX>();
  EXPECT_EQ(Scenes::LastShownScene(), ui::SceneClassOf<PanelX>()) << "empty history: the fallback";
  EXPECT_EQ(HistoryApi::Current(), ui::SceneClassOf<PanelA>());

  HistoryApi::ChangeTo<PanelB>();
  HistoryApi::ChangeTo<PanelX>();
  HistoryApi::RootChangeTo<PanelA>();
  EXPECT_TRUE(HistoryApi::History().empty());
  HistoryApi::Previous<PanelX>();
  EXPECT_EQ(Scenes::LastShownScene(), ui::SceneClassOf<PanelX>());

  HistoryApi::RootChangeTo<PanelA>();
  HistoryApi::OverrideReturnTarget<PanelX>();
  HistoryApi::ChangeTo<PanelB>();
  HistoryApi::Previous<PanelA>();
  EXPECT_EQ(Scenes::LastShownScene(), ui::SceneClassOf<PanelX>());
}

TEST_F(Navigation, TheGameSceneHidesWheneverAnotherSceneShows) {
  int touch = -1;
  board->touchListener = [&](bool on) { touch = on; };
  HistoryApi::RootChangeTo<Board>();
  EXPECT_EQ(touch, 1);
  HistoryApi::ChangeTo<PanelB>();
  EXPECT_EQ(touch, 0);
  EXPECT_TRUE(board->IsVisible());
  HistoryApi::Previous<PanelA>();
  EXPECT_EQ(touch, 1);
}
