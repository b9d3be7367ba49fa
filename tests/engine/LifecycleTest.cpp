// The documented order of component hooks, activation, deferred destroy and prefabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FrameHooks.h"
#include "engine/Scene.h"

using namespace mavrel::engine;

namespace {

// Appends every hook it receives, with its name, to a shared list.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void OnCreate() override { Add("create"); }
  void OnEnable() override { Add("enable"); }
  void OnStart() override { Add("start"); }
  void OnUpdate() override { Add("update"); }
  void OnDisable() override { Add("disable"); }
  void OnDestroy() override { Add("destroy"); }
  void OnApplicationQuit() override { Add("quit"); }

 private:
  void Add(const char* hook) { log_.push_back(name_ + ":" + hook); }
  std::vector<std::string>& log_;
  std::string name_;
};

using Log = std::vector<std::string>;

}  // namespace

TEST(Lifecycle, OrderForASmallTree) {
  Log log;
  {
    Scene scene;
    auto prefab = std::make_shared<Prefab>(Prefab{"parent", [&log](Node& n) {
                                                  n.AddComponent<Recorder>(log, "p");
                                                  n.AddChild("child").AddComponent<Recorder>(log, "c");
                                                }});
    Node& parent = Instantiate(prefab, scene.Root());
    EXPECT_EQ(log, (Log{"p:create", "p:enable", "c:create", "c:enable"}));
    log.clear();

    scene.Frame(0.016);
    EXPECT_EQ(log, (Log{"p:start", "c:start", "p:update", "c:update"}));
    log.clear();

    scene.Frame(0.016);
    EXPECT_EQ(log, (Log{"p:update", "c:update"}));
    log.clear();

    parent.SetActive(false);
    EXPECT_EQ(log, (Log{"c:disable", "p:disable"}));
    log.clear();
    scene.Frame(0.016);
    EXPECT_TRUE(log.empty());

    parent.SetActive(true);
    EXPECT_EQ(log, (Log{"p:enable", "c:enable"}));
    log.clear();

    parent.Destroy();
    EXPECT_TRUE(log.empty()) << "destroy is deferred to the end of the frame";
    scene.Frame(0.016);
    EXPECT_EQ(log, (Log{"p:update", "c:update", "c:disable", "p:disable", "c:destroy", "p:destroy"}));
    EXPECT_EQ(scene.Root().ChildCount(), 0u);
    log.clear();

    scene.Root().AddChild("other").AddComponent<Recorder>(log, "o");
    log.clear();
    scene.Quit();
    EXPECT_EQ(log, (Log{"o:quit", "o:disable", "o:destroy"}));
  }
}

TEST(Lifecycle, ComponentOnInactiveNodeIsCreatedWhenTheNodeFirstActivates) {
  Log log;
  Scene scene;
  Node& node = scene.Root().AddChild("n");
  node.SetActive(false);
  node.AddComponent<Recorder>(log, "r");
  scene.Frame(0.016);
  EXPECT_TRUE(log.empty());
  node.SetActive(true);
  EXPECT_EQ(log, (Log{"r:create", "r:enable"}));
  scene.Frame(0.016);
  EXPECT_EQ(log.back(), "r:update");
}

TEST(Lifecycle, DisabledComponentStartsOnlyOnceEnabled) {
  Log log;
  Scene scene;
  auto& r = scene.Root().AddChild("n").AddComponent<Recorder>(log, "r");
  r.SetEnabled(false);
  log.clear();
  scene.Frame(0.016);
  EXPECT_TRUE(log.empty());
  r.SetEnabled(true);
  scene.Frame(0.016);
  EXPECT_EQ(log, (Log{"r:enable", "r:start", "r:update"}));
}

