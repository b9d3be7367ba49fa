// Named textures and floats that an image reads when it draws (the menus' blend of two gradients).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Resources.h"

namespace mavrel::engine {

class UiMaterial {
 public:
  void SetTexture(const std::string& name, std::shared_ptr<const Sprite> texture);
  void SetFloat(const std::string& name, float value);
  // Empty / 0 when the parameter was never set.
  std::shared_ptr<const Sprite> GetTexture(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }

 private:
  std::map<std::string, std::shared_ptr<const Sprite>> textures_;
  std::map<std::string, float> floats_;
};

}  // namespace mavrel::engine
