// The short notice at the top of the screen when an achievement is unlocked for the first time:
// it slides in with the achievement's title, stays a moment and slides out; several in a row are
// shown one after the other.
#pragma once

#include <deque>
#include <string>

#include "core/ServiceMessages.h"
#include "engine/Component.h"
#include "engine/OpacityGroup.h"
#include "engine/Routine.h"
#include "engine/ui/UiText.h"

namespace mavrel::ui {

class AchievementToast : public engine::Component, public game::AchievementUnlockedMessage {
 public:
  static constexpr float SLIDE_SECONDS = 0.3f;
  static constexpr float SHOW_SECONDS = 2.2f;
  // How far above its place the toast waits, in canvas units.
  static constexpr float HIDDEN_OFFSET = -260;

  engine::Node* panel = nullptr;  // slides; inactive while no toast shows
  engine::OpacityGroup* group = nullptr;
  engine::UiText* titleText = nullptr;

  void OnStart() override;
  void OnAchievementUnlocked(const std::string& name) override;

  // Titles waiting to be shown (the one showing is not among them).
  const std::deque<std::string>& Waiting() const { return waiting_; }
  bool Showing() const { return showing_; }

 private:
  static engine::Routine ShowAll(AchievementToast* self);
  std::deque<std::string> waiting_;
  bool showing_ = false;
  float restY_ = 0;
};

}  // namespace mavrel::ui
