// The animation controller: bool parameters, triggers and end transitions between named states,
// layers that run side by side, and cues.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/Scene.h"

using namespace mavrel::engine;

namespace {

// A clip of `seconds` that cues its name into `log` halfway through.
AnimationClip Clip(const std::string& name, float seconds, std::vector<std::string>* log = nullptr, bool loop = false,
                   std::string next = "") {
  AnimationClip c{name, seconds, loop, std::move(next), {}, {}};
  if (log) c.events.push_back({seconds / 2, [log, name] { log->push_back(name); }});
  return c;
}

struct AnimatorTest : ::testing::Test {
  Scene scene;
  Animator& anim = scene.Root().AddChild("box").AddComponent<Animator>();
};

}  // namespace

// The box show's graph: Idle -> Display when "Play" turns true; "End" hides the box from Display;
// the hidden box goes on to the next one only while "Play" still holds, else rests.
TEST_F(AnimatorTest, BoolsTriggersAndEndTransitionsWalkAGraph) {
  anim.AddState(Clip("Idle", 1, nullptr, true));
  anim.AddState(Clip("Display", 2, nullptr, false, "Open"));
  anim.AddState(Clip("Open", 1, nullptr, true));
  anim.AddState(Clip("Hide", 0.5f));
  anim.AddState(Clip("Next", 0.2f));
  anim.AddTransition({"Idle", "Display", "", {{"Play", true}}, false});
  anim.AddTransition({"", "Hide", "End", {}, false});
  anim.AddTransition({"Hide", "Next", "", {{"Play", true}}, true});
  anim.AddTransition({"Hide", "Idle", "", {{"Play", false}}, true});
  anim.Play("Idle");

  struct Step {
    const char* what;
    std::function<void()> act;
    const char* state;
  } steps[] = {
      {"resting", [&] { anim.Advance(3); }, "Idle"},
      {"Play set", [&] { anim.SetBool("Play", true); }, "Display"},
      {"clip over: its next state", [&] { anim.Advance(2.1f); }, "Open"},
      {"End", [&] { anim.SetTrigger("End"); }, "Hide"},
      {"hiding", [&] { anim.Advance(0.3f); }, "Hide"},
      {"hidden with Play on", [&] { anim.Advance(0.3f); }, "Next"},
      {"End again", [&] { anim.SetTrigger("End"); }, "Hide"},
      {"Play off while hiding", [&] { anim.SetBool("Play", false); }, "Hide"},
      {"hidden with Play off", [&] { anim.Advance(0.6f); }, "Idle"},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(anim.CurrentState(), s.state) << s.what;
  }
  EXPECT_FALSE(anim.IsTriggerSet("End")) << "a taken trigger is reset";
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionTakesIt) {
  anim.AddState(Clip("Idle", 1));
  anim.AddState(Clip("Spin", 1));
  anim.AddState(Clip("Gone", 1));
  anim.AddTransition({"Spin", "Gone", "End", {}, false});
  anim.Play("Idle");
  anim.SetTrigger("End");
  EXPECT_EQ(anim.CurrentState(), "Idle") << "no transition from Idle takes it";
  EXPECT_TRUE(anim.IsTriggerSet("End"));
  anim.Play("Spin");
  anim.Advance(0.1f);
  EXPECT_EQ(anim.CurrentState(), "Gone") << "taken at the next look";

  anim.Play("Idle");
  anim.SetTrigger("End");
  anim.ResetTrigger("End");
  anim.Play("Spin");
  anim.Advance(0.1f);
  EXPECT_EQ(anim.CurrentState(), "Spin") << "a reset trigger is forgotten";

  LogCapture log;
  anim.SetTrigger("Nowhere");
  EXPECT_TRUE(log.Has(LogLevel::Warning, "has no trigger Nowhere"));
  EXPECT_FALSE(anim.IsTriggerSet("Nowhere"));
}

// An any-state transition on a bool alone does not restart the state it leads to every frame.
TEST_F(AnimatorTest, AnAnyStateBoolTransitionEntersItsStateOnce) {
  std::vector<std::string> cues;
  AnimationClip spin = Clip("Spin", 1, &cues, true);
  spin.events.push_back({0, [&] { cues.push_back("start"); }});
  anim.AddState(Clip("Idle", 1));
  anim.AddState(spin);
  anim.AddTransition({"", "Spin", "", {{"PlayAnimation", true}}, false});
  anim.Play("Idle");
  anim.SetBool("PlayAnimation", true);
  for (int i = 0; i < 10; ++i) anim.Advance(0.25f);
  EXPECT_EQ(anim.CurrentState(), "Spin");
  // Entered once; the looping clip cues its middle and its start on every round.
  EXPECT_EQ(cues, (std::vector<std::string>{"start", "Spin", "start", "Spin", "start", "Spin"}));
  EXPECT_TRUE(anim.IsPlaying());
}

