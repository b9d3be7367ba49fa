// The settings switches' capsule animation and the stored on/off strings.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "audio/SoundManager.h"
#include "ui/kit/ToggleController.h"
#include "audio/VibrationManager.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "services/NotificationsManager.h"

using namespace mavrel;
using ui::ToggleController;

namespace {

struct Capsule : ::testing::Test {
  engine::Scene scene;
  ToggleController* capsule = nullptr;
  Capsule() {
    engine::Node& n = scene.Root().AddChild("Switch");
    capsule = &n.AddComponent<ToggleController>();
    capsule->self = &n.AddChild("Track").AddComponent<engine::UiImage>();
    capsule->self->size = {200, 80};
    capsule->toggleBallContainer = &n.AddChild("Ball").AddComponent<engine::UiImage>();
    capsule->toggleBallContainer->size = {80, 80};
    capsule->onTextImage = &n.AddChild("On").AddComponent<engine::UiText>();
    capsule->offTextImage = &n.AddChild("Off").AddComponent<engine::UiText>();
    capsule->toggleBallContainer->node().transform().localPosition = capsule->BallTarget(false);
    capsule->onTextImage->color = {0.2f, 0.9f, 0.6f, 0};
    scene.Frame(1.0 / 60);
  }
  float BallX() const { return capsule->toggleBallContainer->node().transform().localPosition.x; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Frame(1.0 / 60);
  }
};

}  // namespace

TEST_F(Capsule, TheBallEndsFlushWithTheCapsulesEnds) {
  // Its left edge at 0.5 x 200 - 80 when on, at -0.5 x 200 when off.
  EXPECT_FLOAT_EQ(capsule->BallTarget(true).x - 40, 20);
  EXPECT_FLOAT_EQ(capsule->BallTarget(false).x - 40, -100);
  capsule->ToggleOn();
  Frames(60);
  EXPECT_FLOAT_EQ(BallX(), 60);
  EXPECT_EQ(capsule->onTextImage->color.a, 1);
  EXPECT_EQ(capsule->offTextImage->color.a, 0);
  // The label keeps its own colour while it fades.
  EXPECT_FLOAT_EQ(capsule->onTextImage->color.g, 0.9f);
}

TEST_F(Capsule, FlippingAgainReversesFromWhereTheBallIs) {
  capsule->ToggleOn();
  Frames(3);
  const float reached = BallX();
  ASSERT_GT(reached, -60);
  ASSERT_LT(reached, 60);
  capsule->ToggleOff();
  Frames(1);
  EXPECT_LT(BallX(), reached) << "turned back at once, not first to the far end";
  EXPECT_GT(BallX(), -60);
  Frames(60);
  EXPECT_FLOAT_EQ(BallX(), -60);
  EXPECT_EQ(capsule->offTextImage->color.a, 1);
}

TEST(SettingStrings, OnlyOffMeansOff) {
  engine::Prefs prefs;
  engine::Prefs::SetCurrent(&prefs);
  struct Setting {
    const char* key;
    std::function<bool()> read;
  };
  const Setting settings[] = {
      {"music.toggled.on", [] { return audio::SoundManager::GetMusicEnabled(); }},
      {"sounds.toggled.on", [] { return audio::SoundManager::GetSoundsEnabled(); }},
      {"vibration.toggled.on", [] { return audio::VibrationManager::GetVibrationEnabled(); }},
      {"notifications.toggled.on", [] { return services::NotificationsManager::GetNotificationsEnabled(); }},
  };
  for (const Setting& s : settings) {
    SCOPED_TRACE(s.key);
    EXPECT_TRUE(s.read()) << "missing";
    for (const char* on : {"ON", "", "off", "NO", "0"}) {
      prefs.SetString(s.key, on);
      EXPECT_TRUE(s.read()) << "\"" << on << "\"";
    }
    prefs.SetString(s.key, "OFF");
    EXPECT_FALSE(s.read());
  }
  audio::VibrationManager::SetVibrationEnabled(false);
  EXPECT_EQ(prefs.GetString("vibration.toggled.on"), "OFF");
  services::NotificationsManager::SetNotificationsEnabled(true);
  EXPECT_EQ(prefs.GetString("notifications.toggled.on"), "ON");
  engine::Prefs::SetCurrent(nullptr);
}
