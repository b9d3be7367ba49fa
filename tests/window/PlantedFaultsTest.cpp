// The oracle is not fooled: a small drawing of real art and text, drawn frame after frame only
// where it changed into a kept software picture, equals its whole redraw while the drawing of
// changes is sound, and the oracle names the frame and the place as soon as a fault is planted in
// it: an area left out of the changed set, a half-transparent sprite taken for opaque, a text
// whose ink reaches past the area its call is said to touch.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/DisplayList.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "tests/window/PictureOracle.h"

using namespace mavrel;
using engine::Color;
using engine::PixelRect;
using engine::Rect;

namespace {

constexpr int WIDTH = 160, HEIGHT = 120;
constexpr long FRAMES = 60;

// Draws into the real renderer but may tell the display list a lie about what it draws.
class LyingTarget final : public engine::Renderer {
 public:
  explicit LyingTarget(engine::sdl::SdlRenderer& inner) : inner_(inner) {}
  std::function<bool(const engine::Sprite&)> claimsOpaque;  // sprites it says are opaque
  float measuredShare = 1;                                  // how much of a text's width it owns to

  int Width() const override { return inner_.Width(); }
  int Height() const override { return inner_.Height(); }
  void Clear(Color c) override { inner_.Clear(c); }
  void FillRect(const Rect& r, Color c) override { inner_.FillRect(r, c); }
  void FillRoundedRect(const Rect& r, float radius, Color c) override { inner_.FillRoundedRect(r, radius, c); }
  void FillVerticalGradient(const Rect& r, Color top, Color bottom) override { inner_.FillVerticalGradient(r, top, bottom); }
  void DrawSprite(const engine::Sprite& s, const Rect& r, Color c, float angle) override { inner_.DrawSprite(s, r, c, angle); }
  void DrawText(std::string_view text, const engine::TextStyle& style, const Rect& box, engine::TextAlign align,
                Color c) override {
    inner_.DrawText(text, style, box, align, c);
  }
  engine::Vec2 MeasureText(std::string_view text, const engine::TextStyle& style) override {
    engine::Vec2 size = inner_.MeasureText(text, style);
    size.x *= measuredShare;
    return size;
  }
  void SetClip(const Rect& r) override { inner_.SetClip(r); }
  void ClearClip() override { inner_.ClearClip(); }
  void Present() override { inner_.Present(); }
  bool SaveScreenshot(const std::string& path) override { return inner_.SaveScreenshot(path); }
  bool DrawsPixels() const override { return true; }
  bool KeepsPicture() const override { return true; }
  bool IsOpaque(const engine::Sprite& s) const override {
    return (claimsOpaque && claimsOpaque(s)) || inner_.IsOpaque(s);
  }

 private:
  engine::sdl::SdlRenderer& inner_;
};

// One frame: a gradient under everything, a box sliding to and fro below a half-transparent soft
// shadow, and a counter inside the shadow whose digits change every fourth frame (`digits`, which
// the list shows by view, lives as long as the frame).
void Record(engine::DisplayList& list, engine::Renderer& target, const engine::Sprite& shadow, long frame,
            std::string& digits) {
  digits = std::to_string(10 + frame / 4);
  list.Begin(target);
  list.Clear(Color::Hex(0x1b1f4a));
  list.FillVerticalGradient({0, 0, WIDTH, HEIGHT}, Color::Hex(0x1b1f4a), Color::Hex(0x0f5e63));
  const float x = 10 + static_cast<float>((frame * 3) % 120);
  list.FillRect({x, 92, 20, 18}, Color::Hex(0xff6b5b));
  list.DrawSprite(shadow, {30, 20, 100, 80}, Color{1, 1, 1, 1});
  list.DrawText(digits, engine::TextStyle{30, true}, {50, 45, 60, 30}, engine::TextAlign::Center,
                Color{1, 1, 1, 1});
}

struct Planted : ::testing::Test {
  std::shared_ptr<const engine::Sprite> shadow;

  void SetUp() override {
    engine::Resources::SetRoot(std::string(MAVREL_SOURCE_DIR) + "/assets");
    shadow = engine::Resources::LoadSprite("UI/Shadows/soft");
    ASSERT_TRUE(shadow && shadow->vector) << "the soft shadow's art";
  }

