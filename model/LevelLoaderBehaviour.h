// The component that fills the level, shuffle and thumbnail catalogue once per game at start-up.
#pragma once

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "model/LevelsAssetContainer.h"

namespace mavrel::model {

// When created (OnCreate), unless a previous instance already did so in this game: sets the
// default thumbnail to the sprite "LevelScreenShots/placeholder", loads every text resource of
// "Levels", then of "Shuffles", then the thumbnails of `levelAssets`, and sets `loadCompleted`.
// Refused resources end up in LevelLoader::Problems(); start-up checks that list.
class LevelLoaderBehaviour : public engine::Component {
 public:
  LevelLoaderBehaviour() = default;
  // The thumbnails must be known before OnCreate, so the scene passes them on construction.
  explicit LevelLoaderBehaviour(LevelsAssetContainer levelAssets) : levelAssets(std::move(levelAssets)) {}

  void OnCreate() override;
  // What OnCreate does, without a component (start-up reads the content before any component is made).
  static void Load(const LevelsAssetContainer& levelAssets = {});

  LevelsAssetContainer levelAssets;
  // Set once the catalogue is filled; a scene loaded again does not load twice. LevelLoader::Reset clears it.
  static inline engine::ContextValue<struct LevelsLoadedSlot, bool, false> loadCompleted;
};

}  // namespace mavrel::model
