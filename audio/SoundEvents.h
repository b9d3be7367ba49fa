// The catalogue of sound-event names the game posts; each name is defined by the audio project in assets/Audio.
#pragma once

namespace mavrel::audio {

struct SoundEvents {
  static constexpr const char* SFX_GAME_MOVE_CLICK = "Sfx/Game/Move/Click";
  static constexpr const char* SFX_GAME_MOVE_RELEASE_BASIC = "Sfx/Game/Move/Release Basic";
  static constexpr const char* SFX_GAME_PLAY_SHUFFLE = "Sfx/Game/Play Suffle";
  static constexpr const char* SFX_GAME_LEVEL_WIN = "Sfx/Game/Level/Win";
  static constexpr const char* SFX_GAME_LEVEL_TIME_OUT = "Sfx/Game/Level/Time Out";
  static constexpr const char* SFX_MENU_CLICK = "Sfx/Menu/Click";
  static constexpr const char* SFX_MENU_UNLOCK = "Sfx/Menu/Unlock";
  static constexpr const char* SFX_MENU_LOCKED = "Sfx/Menu/Locked";
  static constexpr const char* SFX_MENU_CHANGE_LEVEL = "Sfx/Menu/Change Level";
  static constexpr const char* SFX_MENU_START_LEVEL = "Sfx/Menu/Start Level";
  static constexpr const char* SFX_PRICE_BOXSWOOSH = "Price/Box Swoosh";
  static constexpr const char* SFX_PRICE_BOXBLING = "Price/Box Bling";
  static constexpr const char* SFX_PRICE_CARDSWOOSH = "Price/Card Swoosh";
  static constexpr const char* SFX_PRICE_CARDBLING = "Price/Card Bling";
  static constexpr const char* SFX_PRICE_CARDBLING_2 = "Price/Card Bling2";
  static constexpr const char* SFX_PRICE_CARDBLING_3 = "Price/Card Bling3";
  static constexpr const char* SFX_SHAKE_LID = "Price/Box Shake";
  static constexpr const char* SFX_LEVEL_WOOSH_TO_POSITION = "Sfx/Menu/Change Level";
  static constexpr const char* SFX_BACK_BUTTON = "Sfx/Menu/Back Button";
  static constexpr const char* SFX_USE_TIME_CARD = "Sfx/Game/Level/Use Card";
  static constexpr const char* SFX_USE_TIME_CARD_2 = "Sfx/Game/Level/Use Card 2";
  static constexpr const char* SFX_USE_TIME_CARD_3 = "Sfx/Game/Level/Use Card 3";
  static constexpr const char* SFX_HURRY_UP_5S = "Sfx/Game/Level/Time Sec 5";
  static constexpr const char* SFX_HURRY_UP_4S = "Sfx/Game/Level/Time Sec 4";
  static constexpr const char* SFX_HURRY_UP_3S = "Sfx/Game/Level/Time Sec 3";
  static constexpr const char* SFX_HURRY_UP_2S = "Sfx/Game/Level/Time Sec 2";
  static constexpr const char* SFX_HURRY_UP_1S = "Sfx/Game/Level/Time Sec 1";
  static constexpr const char* MUSIC_1_PLAY_ALL = "Music/1/Play All";
  static constexpr const char* MUSIC_1_STOP_ALL = "Music/1/Stop All";
  static constexpr const char* MUSIC_PAUSE_PLAY = "Music/Pause/Play";

  // Every name above once, in the order above (the alias of the level-select woosh left out).
  static constexpr const char* ALL[] = {
      SFX_GAME_MOVE_CLICK,   SFX_GAME_MOVE_RELEASE_BASIC, SFX_GAME_PLAY_SHUFFLE, SFX_GAME_LEVEL_WIN,
      SFX_GAME_LEVEL_TIME_OUT, SFX_MENU_CLICK,            SFX_MENU_UNLOCK,       SFX_MENU_LOCKED,
      SFX_MENU_CHANGE_LEVEL, SFX_MENU_START_LEVEL,        SFX_PRICE_BOXSWOOSH,   SFX_PRICE_BOXBLING,
      SFX_PRICE_CARDSWOOSH,  SFX_PRICE_CARDBLING,         SFX_PRICE_CARDBLING_2, SFX_PRICE_CARDBLING_3,
      SFX_SHAKE_LID,         SFX_BACK_BUTTON,             SFX_USE_TIME_CARD,     SFX_USE_TIME_CARD_2,
      SFX_USE_TIME_CARD_3,   SFX_HURRY_UP_5S,             SFX_HURRY_UP_4S,       SFX_HURRY_UP_3S,
      SFX_HURRY_UP_2S,       SFX_HURRY_UP_1S,             MUSIC_1_PLAY_ALL,      MUSIC_1_STOP_ALL,
      MUSIC_PAUSE_PLAY};
};

}  // namespace mavrel::audio
