#include "ui/menus/ModeRecordCardController.h"

#include <memory>

#include "audio/LanguageSettings.h"
#include "game/GameController.h"
#include "game/PracticeGameMode.h"
#include "game/SurvivalGameMode.h"
#include "ui/kit/HistoryApi.h"
#include "ui/menus/PracticeSelectScene.h"

namespace mavrel::ui {

namespace {
template <class Mode>
void StartNew() {
  auto mode = std::make_shared<Mode>();
  mode->InitGameMode(nullptr);
  mode->CreateNew();
  game::GameController::Instance().StartMode(mode);
}
}  // namespace

void ModeRecordCardController::OnUpdate() {
  const int record = readRecord ? readRecord() : 0;
  const int language = audio::LanguageSettings::getLanguage();
  if (record != shownRecord_ || language != shownLanguage_) Refresh();
}

void ModeRecordCardController::Refresh() {
  shownRecord_ = readRecord ? readRecord() : 0;
  shownLanguage_ = audio::LanguageSettings::getLanguage();
  if (recordText) recordText->text = audio::LanguageSettings::Format(recordFormat, {std::to_string(shownRecord_)});
}

void ModeRecordCardController::UI_OnSurvivalModeSelected() { StartNew<game::SurvivalGameMode>(); }
// Practice starts from its gallery, where the player picks a picture and a difficulty.
void ModeRecordCardController::UI_OnPracticeModeSelected() { HistoryApi::ChangeTo<PracticeSelectScene>(); }

}  // namespace mavrel::ui
