#include "ui/menus/MenuButtons.h"

#include "ui/kit/HistoryApi.h"
#include "ui/menus/ModeSelectScene.h"

namespace mavrel::ui {

void BackButton::UI_LevelSelect_ClickBackButton() { HistoryApi::ChangeTo<ModeSelectScene>(); }

void SettingsButton::UI_LevelSelect_ClickSettingsButton() { HistoryApi::ChangeTo(game::SceneId::PauseScene); }

}  // namespace mavrel::ui