  // Plays the drawing through `oracle` with `plant` applied to each frame's changed areas, and
  // returns the oracle's first report of a difference (empty when every frame agreed).
  std::string Play(windowtest::PictureOracle& oracle, LyingTarget& target,
                   const std::function<void(long, std::vector<PixelRect>&)>& plant = {}) {
    engine::DisplayList list;
    std::string first, digits;
    for (long frame = 1; frame <= FRAMES; ++frame) {
      Record(list, target, *shadow, frame, digits);
      std::vector<PixelRect> areas = list.Changes();
      if (plant) plant(frame, areas);
      if (areas.size() == 1 && areas.front() == PixelRect{0, 0, WIDTH, HEIGHT}) list.Replay();
      else list.ReplayAreas(areas);
      list.KeepAsDrawn();
      oracle.Whole().Clear(Color{0, 0, 0, 0});
      list.ReplayEveryCall(oracle.Whole());
      oracle.Kept().Present();
      oracle.Whole().Present();
      const std::string report = oracle.Check(frame, "the planted drawing", areas);
      if (first.empty()) first = report;
    }
    return first;
  }
  static std::string TestName() {
    return std::string("Planted.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }
};

}  // namespace

TEST_F(Planted, TheSoundDrawingOfChangesEqualsTheWholeRedrawInEveryFrame) {
  windowtest::PictureOracle oracle(WIDTH, HEIGHT, TestName());
  ASSERT_TRUE(oracle.Ok());
  LyingTarget truthful(oracle.Kept());
  EXPECT_EQ(Play(oracle, truthful), "");
  EXPECT_EQ(oracle.Compared(), FRAMES);
  EXPECT_EQ(oracle.Mismatches(), 0);
}

TEST_F(Planted, AnAreaLeftOutOfTheChangedSetIsFoundInItsFrame) {
  windowtest::PictureOracle oracle(WIDTH, HEIGHT, TestName());
  ASSERT_TRUE(oracle.Ok());
  LyingTarget truthful(oracle.Kept());
  // The first frame from the twentieth on that changed in more than one area loses one.
  long planted = 0;
  const std::string report = Play(oracle, truthful, [&](long frame, std::vector<PixelRect>& areas) {
    if (planted == 0 && frame >= 20 && areas.size() > 1) {
      planted = frame;
      areas.pop_back();
    }
  });
  ASSERT_GT(planted, 0) << "no frame changed in more than one area";
  const std::string at = "frame-" + std::to_string(planted) + "-";
  EXPECT_NE(report.find("frame " + std::to_string(planted) + " in the planted drawing"), std::string::npos) << report;
  EXPECT_NE(report.find(at + "{kept,whole,difference}.png"), std::string::npos) << report;
  for (const char* picture : {"kept", "whole", "difference"})
    EXPECT_TRUE(std::filesystem::exists(oracle.Folder() + "/" + at + picture + ".png")) << picture;
  EXPECT_GE(oracle.Mismatches(), 1);
}

TEST_F(Planted, AHalfTransparentSpriteTakenForOpaqueIsFound) {
  windowtest::PictureOracle oracle(WIDTH, HEIGHT, TestName());
  ASSERT_TRUE(oracle.Ok());
  LyingTarget lying(oracle.Kept());
  lying.claimsOpaque = [&](const engine::Sprite& s) { return &s == shadow.get(); };
  const std::string report = Play(oracle, lying);
  // The counter's first change is redrawn from the shadow over what was there.
  EXPECT_NE(report.find("frame 4 in the planted drawing"), std::string::npos) << report;
  EXPECT_GE(oracle.Mismatches(), 1);
}

TEST_F(Planted, ATextWhoseInkReachesPastItsAreaIsFound) {
  windowtest::PictureOracle oracle(WIDTH, HEIGHT, TestName());
  ASSERT_TRUE(oracle.Ok());
  LyingTarget lying(oracle.Kept());
  lying.measuredShare = 0.3f;
  const std::string report = Play(oracle, lying);
  EXPECT_NE(report.find("frame 4 in the planted drawing"), std::string::npos) << report;
  EXPECT_GE(oracle.Mismatches(), 1);
}
