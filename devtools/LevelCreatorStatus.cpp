#include "devtools/LevelCreatorStatus.h"

#include "engine/Log.h"
#include "ui/kit/UiKit.h"

namespace mavrel::devtools {

void LevelCreatorStatus::Say(const std::string& message, Tone tone) {
  last_ = message;
  tone_ = tone;
  if (tone == Tone::Refused) engine::Log::Warning("Level creator: " + message);
  else engine::Log::Info("Level creator: " + message);
  if (!text) return;
  text->text = message;
  text->color = tone == Tone::Refused ? ui::kit::CORAL : tone == Tone::Done ? ui::kit::MINT : ui::kit::INK_MUTED;
}

}  // namespace mavrel::devtools