namespace {
// Hooks of its own choosing: which are stepped, and in what order.
struct Starter : Component {
  Log* log = nullptr;
  std::string name;
  void OnStart() override { log->push_back(name + ":start"); }
};
struct Updater : Starter {
  void OnUpdate() override { log->push_back(name + ":update"); }
  void OnLateUpdate() override { log->push_back(name + ":late"); }
};
struct InheritsUpdater : Updater {};
struct LateOnly : Starter {
  void OnLateUpdate() override { log->push_back(name + ":late"); }
};
struct FixedOnly : Starter {
  void OnFixedUpdate() override { log->push_back(name + ":fixed"); }
};
class HiddenUpdate : public Starter {
  void OnUpdate() override { log->push_back(name + ":update"); }  // out of reach: counted as its own
};
// Switches another node on in its update: what is on it starts in the next frame.
struct Switcher : Component {
  Node* target = nullptr;
  void OnUpdate() override { target->SetActive(true); }
};

static_assert(FrameHooksOf<Starter>() == 0);
static_assert(FrameHooksOf<Updater>() == (UPDATE_HOOK | LATE_UPDATE_HOOK));
static_assert(FrameHooksOf<InheritsUpdater>() == (UPDATE_HOOK | LATE_UPDATE_HOOK));
static_assert(FrameHooksOf<LateOnly>() == LATE_UPDATE_HOOK);
static_assert(FrameHooksOf<FixedOnly>() == FIXED_UPDATE_HOOK);
static_assert((FrameHooksOf<HiddenUpdate>() & UPDATE_HOOK) != 0);
}  // namespace

// Only components whose class has per-frame hooks are stepped each frame; they are stepped in
// registration order as before, and every component still starts, in registration order, in the
// first frame it is enabled on an active node (however its node got there).
TEST(Lifecycle, OnlyTheHooksAClassHasAreSteppedInRegistrationOrder) {
  Log log;
  Scene scene;
  auto add = [&](auto& c, const char* name) {
    c.log = &log;
    c.name = name;
  };
  add(scene.Root().AddChild("a").AddComponent<Updater>(), "a");
  add(scene.Root().AddChild("b").AddComponent<Starter>(), "b");
  add(scene.Root().AddChild("c").AddComponent<LateOnly>(), "c");
  add(scene.Root().AddChild("d").AddComponent<FixedOnly>(), "d");
  add(scene.Root().AddChild("e").AddComponent<InheritsUpdater>(), "e");
  add(scene.Root().AddChild("f").AddComponent<HiddenUpdate>(), "f");
  scene.time().fixedDeltaTime = 0.01f;
  scene.Frame(0.015);
  EXPECT_EQ(log, (Log{"a:start", "b:start", "c:start", "d:start", "e:start", "f:start", "d:fixed", "a:update",
                      "e:update", "f:update", "a:late", "c:late", "e:late"}));

  // A node switched on during a frame: its components start in the next one; a component switched
  // on between frames starts in the next frame too; all in registration order.
  log.clear();
  Node& later = scene.Root().AddChild("later");
  later.SetActive(false);
  add(later.AddComponent<LateOnly>(), "g");
  add(later.AddChild("inner").AddComponent<Starter>(), "h");
  scene.Root().AddChild("switcher").AddComponent<Switcher>().target = &later;
  auto& disabled = scene.Root().AddChild("i").AddComponent<Updater>();
  add(disabled, "i");
  disabled.SetEnabled(false);
  scene.time().fixedDeltaTime = 1;
  scene.Frame(0.015);
  EXPECT_EQ(log, (Log{"a:update", "e:update", "f:update", "a:late", "c:late", "e:late"}));
  log.clear();
  disabled.SetEnabled(true);
  scene.Frame(0.015);
  // g and h were registered when their node came on, after i.
  EXPECT_EQ(log, (Log{"i:start", "g:start", "h:start", "a:update", "e:update", "f:update", "i:update", "a:late",
                      "c:late", "e:late", "i:late", "g:late"}));
}

namespace {
// Adds a child with a recorder and destroys a sibling during its own update.
class TreeChanger : public Component {
 public:
  TreeChanger(Log& log, Node* victim) : log_(log), victim_(victim) {}
  void OnUpdate() override {
    if (done_) return;
    done_ = true;
    node().AddChild("added").AddComponent<Recorder>(log_, "added");
    victim_->Destroy();
    victim_->SetParent(node());  // moving a doomed node is still safe
  }

