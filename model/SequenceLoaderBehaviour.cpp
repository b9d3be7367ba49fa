#include "model/SequenceLoaderBehaviour.h"

#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "model/SequenceLoader.h"

namespace mavrel::model {

void SequenceLoaderBehaviour::OnStart() { Load(); }

void SequenceLoaderBehaviour::Load() {
  if (loadCompleted) return;
  SequenceLoader::LoadSequences(engine::Resources::LoadAllText("Sequences"));
  loadCompleted = true;
  engine::Log::Info("LOADED SEQUENCES: " + std::to_string(SequenceLoader::sequences().size()));
}

}  // namespace mavrel::model
