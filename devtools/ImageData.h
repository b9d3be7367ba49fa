// One picture the level creator can lay on its card: the resource's name ("level-12") and its sprite.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/Resources.h"
#include "ui/kit/UIElementData.h"

namespace mavrel::devtools {

struct ImageData : public ui::UIElementData<ImageData> {
  std::string name;
  std::shared_ptr<const engine::Sprite> texture;

  ImageData() = default;
  ImageData(std::string name_, std::shared_ptr<const engine::Sprite> texture_)
      : name(std::move(name_)), texture(std::move(texture_)) {}

  void Accept(ui::UIElementDataVisitor<ImageData>& visitor) override { visitor.Visit(*this); }
  // The picture the name stands for ("level-12" -> 12); 0 when the name is not a level's.
  int Picture() const;
};

}  // namespace mavrel::devtools