 private:
  Log& log_;
  Node* victim_;
  bool done_ = false;
};
}  // namespace

TEST(Lifecycle, ChangingTheTreeDuringTheWalkIsSafe) {
  Log log;
  Scene scene;
  Node& victim = scene.Root().AddChild("victim");
  victim.AddComponent<Recorder>(log, "v");
  Node& changer = scene.Root().AddChild("changer");
  changer.AddComponent<TreeChanger>(log, &victim);
  log.clear();
  scene.Frame(0.016);  // start for both, then the changer acts in its update
  // The victim still updates this frame (destroy is deferred); the new component waits for next frame.
  EXPECT_EQ(log, (Log{"v:start", "v:update", "added:create", "added:enable", "v:disable", "v:destroy"}));
  log.clear();
  scene.Frame(0.016);
  EXPECT_EQ(log, (Log{"added:start", "added:update"}));
  EXPECT_EQ(changer.ChildCount(), 1u);
}

TEST(Lifecycle, PrefabComponentsSeeEachOtherInOnCreate) {
  struct A : Component {};
  struct B : Component {
    bool sawA = false;
    void OnCreate() override { sawA = node().GetComponent<A>() != nullptr && node().Find("kid") != nullptr; }
  };
  Scene scene;
  auto prefab = std::make_shared<Prefab>(Prefab{"thing", [](Node& n) {
                                               n.AddComponent<B>();
                                               n.AddComponent<A>();
                                               n.AddChild("kid");
                                             }});
  Node& made = Instantiate(prefab, scene.Root());
  EXPECT_TRUE(made.GetComponent<B>()->sawA);
  Node& copy = made.Clone(scene.Root());
  EXPECT_NE(&copy, &made);
  EXPECT_TRUE(copy.GetComponent<B>()->sawA);
  EXPECT_EQ(copy.Name(), "thing");
}

TEST(Nodes, ActivationTagsAndFinding) {
  Scene scene;
  Node& a = scene.Root().AddChild("a");
  Node& b = a.AddChild("b");
  Node& c = b.AddChild("c");
  c.SetTag("tile");
  EXPECT_EQ(scene.Root().Find("a/b/c"), &c);
  EXPECT_EQ(scene.Root().Find("a/x"), nullptr);
  EXPECT_EQ(scene.Root().FindDeep("c"), &c);
  EXPECT_TRUE(c.CompareTag("tile"));
  a.SetActive(false);
  EXPECT_TRUE(c.ActiveSelf());
  EXPECT_FALSE(c.ActiveInHierarchy());
  a.SetActive(true);
  EXPECT_TRUE(c.ActiveInHierarchy());
  c.SetParent(a);
  EXPECT_EQ(c.Parent(), &a);
  EXPECT_EQ(b.ChildCount(), 0u);
  a.SetParent(c);  // a node cannot go under its own descendant
  EXPECT_EQ(a.Parent(), &scene.Root());
}

TEST(Transforms, LocalAndWorldPositionsAndScales) {
  Scene scene;
  Node& parent = scene.Root().AddChild("p");
  parent.transform().localPosition = {10, 5, 0};
  parent.transform().localScale = {2, 2, 1};
  Node& child = parent.AddChild("c");
  child.transform().localPosition = {1, -1, 0};
  EXPECT_EQ(child.transform().Position(), (Vec3{12, 3, 0}));
  EXPECT_EQ(child.transform().LossyScale(), (Vec3{2, 2, 1}));
  child.transform().SetPosition({0, 0, 0});
  EXPECT_EQ(child.transform().localPosition, (Vec3{-5, -2.5f, 0}));
  Node& other = scene.Root().AddChild("o");
  other.transform().localPosition = {100, 0, 0};
  child.SetParent(other, true);
  EXPECT_EQ(child.transform().Position(), (Vec3{0, 0, 0}));
  parent.transform().localRotation = 90;
  Node& r = parent.AddChild("r");
  r.transform().localPosition = {1, 0, 0};
  Vec3 p = r.transform().Position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 7, 1e-4);
}
