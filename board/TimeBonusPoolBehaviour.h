// The fixed pool of time-bonus images: 30 copies of one image, made once, shown as a time card's
// seconds are added.
#pragma once

#include <memory>
#include <vector>

#include "core/TorvaneSingletonBehaviour.h"
#include "engine/ui/UiImage.h"
#include "util/GenericPool.h"

namespace mavrel::board {

class TimeBonusPoolBehaviour : public game::TorvaneSingletonBehaviour<TimeBonusPoolBehaviour> {
 public:
  static constexpr int INITIAL_AMOUNT = 30;

  // The authored image every copy is made from.
  engine::UiImage* tile = nullptr;

  void OnStart() override { Fill(); }
  // The 30 inactive copies under this component's node at local (0, 0), once.
  void Fill();
  // The next free image, shown; nullptr (with the pool's warning) when all are in use.
  engine::UiImage* Get();
  void Release(engine::UiImage* gob);
  void Release(const std::vector<engine::UiImage*>& gobs);
  void ReleaseAll();
  int Size() const { return pool_ ? static_cast<int>(pool_->Pool().size()) : 0; }

 private:
  std::unique_ptr<util::GenericPool<engine::UiImage>> pool_;
};

}  // namespace mavrel::board
