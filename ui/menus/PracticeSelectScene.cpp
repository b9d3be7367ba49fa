#include "ui/menus/PracticeSelectScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "audio/LanguageSettings.h"
#include "audio/SoundManager.h"
#include "game/GameController.h"
#include "game/PracticeGameMode.h"
#include "model/LevelLoader.h"
#include "progress/SolveRecords.h"
#include "ui/kit/HistoryApi.h"
#include "ui/menus/ModeSelectScene.h"

namespace mavrel::ui {

using audio::LanguageSettings;

namespace {

// 41.3 seconds as "0:41", an hour and more as "61:05".
std::string Clock(float seconds) {
  const int whole = static_cast<int>(std::lround(std::max(0.0f, seconds)));
  const int s = whole % 60;
  return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

}  // namespace

std::vector<int> PracticeSelectScene::Offered() {
  std::vector<int> pictures = progress::SolveRecords::SolvedPictures();
  if (pictures.empty() && model::LevelLoader::FindPicture(game::PracticeGameMode::PICTURE))
    pictures.push_back(game::PracticeGameMode::PICTURE);
  return pictures;
}

std::string PracticeSelectScene::RecordLine(int picture) {
  const progress::PictureRecord record = progress::SolveRecords::Picture(picture);
  if (!record.Solved()) return LanguageSettings::Translate("NOT SOLVED YET");
  std::string line = record.fewestMoves == 1 ? LanguageSettings::Translate("1 MOVE")
                                             : LanguageSettings::Format("{0} MOVES", {std::to_string(record.fewestMoves)});
  if (record.fastestSeconds >= 0) line += " \xc2\xb7 " + Clock(record.fastestSeconds);
  return line;
}

void PracticeSelectScene::Refresh() {
  const std::vector<int> offered = Offered();
  for (size_t i = 0; i < cards.size(); ++i) {
    Card& card = cards[i];
    const bool shown = i < offered.size();
    card.node->SetActive(shown);
    if (!shown) continue;
    card.picture = offered[i];
    if (card.thumbnail) card.thumbnail->sprite = model::LevelLoader::GetLevelThumbnail(card.picture);
    if (card.number) card.number->text = std::to_string(card.picture);
    if (card.record) card.record->text = RecordLine(card.picture);
  }
  // The panel is as tall as its rows, and the cards stand on it from its top, three to a row.
  const size_t count = std::min(offered.size(), cards.size());
  const float height = static_cast<float>((count + 2) / 3) * CARD_PITCH_Y + 40;
  if (content) content->size.y = height;
  for (size_t i = 0; i < count; ++i)
    cards[i].node->transform().localPosition = {static_cast<float>(static_cast<int>(i % 3) - 1) * CARD_PITCH_X,
                                                -height / 2 + 20 + CARD_PITCH_Y * (static_cast<float>(i / 3) + 0.5f), 0};
  const bool keep = std::find(offered.begin(), offered.end(), chosen) != offered.end();
  Choose(keep ? chosen : offered.empty() ? 0 : offered.front());
}

void PracticeSelectScene::Choose(int picture) {
  chosen = picture;
  for (const Card& card : cards)
    if (card.frame) card.frame->node().SetActive(card.node->ActiveSelf() && card.picture == picture);
  const std::vector<int> has = game::PracticeGameMode::Difficulties(picture);
  for (size_t i = 0; i < difficulties.size(); ++i) {
    const int difficulty = static_cast<int>(i) + 1;
    difficulties[i]->node().SetActive(std::find(has.begin(), has.end(), difficulty) != has.end());
  }
}

void PracticeSelectScene::Start(int difficulty) {
  if (chosen <= 0) return;
  auto mode = std::make_shared<game::PracticeGameMode>(chosen, difficulty);
  mode->InitGameMode(nullptr);
  mode->CreateNew();
  game::GameController::Instance().StartMode(mode);
}

void PracticeSelectScene::UI_PracticeSelect_BackButtonClick() {
  audio::SoundManager::PlayBackButtonClick();
  HistoryApi::ChangeTo<ModeSelectScene>();
}

}  // namespace mavrel::ui
