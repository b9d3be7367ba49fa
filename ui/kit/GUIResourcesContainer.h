// The colours and the box and time-card pictures every scene shares.
#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/Resources.h"
#include "core/TorvaneSingletonBehaviour.h"
#include "core/LootBoxType.h"
#include "core/TimeCardSize.h"
#include "ui/kit/BoxSprites.h"

namespace mavrel::ui {

class GUIResourcesContainer : public game::TorvaneSingletonBehaviour<GUIResourcesContainer> {
 public:
  static constexpr engine::Color visibleColor{1, 1, 1, 1};
  // The faded look of a reward that is cooling down.
  static constexpr engine::Color transparentColor{1, 1, 1, 0.3f};
  static constexpr engine::Color hiddenColor{1, 1, 1, 0};
  static constexpr engine::Color visibleColorBlack{0, 0, 0, 1};
  static constexpr engine::Color hiddenColorBlack{0, 0, 0, 0};

  // Scene settings; the shipped pictures under assets/UI fill whatever is left empty.
  BoxSprites wood, silver, gold;
  std::shared_ptr<const engine::Sprite> plus5, plus10, plus15;

  // NORMAL -> silver, EXPENSIVE -> gold, anything else (CHEAP, NONE) -> wood.
  const BoxSprites& GetBoxSprites(progress::LootBoxType type) const;
  // MEDIUM -> +10, LARGE -> +15, anything else -> +5.
  const std::shared_ptr<const engine::Sprite>& GetTimeCardSprite(progress::TimeCardSize size) const;

  // Fills every empty picture field with the shipped art.
  void LoadDefaultPictures();
  void OnCreate() override;

  // The shipped pictures' paths (without extension, under the assets root).
  static constexpr const char* WOOD_LID = "UI/Boxes/wood_lid";
  static constexpr const char* WOOD_BOTTOM = "UI/Boxes/wood_bottom";
  static constexpr const char* SILVER_LID = "UI/Boxes/silver_lid";
  static constexpr const char* SILVER_BOTTOM = "UI/Boxes/silver_bottom";
  static constexpr const char* GOLD_LID = "UI/Boxes/gold_lid";
  static constexpr const char* GOLD_BOTTOM = "UI/Boxes/gold_bottom";
  static constexpr const char* PLUS5 = "UI/TimeCards/plus5";
  static constexpr const char* PLUS10 = "UI/TimeCards/plus10";
  static constexpr const char* PLUS15 = "UI/TimeCards/plus15";
};

// The container of the scene, added to `node` when none exists yet (scene builders call this).
GUIResourcesContainer& EnsureGuiResources(engine::Node& node);

}  // namespace mavrel::ui
