// The level creator's status line: what was refused, exported or went wrong, said on screen and in
// the log.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/UiText.h"

namespace mavrel::devtools {

class LevelCreatorStatus : public engine::Component {
 public:
  enum class Tone { Note, Done, Refused };
  engine::UiText* text = nullptr;

  void Say(const std::string& message, Tone tone);
  const std::string& Last() const { return last_; }
  Tone LastTone() const { return tone_; }

 private:
  std::string last_;
  Tone tone_ = Tone::Note;
};

}  // namespace mavrel::devtools
