#include "progress/ModeStateStat.h"

#include "engine/Prefs.h"

namespace mavrel::progress {

using engine::Commit;
using engine::Prefs;
using game::GameModeContainer;
using game::GameModeType;

std::string ModeStateStat::EntryKey(GameModeType mode, std::string_view suffix) const {
  std::string k = key;
  k += '.';
  k += game::GameModeTypeName(mode);
  k += suffix;
  return k;
}

void ModeStateStat::Save(const GameModeContainer& c) {
  Prefs& prefs = Prefs::Current();
  prefs.SetInt(EntryKey(c.mode, MODE_COMPLETED), 0, Commit::Deferred);
  prefs.SetString(EntryKey(c.mode, CURRENT_TARGET), c.currentTarget, Commit::Deferred);
  prefs.SetString(EntryKey(c.mode, CURRENT_SHUFFLE), c.currentShuffle, Commit::Deferred);
  prefs.SetInt(EntryKey(c.mode, PLAYER_MOVES), c.playerMoves, Commit::Deferred);
  prefs.SetInt(EntryKey(c.mode, PICTURES_PASSED), c.picturesPassed, Commit::Deferred);
  prefs.SetInt(EntryKey(c.mode, CURRENT_LEVEL_REACHED), c.currentLevelReached, Commit::Deferred);
  prefs.SetInt(EntryKey(c.mode, PICTURE_NUMBER), c.pictureNumber, Commit::Deferred);
  prefs.Save();
}

void ModeStateStat::StartMode(const GameModeContainer& c) {
  Prefs::Current().SetInt(EntryKey(c.mode, MODE_COMPLETED), 0, Commit::Deferred);
  Save(c);
}

void ModeStateStat::Complete(GameModeType mode) { Prefs::Current().SetInt(EntryKey(mode, MODE_COMPLETED), 1); }

bool ModeStateStat::HasActiveGame(GameModeType mode) const {
  return Prefs::Current().GetInt(EntryKey(mode, MODE_COMPLETED), -1) == 0;
}

GameModeContainer ModeStateStat::Load(GameModeType mode) const {
  const Prefs& prefs = Prefs::Current();
  return GameModeContainer(mode, prefs.GetString(EntryKey(mode, CURRENT_TARGET), ""),
                           prefs.GetString(EntryKey(mode, CURRENT_SHUFFLE), ""),
                           prefs.GetInt(EntryKey(mode, PLAYER_MOVES), 0),
                           prefs.GetInt(EntryKey(mode, PICTURES_PASSED), 0),
                           prefs.GetInt(EntryKey(mode, CURRENT_LEVEL_REACHED), 0),
                           prefs.GetInt(EntryKey(mode, PICTURE_NUMBER), 1));
}

}  // namespace mavrel::progress
