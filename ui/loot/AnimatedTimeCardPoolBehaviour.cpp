#include "ui/loot/AnimatedTimeCardPoolBehaviour.h"

#include "engine/Log.h"
#include "ui/loot/LootCardMoveController.h"

namespace mavrel::ui {

void AnimatedTimeCardPoolBehaviour::Fill() {
  if (tilePool_) return;
  if (!tile) {
    engine::Log::Error("AnimatedTimeCardPoolBehaviour has no card template: no card can fly");
    return;
  }
  template_ = &engine::Instantiate(tile, node());
  template_->SetActive(false);
  tilePool_ = std::make_unique<util::GenericPool<engine::Node>>(std::make_shared<util::NodeCreator>(node()), template_);
  tilePool_->Init(INITIAL_AMOUNT);
  for (engine::Node* copy : tilePool_->Pool()) copy->transform().localPosition = {0, 0, 0};
}

engine::Node* AnimatedTimeCardPoolBehaviour::Get() {
  Fill();
  return tilePool_ ? tilePool_->Get() : nullptr;
}

void AnimatedTimeCardPoolBehaviour::Release(engine::Node* gob) {
  if (gob && tilePool_) tilePool_->Release(gob);
}

void AnimatedTimeCardPoolBehaviour::Release(const std::vector<engine::Node*>& gobs) {
  for (engine::Node* gob : gobs) Release(gob);
}

void AnimatedTimeCardPoolBehaviour::ReleaseAll() {
  if (!tilePool_) return;
  for (engine::Node* gob : tilePool_->Pool()) {
    if (auto* card = gob->GetComponent<LootCardMoveController>(); card && card->Created()) card->Reset();
    tilePool_->Release(gob);
  }
}

int AnimatedTimeCardPoolBehaviour::InUse() const {
  int n = 0;
  if (tilePool_)
    for (engine::Node* gob : tilePool_->Pool()) n += gob->ActiveSelf() ? 1 : 0;
  return n;
}

std::vector<engine::Node*> AnimatedTimeCardPoolBehaviour::Cards() const {
  return tilePool_ ? tilePool_->Pool() : std::vector<engine::Node*>{};
}

}  // namespace mavrel::ui
