// One refused resource found while filling a catalogue: which resource, which line, what is wrong.
#pragma once

#include <string>

namespace mavrel::model {

struct LoadProblem {
  std::string resource;  // folder and name, e.g. "Shuffles/level-12-3"; a sprite's own name for thumbnails
  int line = 0;          // 1-based line inside the resource; 0 when the problem concerns the whole resource
  std::string message;   // what is wrong, e.g. "has 15 values, picture 12 needs 16"

  // "Shuffles/level-12-3 line 4: has 15 values, picture 12 needs 16" (no line part when line is 0).
  std::string ToString() const {
    std::string text = resource;
    if (line > 0) text += " line " + std::to_string(line);
    return text + ": " + message;
  }

  bool operator==(const LoadProblem&) const = default;
};

}  // namespace mavrel::model
