#include "model/LevelLoaderBehaviour.h"

#include "engine/Resources.h"
#include "model/LevelLoader.h"

namespace mavrel::model {

void LevelLoaderBehaviour::OnCreate() { Load(levelAssets); }

void LevelLoaderBehaviour::Load(const LevelsAssetContainer& levelAssets) {
  if (loadCompleted) return;
  LevelLoader::SetDefaultThumbnail(engine::Resources::LoadSprite("LevelScreenShots/placeholder"));
  LevelLoader::LoadLevelDefinitions(engine::Resources::LoadAllText("Levels"));
  LevelLoader::LoadShuffles(engine::Resources::LoadAllText("Shuffles"));
  LevelLoader::LoadLevelThumbnails(levelAssets.thumbnails);
  loadCompleted = true;
}

}  // namespace mavrel::model
