#include "engine/ui/UiMaterial.h"


namespace mavrel::engine {

void UiMaterial::SetTexture(const std::string& name, std::shared_ptr<const Sprite> texture) {
  textures_[name] = std::move(texture);
}

void UiMaterial::SetFloat(const std::string& name, float value) { floats_[name] = value; }

std::shared_ptr<const Sprite> UiMaterial::GetTexture(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

float UiMaterial::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace mavrel::engine
