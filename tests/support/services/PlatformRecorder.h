// What the game asked of the platform, read where it lands: the achievements the local game
// service kept (signed in for the test) and the pulses the headless device was asked for.
#pragma once

#include <string>
#include <vector>

#include "engine/Platform.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "services/AchievementKeys.h"
#include "services/LocalGameServices.h"

namespace mavrel::testsupport {

class PlatformRecorder {
 public:
  // Signs the local profile in and takes the device's place; call with the test's store current.
  void Start() {
    services::LocalGameServices::Signin();
    engine::Device::SetServices(&device_);
  }
  ~PlatformRecorder() { engine::Device::SetServices(nullptr); }

  // The achievements unlocked so far, in the order of services::AchievementKeys::ALL.
  std::vector<std::string> Achievements() const {
    std::vector<std::string> names;
    for (const auto& named : services::AchievementKeys::ALL)
      if (services::LocalGameServices::UnlockedAt(named.name)) names.emplace_back(named.name);
    return names;
  }
  bool Unlocked(const std::string& name) const { return services::LocalGameServices::UnlockedAt(name).has_value(); }
  // The device's pulses so far.
  int Vibrations() const { return static_cast<int>(device_.vibrations.size()); }

 private:
  engine::HeadlessDeviceServices device_;
};

}  // namespace mavrel::testsupport
