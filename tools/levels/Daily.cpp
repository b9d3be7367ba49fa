// mavrel-levels daily: the daily puzzle of a date as the game picks it (model::DailyPuzzle), so
// that the rule can be checked from outside the game.
#include <cstdio>
#include <string>

#include "model/DailyPuzzle.h"
#include "tools/levels/Content.h"

namespace mavrel::tools {

int RunDaily(const std::string& dir, const std::string& dateText) {
  const std::optional<engine::DateTime> date = model::ParseDate(dateText);
  if (!date) {
    std::fprintf(stderr, "DATE: \"%s\" is no calendar date written YYYY-MM-DD\n", dateText.c_str());
    return 2;
  }
  LoadContent(dir);
  const std::optional<model::DailyPuzzle> puzzle = model::DailyPuzzle::For(*date);
  if (!puzzle) {
    std::fprintf(stderr, "%s: fewer than two pictures have shuffles of difficulty %d to %d\n", dir.c_str(),
                 model::DailyPuzzle::MIN_DIFFICULTY, model::DailyPuzzle::MAX_DIFFICULTY);
    return 1;
  }
  const model::LevelNumber& n = puzzle->levelNumber;
  std::string tiles;
  for (const int t : puzzle->shuffle->ListTiles()) tiles += (tiles.empty() ? "" : ",") + std::to_string(t);
  std::printf("%s: picture %d, shuffle %d of Shuffles/level-%d-%d, fewest moves %d\n", model::DateText(*date).c_str(),
              n.level, puzzle->shuffleIndex + 1, n.level, n.difficulty, puzzle->Par());
  std::printf("start: %s\n", tiles.c_str());
  return 0;
}

}  // namespace mavrel::tools
