// The small picture of the shape being played, beside the board: it changes with every picture.
#pragma once

#include "core/PictureMessages.h"
#include "engine/Component.h"
#include "engine/ui/UiImage.h"

namespace mavrel::board {

// Must sit below the game controller's node to hear the start of each picture.
class CorrectThumbnailController : public engine::Component, public game::StartNextLevelMessage {
 public:
  engine::UiImage* thumbnail = nullptr;

  // The picture's thumbnail (the default one when it has none).
  void ListenStartNextLevel(model::LevelShufflePair& pair) override;
};

}  // namespace mavrel::board
