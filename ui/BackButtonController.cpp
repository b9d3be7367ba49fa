#include "ui/BackButtonController.h"

#include "audio/SoundManager.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "game/GameController.h"
#include "ui/pause/AchievementsScene.h"
#include "ui/hud/GameRootScene.h"
#include "ui/kit/HistoryApi.h"
#include "ui/menus/LevelSelectScene.h"
#include "ui/menus/ModeSelectScene.h"
#include "ui/menus/MoveChallengeSelectScene.h"
#include "ui/menus/PracticeSelectScene.h"
#include "ui/kit/ConfirmDialog.h"
#include "ui/pause/PauseScene.h"
#include "ui/results/DailyResultScene.h"
#include "ui/stats/StatisticsScene.h"
#include "core/PlayMessages.h"

namespace mavrel::ui {

void BackButtonController::OnUpdate() {
  // A game whose window goes to the background pauses, as the back key pauses it, and is found
  // paused when the window comes back.
  if (scene().input().wentToBackground && Scenes::LastShownScene() == SceneClassOf<GameRootScene>()) {
    game::GameController::Instance().ShowPauseMenu();
    return;
  }
  if (!scene().input().backPressed) return;
  SceneClass last = Scenes::LastShownScene();
  bool click = true;
  if (ConfirmDialog* dialog = ConfirmDialog::Current(); dialog && dialog->IsOpen()) {
    dialog->Close();
  } else if (last == SceneClassOf<LevelSelectScene>() || last == SceneClassOf<MoveChallengeSelectScene>() ||
             last == SceneClassOf<PracticeSelectScene>()) {
    HistoryApi::ChangeTo<ModeSelectScene>();
  } else if (last == SceneClassOf<ModeSelectScene>()) {
    // Asks first: a stray Escape must not end the game.
    if (ModeSelectScene::Instance().quitDialog) ModeSelectScene::Instance().quitDialog->Open();
    else engine::Device::Quit(0);
  } else if (last == SceneClassOf<PauseScene_Sounds>() || last == SceneClassOf<PauseScene_Languages>() ||
             last == SceneClassOf<PauseScene_GameServices>()) {
    HistoryApi::Previous<PauseScene>();
  } else if (last == SceneClassOf<AchievementsScene>()) {
    // As its back button does, click included.
    AchievementsScene::UI_Achievements_BackButtonClick();
    click = false;
  } else if (last == SceneClassOf<StatisticsScene>()) {
    StatisticsScene::UI_Statistics_BackButtonClick();  // its click included
    click = false;
  } else if (last == SceneClassOf<DailyResultScene>()) {
    DailyResultScene::UI_DailyResult_MenuButton();
    click = false;
  } else if (last == SceneClassOf<GameRootScene>()) {
    game::GameController::Instance().ShowPauseMenu();
  } else if (last == SceneClassOf(game::SceneId::BestSolutionScene)) {
    game::GameController::Instance().StopWatchingBestSolution();
  } else if (last == SceneClassOf<PauseScene>()) {
    HistoryApi::Previous<LevelSelectScene>();
    if (gamePaused) {
      game::GameController::Instance().Broadcast<game::PauseGameMessage>(false);
      gamePaused = false;
    }
  } else {
    click = false;
  }
  if (click) audio::SoundManager::PlayBackButtonClick();
}

}  // namespace mavrel::ui
