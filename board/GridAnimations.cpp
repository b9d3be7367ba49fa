#include "board/GridAnimations.h"

#include <algorithm>

#include "board/GridController.h"
#include "board/TileContainer.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/GameController.h"
#include "core/Globals.h"
#include "core/PlayMessages.h"
#include "util/FrameRateSetter.h"

namespace mavrel::board {

namespace {

// The frame clock of the scene the tiles live in; nullptr for a container without tiles.
const engine::Time* ClockOf(const TileContainer& tiles) {
  for (int key = 0; key < tiles.KeyCount(); ++key)
    for (const TileGob& tile : tiles.Get(key))
      if (tile.gob) return &tile.gob->scene().time();
  return nullptr;
}

}  // namespace

engine::Routine GridAnimations::Wait(float time) { co_yield engine::Wait::Seconds(time); }

engine::Routine GridAnimations::EnableTouch(bool enable) {
  co_yield engine::Wait::Seconds(0.1f);
  game::Globals::touchEnabled = enable;
}

engine::Routine GridAnimations::StartGame() {
  co_yield engine::Wait::Seconds(0.1f);
  game::GameController::Instance().Broadcast<game::StartGameMessage>();
  util::FrameRateSetter::Low();
}

engine::Routine GridAnimations::ShowCorrect(std::shared_ptr<GridController> gridController, engine::Vec3 scale) {
  co_yield engine::Wait::Seconds(0.1f);
  gridController->DisplayTarget();
  gridController->SetScale(scale);
}

engine::Routine GridAnimations::ShowShuffled(std::shared_ptr<GridController> gridController, engine::Vec3 scale) {
  co_yield engine::Wait::Seconds(0.1f);
  gridController->DisplayShuffled();
  gridController->SetScale(scale);
}

engine::Routine GridAnimations::AnimateScale(std::shared_ptr<TileContainer> tiles, engine::Vec3 fromScale,
                                             engine::Vec3 toScale, float timeToExecute) {
  const engine::Time* clock = ClockOf(*tiles);
  if (!clock) {
    // Nothing to scale: only the time passes.
    co_yield engine::Wait::Seconds(timeToExecute);
    co_return;
  }
  float elapsed = 0;
  while (elapsed <= timeToExecute) {
    float t = timeToExecute > 0 ? std::clamp(elapsed / timeToExecute, 0.0f, 1.0f) : 1.0f;
    tiles->SetScale(engine::Lerp(fromScale, toScale, t));
    elapsed += clock->deltaTime;
    co_yield engine::Wait::EndOfFrame();
  }
  tiles->SetScale(toScale);
}

std::shared_ptr<util::SequencedQueue> GridAnimations::WobbleAnimation(std::shared_ptr<TileContainer> container) {
  auto queue = std::make_shared<util::SequencedQueue>();
  const engine::Vec3 large{1.2f, 1.2f, 0}, small{0.8f, 0.8f, 0}, rest{1, 1, 0};
  queue->Add(AnimateScale(container, container->GetTileSmallScale(), large, 0.1f))
      .Add(AnimateScale(container, large, small, 0.2f))
      .Add(AnimateScale(container, small, large, 0.2f))
      .Add(AnimateScale(container, large, rest, 0.1f));
  return queue;
}

}  // namespace mavrel::board
