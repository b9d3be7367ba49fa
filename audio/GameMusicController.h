// One selected in-game track: its calm and hurry mixes and the play time counted against its limit.
#pragma once

#include "audio/GameMusic.h"
#include "engine/audio/AudioMixer.h"

namespace mavrel::audio {

class GameMusicController {
 public:
  GameMusicController(GameMusic music, float maxTimeToPlay, engine::AudioSnapshot game,
                      engine::AudioSnapshot gameHurry);

  // Blends to the hurry mix when `hurry`, else the calm one, over `transitionTime`; the blend is
  // not counted as play time. The `hurry` field itself stays as it is.
  void Play(float transitionTime, bool hurry);
  // Blends back to this track's present mix over the length of the blend that started it.
  void Resume();
  // Counts `time` against the running blend first, then as play time of the present mix.
  void Played(float time);
  bool NeedForTransition() const;
  void EnableHurry();
  void DisableHurry();
  bool IsHurry() const { return hurry; }

  bool hurry = false;
  float timePlayed = 0;
  float timeHurryPlayed = 0;
  float maxTimeToPlay;
  float transitionTime = 0;
  float transitionTimePassed = 0;
  engine::AudioSnapshot gameSnapshot;
  engine::AudioSnapshot gameHurrySnapshot;
  GameMusic music;
};

}  // namespace mavrel::audio
