// The fixed pool of 30 flying time cards of the loot-box scene, filled once from the card template.
#pragma once

#include <memory>
#include <vector>

#include "core/TorvaneSingletonBehaviour.h"
#include "engine/Node.h"
#include "util/GenericPool.h"

namespace mavrel::ui {

class AnimatedTimeCardPoolBehaviour : public game::TorvaneSingletonBehaviour<AnimatedTimeCardPoolBehaviour> {
 public:
  static constexpr int INITIAL_AMOUNT = 30;

  // The card template every copy is made from (scene setting).
  std::shared_ptr<const engine::Prefab> tile;

  void OnStart() override { Fill(); }
  // Makes the 30 copies under this node at (0, 0), once.
  void Fill();
  // A free card, or none (with the pool's warning) when all 30 fly.
  engine::Node* Get();
  void Release(engine::Node* gob);
  void Release(const std::vector<engine::Node*>& gobs);
  // Every card reset, then all back in the pool.
  void ReleaseAll();
  // The cards out of the pool now.
  int InUse() const;
  std::vector<engine::Node*> Cards() const;

 private:
  std::unique_ptr<util::GenericPool<engine::Node>> tilePool_;
  engine::Node* template_ = nullptr;
};

}  // namespace mavrel::ui
