// The settings switches of the pause menu's pages: each pairs an on/off toggle with its animated
// capsule and a stored setting. Before its first frame a switch sets the toggle to the setting and
// animates the capsule there; a flip writes the setting (taking effect at once) and animates.
#pragma once

#include "ui/kit/ToggleController.h"
#include "core/ServiceMessages.h"
#include "core/TorvaneSingletonBehaviour.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/UiToggle.h"

namespace mavrel::ui {

class SettingToggle : public engine::Component {
 public:
  engine::Toggle* toggle = nullptr;

  void OnStart() override;
  // The toggle and capsule back to the stored setting (a page shown again after a reset).
  void Refresh();

  // The stored setting, and writing it.
  virtual bool Read() const = 0;
  virtual void Write(bool isOn) = 0;
  virtual ToggleController* Capsule() const = 0;

 protected:
  void OnValueChanged(bool isOn);
};

// Music on or off ("music.toggled.on"), through the mixer's music volume.
class MusicToggleController : public SettingToggle {
 public:
  ToggleController* musicToggleCapsule = nullptr;
  bool Read() const override;
  void Write(bool isOn) override;
  ToggleController* Capsule() const override { return musicToggleCapsule; }
};

// Sound effects on or off ("sounds.toggled.on"), through the mixer's effects volume.
class SoundsToggleController : public SettingToggle {
 public:
  ToggleController* soundToggleCapsule = nullptr;
  bool Read() const override;
  void Write(bool isOn) override;
  ToggleController* Capsule() const override { return soundToggleCapsule; }
};

// The hurry-up pulse on or off ("vibration.toggled.on").
class VibrationToggleController : public SettingToggle {
 public:
  ToggleController* vibrationToggleCapsule = nullptr;
  bool Read() const override;
  void Write(bool isOn) override;
  ToggleController* Capsule() const override { return vibrationToggleCapsule; }
};

// The daily reward's reminder allowed or not ("notifications.toggled.on").
class NotificationsToggleController : public SettingToggle {
 public:
  ToggleController* notificationsToggleCapsule = nullptr;
  bool Read() const override;
  void Write(bool isOn) override;
  ToggleController* Capsule() const override { return notificationsToggleCapsule; }
};

// Game services on or off: on (the statistic gameServicesEnabled at 0 or more) shows the sign-in
// row and the achievements button and stores 1; off hides them, stores -1 and signs out. Turning
// them on does not sign in by itself.
class GameServicesToggle : public SettingToggle {
 public:
  ToggleController* gameServicesToggleCapsule = nullptr;
  // The achievements button's place and the sign-in row, shown only while game services are on.
  engine::Node* achievements = nullptr;
  engine::Node* login = nullptr;

  bool Read() const override;
  void Write(bool isOn) override;
  ToggleController* Capsule() const override { return gameServicesToggleCapsule; }
  // Shows or hides the sign-in row.
  void ToggleLogout(bool value);
};

// Signed in or not: on signs in when the player is not (the local profile answers at once), off
// signs out. The sign-in's answer (SignInFinishedMessage) sets it again through SetLoggedIn.
class GameServicesLoggedInToggle : public game::TorvaneSingletonBehaviour<GameServicesLoggedInToggle>,
                                   public game::SignInFinishedMessage {
 public:
  engine::Toggle* toggle = nullptr;
  ToggleController* loggedInToggleCapsule = nullptr;

  void OnStart() override;
  // The switch and its capsule to whether the player is signed in.
  void SetLoggedIn();
  void OnSignInFinished(bool) override { SetLoggedIn(); }
  void OnValueChanged(bool isOn);
};

}  // namespace mavrel::ui
