#include "ui/kit/GUIResourcesContainer.h"

#include "engine/Node.h"

namespace mavrel::ui {

namespace {
void Fill(std::shared_ptr<const engine::Sprite>& field, const char* path) {
  if (!field) field = engine::Resources::LoadSprite(path);
}
}  // namespace

const BoxSprites& GUIResourcesContainer::GetBoxSprites(progress::LootBoxType type) const {
  switch (type) {
    case progress::LootBoxType::NORMAL: return silver;
    case progress::LootBoxType::EXPENSIVE: return gold;
    default: return wood;
  }
}

const std::shared_ptr<const engine::Sprite>& GUIResourcesContainer::GetTimeCardSprite(
    progress::TimeCardSize size) const {
  switch (size) {
    case progress::TimeCardSize::MEDIUM: return plus10;
    case progress::TimeCardSize::LARGE: return plus15;
    default: return plus5;
  }
}

void GUIResourcesContainer::LoadDefaultPictures() {
  Fill(wood.lid, WOOD_LID);
  Fill(wood.bottom, WOOD_BOTTOM);
  Fill(silver.lid, SILVER_LID);
  Fill(silver.bottom, SILVER_BOTTOM);
  Fill(gold.lid, GOLD_LID);
  Fill(gold.bottom, GOLD_BOTTOM);
  Fill(plus5, PLUS5);
  Fill(plus10, PLUS10);
  Fill(plus15, PLUS15);
}

void GUIResourcesContainer::OnCreate() {
  TorvaneSingletonBehaviour::OnCreate();
  LoadDefaultPictures();
}

GUIResourcesContainer& EnsureGuiResources(engine::Node& node) {
  if (GUIResourcesContainer::IsInstantiated()) return GUIResourcesContainer::Instance();
  return node.AddComponent<GUIResourcesContainer>();
}

}  // namespace mavrel::ui
