#include "board/TilePoolBehaviour.h"

#include "board/GridUtils.h"
#include "board/PoolSetup.h"
#include "board/TileCreator.h"
#include "board/TileSetup.h"
#include "engine/Log.h"

namespace mavrel::board {

void TilePoolBehaviour::Fill() {
  if (tilePool_) return;
  if (!tile) {
    engine::Log::Error("TilePoolBehaviour has no tile template: the board has no tiles");
    return;
  }
  tilePool_ = std::make_unique<util::GenericPool<engine::Node>>(std::make_shared<util::NodeCreator>(node()), tile);
  tilePool_->Init(INITIAL_AMOUNT);
  for (engine::Node* copy : tilePool_->Pool()) {
    copy->SetParent(node());
    copy->transform().localPosition = {0, 0, 0};
    if (auto* setup = copy->GetComponent<PoolSetup>()) setup->Pooled = true;
    GridUtils::SetActive(*copy, false);
  }
}

engine::Node* TilePoolBehaviour::Get() {
  Fill();
  return tilePool_ ? tilePool_->Get() : nullptr;
}

void TilePoolBehaviour::Release(engine::Node* gob) {
  if (!gob || !tilePool_) return;
  tilePool_->Release(gob);
  GridUtils::SetActive(*gob, false);
}

void TilePoolBehaviour::Release(const std::vector<engine::Node*>& gobs) {
  for (engine::Node* gob : gobs) Release(gob);
}

void TilePoolBehaviour::Release(const std::vector<TileSetup*>& setups) {
  for (TileSetup* setup : setups)
    if (setup) Release(&setup->node());
}

void TilePoolBehaviour::ReleaseAll() {
  if (!tilePool_) return;
  for (engine::Node* gob : tilePool_->Pool()) Release(gob);
}

int TilePoolBehaviour::GetUsedCount() const {
  int used = 0;
  if (tilePool_)
    for (engine::Node* gob : tilePool_->Pool()) used += gob->ActiveInHierarchy() ? 1 : 0;
  return used;
}

int TilePoolBehaviour::GetFreeCount() const { return Size() - GetUsedCount(); }

const std::vector<engine::Node*>& TilePoolBehaviour::Nodes() const {
  static const std::vector<engine::Node*> none;
  return tilePool_ ? tilePool_->Pool() : none;
}

engine::Node* TilePoolTileCreator::CreateTile() { return TilePoolBehaviour::Instance().Get(); }

void TilePoolTileCreator::ReleaseAll() { TilePoolBehaviour::Instance().ReleaseAll(); }

}  // namespace mavrel::board
