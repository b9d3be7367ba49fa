// A game mode of a chosen type that only carries a sequence and plays nothing; it counts restarts.
// Tests of the clock, the controller and the result scenes run it instead of a real mode.
#pragma once

#include <memory>

#include "game/GameMode.h"
#include "model/Sequence.h"

namespace mavrel::testsupport {

class StubGameMode : public game::GameMode {
 public:
  StubGameMode(game::GameModeType type, std::shared_ptr<model::Sequence> sequence) : type_(type) {
    selectedSequence = std::move(sequence);
  }
  int restarts = 0;
  // When false, Start announces nothing (the scene under test is shown by hand).
  bool startAnnounces = true;

  game::GameModeType GetModeType() const override { return type_; }
  void InitGameMode(std::shared_ptr<model::Sequence> seq) override { selectedSequence = std::move(seq); }
  void OnPictureComplete() override {}
  void OnGameComplete() override {}
  void OnPictureFailed() override {}
  void OnGameFailed() override {}
  void OnRestart() override { ++restarts; }
  model::LevelShufflePair& GetCurrentLevel() override { return selectedSequence->GetCurrentLevel(); }
  void Start() override {
    if (startAnnounces) GameMode::Start();
  }

 private:
  game::GameModeType type_;
};

}  // namespace mavrel::testsupport
