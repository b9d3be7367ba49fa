// What the player reads about each achievement: its title and what earns it (English texts, the
// keys of the language tables), in the order of AchievementKeys. A move challenge is named by its
// move budget, as its card and its result name it (the key PASS_20_MOVES_CHALLENGE is the challenge
// of 50 moves).
#pragma once

#include <array>
#include <string_view>

namespace mavrel::ui {

struct AchievementText {
  std::string_view name;  // the AchievementKeys field
  const char* title;
  const char* description;
};

inline constexpr std::array<AchievementText, 12> ACHIEVEMENT_TEXTS{{
    {"PASS_TUTORIAL", "FIRST STEP", "FINISH THE TUTORIAL"},
    {"USE_TIME_CARD_FOR_REAL", "FAKE MONEY", "SPEND A TIME CARD IN A GAME"},
    {"PASS_TIME_CHALLENGE_LEVEL", "TIME IS NO CHALLENGE", "COMPLETE A SEQUENCE"},
    {"PASS_LEVEL_ON_LAST_SECOND", "THE LAST POSSIBLE SECOND", "COMPLETE A SEQUENCE IN ITS LAST SECOND"},
    {"PASS_LEVEL_ON_LAST_MOVE", "THE LAST POSSIBLE MOVE", "WIN A MOVE CHALLENGE ON ITS LAST MOVE"},
    {"HAVE_MORE_THAN_30_TIME_CARDS", "TIME CARD CHEAPSKATE", "HOLD 30 TIME CARDS"},
    {"HAVE_MORE_THAN_60_TIME_CARDS", "TIME CARD HOARDER", "HOLD 60 TIME CARDS"},
    {"PASS_100_MOVES_CHALLENGE", "NOT HARD IF YOU KNOW HOW", "WIN THE 200-MOVE CHALLENGE"},
    {"PASS_50_MOVES_CHALLENGE", "WAS THAT A CHALLENGE?", "WIN THE 100-MOVE CHALLENGE"},
    {"PASS_20_MOVES_CHALLENGE", "JUST ENOUGH MOVES", "WIN THE 50-MOVE CHALLENGE"},
    {"PASS_ALL_MOVE_CHALLENGES", "MASTER OF MOVES", "WIN ALL THREE MOVE CHALLENGES"},
    {"PASS_ALL_TIME_CHALLENGES", "LORD OF TIME", "COMPLETE THE LAST SEQUENCE"},
}};

// The texts of that achievement, or nullptr.
inline const AchievementText* FindAchievementText(std::string_view name) {
  for (const AchievementText& t : ACHIEVEMENT_TEXTS)
    if (t.name == name) return &t;
  return nullptr;
}

}  // namespace mavrel::ui
