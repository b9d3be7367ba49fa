// The singleton component that reads the sequences before its first frame.
#pragma once

#include "engine/ContextValue.h"
#include "core/TorvaneSingletonBehaviour.h"

namespace mavrel::model {

// Before its first frame (OnStart), after the level catalogue was filled when LevelLoaderBehaviour
// was created: loads every text resource of "Sequences" (SequenceLoader::LoadSequences) and logs
// "LOADED SEQUENCES: <count>". Like the level catalogue it loads once per game, so a scene
// loaded again does not load (or report duplicates) twice. Refused resources end up in
// SequenceLoader::Problems().
class SequenceLoaderBehaviour : public game::TorvaneSingletonBehaviour<SequenceLoaderBehaviour> {
 public:
  void OnStart() override;
  // What OnStart does, without a component (start-up reads the content before any component is made).
  static void Load();

  // Set once the sequences are loaded; SequenceLoader::Reset clears it.
  static inline engine::ContextValue<struct SequencesLoadedSlot, bool, false> loadCompleted;
};

}  // namespace mavrel::model
