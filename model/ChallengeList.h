// The challenge list of the move challenges and survival: the first text resource of "Survival",
// level resource names separated by commas ("level-12,level-3,level-40"), read as they stand.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Resources.h"
#include "model/LoadProblem.h"

namespace mavrel::model {

struct ChallengeEntry {
  std::string_view name;       // the piece between two commas, as it stands (a view into the text)
  int line = 1;                // 1-based line on which the piece's first visible character stands
  std::optional<int> picture;  // the number of a name "level-<digits>"; nothing for any other piece
};

// Every piece of the list in order, split at each ','. Lines are counted in one pass over the text.
std::vector<ChallengeEntry> ReadChallengeList(std::string_view text);

// What keeps the challenge list from giving the move challenges and survival their pictures: no
// text resource in "Survival" (`survival` is what Resources::LoadAllText("Survival") found), or a
// piece that is not a level name (read as it stands, so white space inside one breaks it) or names
// no picture of the level catalogue, which must be loaded first. Each problem names the resource
// and the line. `entries`, when given, counts the pieces.
std::vector<LoadProblem> CheckChallengeList(const std::vector<engine::TextResource>& survival, int* entries = nullptr);

}  // namespace mavrel::model
