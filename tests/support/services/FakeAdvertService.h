// A stand-in advert service for tests: supported and started as the test says, ready once it has
// been asked a set number of times (or never), and each shown advert answered by the test.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/AdvertService.h"

namespace mavrel::testsupport {

class FakeAdvertService : public services::AdvertService {
 public:
  bool supported = true;
  bool initialized = true;
  // IsReady answers true from this ask on (0: at once); -1: never.
  int readyFromAsk = 0;
  // When set, Show answers at once; otherwise the test answers with Answer.
  std::optional<services::ShowResult> answerAtOnce;

  mutable int asks = 0;
  int initializeCalls = 0;
  std::vector<std::string> shown;

  bool IsSupported() const override { return supported; }
  bool IsInitialized() const override { return initialized; }
  void Initialize() override {
    ++initializeCalls;
    initialized = supported;
  }
  bool IsReady(const std::string&) const override {
    const int ask = asks++;
    return readyFromAsk >= 0 && ask >= readyFromAsk && !pending_;
  }
  void Show(const std::string& placement, std::function<void(services::ShowResult)> done) override {
    shown.push_back(placement);
    if (answerAtOnce) {
      done(*answerAtOnce);
      return;
    }
    pending_ = std::move(done);
  }
  bool Showing() const { return static_cast<bool>(pending_); }
  // Ends the advert being shown with `result`.
  void Answer(services::ShowResult result) {
    auto done = std::move(pending_);
    pending_ = {};
    if (done) done(result);
  }

 private:
  std::function<void(services::ShowResult)> pending_;
};

}  // namespace mavrel::testsupport