TEST_F(AnimatorTest, LayersRunSideBySideAndAStateMayPlayAClipOfAnotherName) {
  const int scale = anim.AddLayer("Scale");
  EXPECT_EQ(anim.LayerIndex("Scale"), scale);
  EXPECT_EQ(anim.LayerIndex("Base Layer"), 0);
  float turn = 0, size = 0;
  AnimationClip rotate{"RotateCard", 0.8f, false, "", {}, {}};
  rotate.tracks.push_back({[&](float v) { turn = v; }, {{0, 0}, {0.8f, 360}}, nullptr});
  AnimationClip grow{"GrowCard", 0.4f, false, "", {}, {}};
  grow.tracks.push_back({[&](float v) { size = v; }, {{0, 0}, {0.4f, 1}}, nullptr});
  anim.AddState(Clip("Idle", 0));
  anim.AddState(Clip("Idle", 0), scale);
  anim.AddState("Spin", rotate);
  anim.AddState("Spin", grow, scale);
  EXPECT_FLOAT_EQ(anim.ClipLength("RotateCard"), 0.8f);
  EXPECT_FLOAT_EQ(anim.ClipLength("GrowCard"), 0.4f);
  EXPECT_EQ(anim.ClipLength("Missing"), 0);

  anim.PlayOnAllLayers("Spin");
  anim.speed = 2;
  anim.Advance(0.1f);
  EXPECT_FLOAT_EQ(turn, 90);
  EXPECT_FLOAT_EQ(size, 0.5f);
  anim.Advance(0.1f);
  EXPECT_TRUE(anim.Finished(scale)) << "the short layer is done";
  EXPECT_FALSE(anim.Finished(0));
  EXPECT_TRUE(anim.IsPlaying());
  anim.Advance(0.3f);
  EXPECT_FALSE(anim.IsPlaying());
  anim.PlayOnAllLayers("Idle");
  EXPECT_EQ(anim.CurrentState(0), "Idle");
  EXPECT_EQ(anim.CurrentState(scale), "Idle");

  LogCapture log;
  anim.Play("Idle", 7);
  EXPECT_TRUE(log.Has(LogLevel::Warning, "has no state Idle on layer 7"));
}

// A cue that switches state ends the step of the clip it came from: later cues of that clip stay silent.
TEST_F(AnimatorTest, ACueThatSwitchesStateStopsTheRestOfItsClip) {
  std::vector<std::string> cues;
  AnimationClip a{"A", 1, false, "", {}, {}};
  a.events.push_back({0.2f, [&] { cues.push_back("a1"); anim.Play("A"); }});
  a.events.push_back({0.4f, [&] { cues.push_back("a2"); }});
  anim.AddState(a);
  anim.Play("A");
  anim.Advance(0.5f);
  EXPECT_EQ(cues, std::vector<std::string>{"a1"});
  EXPECT_FLOAT_EQ(anim.StateTime(), 0) << "restarted by its own cue";
  anim.Advance(0.3f);
  EXPECT_EQ(cues, (std::vector<std::string>{"a1", "a1"}));
}

// A hint's clip as the tutorial plays it: forwards to show, ten times as fast to finish at once, and
// backwards from its end to hide again; a state's speed is its own.
TEST_F(AnimatorTest, AStateRunsFasterOrBackwardsAtItsOwnSpeed) {
  std::vector<std::string> log;
  float value = -1;
  AnimationClip show = Clip("Show", 1, &log, false, "After");
  show.tracks.push_back({[&](float v) { value = v; }, {{0, 0}, {1, 10}}, nullptr});
  anim.AddState(show);
  anim.AddState(Clip("After", 1));
  anim.AddState(Clip("Other", 1));
  EXPECT_FLOAT_EQ(anim.StateSpeed("Show"), 1);

  anim.SetStateSpeed("Show", 10);
  EXPECT_FLOAT_EQ(anim.StateSpeed("Other"), 1) << "other states keep their speed";
  anim.Play("Show");
  anim.Advance(0.05f);
  EXPECT_FLOAT_EQ(value, 5);
  anim.Advance(0.06f);
  EXPECT_EQ(anim.CurrentState(), "After") << "a fast clip still ends and moves on";
  EXPECT_EQ(log, std::vector<std::string>{"Show"});

  anim.SetStateSpeed("Show", -1);
  anim.PlayFromEnd("Show");
  EXPECT_FLOAT_EQ(value, 10) << "starts at its last frame";
  EXPECT_TRUE(anim.IsPlaying());
  anim.Advance(0.25f);
  EXPECT_FLOAT_EQ(value, 7.5f);
  anim.Advance(0.5f);
  EXPECT_FLOAT_EQ(value, 2.5f);
  anim.Advance(0.5f);
  EXPECT_FLOAT_EQ(value, 0) << "ends at its first frame";
  EXPECT_TRUE(anim.Finished());
  EXPECT_FALSE(anim.IsPlaying());
  anim.Advance(1);
  EXPECT_EQ(anim.CurrentState(), "Show") << "no next state after running backwards";
  EXPECT_EQ(log, std::vector<std::string>{"Show"}) << "no cues backwards";

  anim.SetStateSpeed("Show", 1);
  anim.Play("Show");
  anim.Advance(0.5f);
  EXPECT_FLOAT_EQ(value, 5) << "forwards again at normal speed";

  LogCapture warnings;
  anim.SetStateSpeed("Missing", 2);
  anim.PlayFromEnd("Missing");
  EXPECT_EQ(warnings.Count(LogLevel::Warning, "has no state Missing"), 2);
}
