#include "game/GameController.h"

#include "audio/SoundEvents.h"
#include "audio/LanguageSettings.h"
#include "audio/SoundManager.h"
#include "audio/VibrationManager.h"
#include "core/LanguageMessages.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "game/TutorialAnimationController.h"
#include "core/Globals.h"
#include "core/SceneHooks.h"
#include "model/Grid.h"
#include "model/Par.h"
#include "model/Sequence.h"
#include "progress/PuzzlePlayerStats.h"
#include "progress/SolveRecords.h"
#include "core/TimeCardSize.h"
#include "core/PictureMessages.h"
#include "core/PlayMessages.h"
#include "core/ProgressMessages.h"
#include "core/SequenceMessages.h"

namespace mavrel::game {

void GameController::OnCreate() {
  TorvaneSingletonBehaviour::OnCreate();
  MessageBus::SetRoot(&node());
}

GameController::~GameController() { MessageBus::ClearRoot(&node()); }

using progress::PuzzlePlayerStats;

GameMode* GameController::Mode(const char* operation) const {
  if (!gameMode_) engine::Log::Warning(std::string("No game mode is running; ") + operation + " does nothing");
  return gameMode_.get();
}

void GameController::OnStart() {
  audio::SoundManager::PostEvent(audio::SoundEvents::MUSIC_1_PLAY_ALL);
  audio::SoundManager::PostEvent(audio::SoundEvents::MUSIC_PAUSE_PLAY);
  PuzzlePlayerStats::GiveInitialBoosts();
  SceneHooks::Current().RootChangeTo(SceneId::StartSplashScene);
}

void GameController::OnUpdate() {
  // The tutorial's idle time stands while the game is paused: its hint would play unseen under the
  // pause menu, every few seconds, and keep a resting window awake for it.
  if (paused) return;
  if (gameMode_ && gameMode_->GetModeType() == GameModeType::TUTORIAL) gameMode_->OnUpdate(time().deltaTime);
  if (inPlay_ && inPlay_->running && !paused) inPlay_->seconds += time().deltaTime;
}

void GameController::OnApplicationQuit() { GiveUpPicture(); }

void GameController::StartMode(std::shared_ptr<GameMode> mode) {
  gameMode_ = std::move(mode);
  // The tutorial's full-screen touch blocker goes.
  if (TutorialAnimationController::IsInstantiated())
    if (engine::Node* layer = TutorialAnimationController::Instance().touchDetectorFiller) layer->SetActive(false);
  if (GameMode* m = Mode("StartMode")) m->Start();
}

void GameController::RestartSequence() {
  if (GameMode* m = Mode("RestartSequence")) m->OnRestart();
}

void GameController::EndGame() {
  Broadcast<EndGameMessage>();
  if (auto sequence = GetCurrentSequence()) SceneHooks::Current().SetSelectedSequence(sequence->sequenceNumber);
  SceneHooks::Current().RootChangeTo(SceneId::LevelSelectScene);
}

void GameController::QuitLevel() {
  audio::SoundManager::PlayBackButtonClick();
  if (auto sequence = GetCurrentSequence()) Broadcast<SequenceAbortedMessage>(*sequence);
  ReturnToLevelSelect();
}

SceneId GameController::MenuOf(GameModeType type) {
  if (IsMoveChallenge(type)) return SceneId::MoveChallengeSelectScene;
  if (PlaysNumberedSequences(type)) return SceneId::LevelSelectScene;
  return SceneId::ModeSelectScene;  // survival and practice start from their cards there
}

void GameController::ReturnToLevelSelect() {
  const GameModeType type = GetModeType();
  if (type == GameModeType::NONE) SceneHooks::Current().Previous(SceneId::ModeSelectScene);
  else SceneHooks::Current().ChangeTo(MenuOf(type));
}

void GameController::ShowPauseMenu() {
  Broadcast<PauseGameMessage>(true);
  SceneHooks::Current().ChangeTo(SceneId::PauseScene);
}

void GameController::ResumeGame() {
  Broadcast<PauseGameMessage>(false);
  SceneHooks::Current().Previous(SceneId::GameRootScene);
}

void GameController::UseTimeCard(progress::TimeCardSize size) {
  if (GameMode* m = Mode("UseTimeCard")) m->OnTimeCardUsed(size);
}

void GameController::HurryUpTrickered() {
  if (GameMode* m = Mode("HurryUpTrickered")) m->OnHurryUp();
}

void GameController::BoardStarted(const model::Grid& board, const model::LevelShufflePair& picture) {
  playedMoves_.push_back(model::BoardMoves::StartingFrom(board));
  const int number = picture.levelNumber.level;
  if (inPlay_ && !inPlay_->solved && inPlay_->picture != number) GiveUpPicture();
  // The tutorial putting its board back goes on with the same picture and its time.
  PictureInPlay next;
  if (inPlay_ && !inPlay_->solved && inPlay_->picture == number) next = *inPlay_;
  next.picture = number;
  next.number = picture.levelNumber;
  next.target = picture.level;
  next.solved = false;
  next.best = picture.level && picture.level->size() == board.size()
                  ? model::ParOf(number, model::Grid::FromLevel(picture.level), board)
                  : -1;
  inPlay_ = std::move(next);
}

void GameController::RecordSolve() {
  if (!inPlay_ || inPlay_->solved || playedMoves_.empty() || !gameMode_) return;
  inPlay_->solved = true;
  inPlay_->running = false;
  SolvedPicture solved;
  solved.record.mode = gameMode_->GetModeType();
  solved.record.picture = inPlay_->picture;
  solved.record.best = inPlay_->best;
  solved.record.moves = playedMoves_.back().ChangingCount();
  solved.record.seconds = inPlay_->seconds;
  solved.record.when = engine::Clock::Now();
  solved.number = inPlay_->number;
  solved.target = inPlay_->target;
  solved.played = playedMoves_.back();
  progress::SolveRecords::Record(solved.record);
  solvedPictures_.push_back(std::move(solved));
}

bool GameController::CanWatchBestSolution() const {
  if (solvedPictures_.empty()) return false;
  const SolvedPicture& last = solvedPictures_.back();
  return last.target && last.record.best > 0 && !last.played.start.empty();
}

void GameController::WatchBestSolution(SceneId from) {
  if (!CanWatchBestSolution()) return;
  watching_ = from;
  touchBeforeWatching_ = Globals::touchEnabled;
  SceneHooks::Current().RootChangeTo(SceneId::BestSolutionScene);
}

void GameController::StopWatchingBestSolution() {
  if (!watching_) return;
  const SceneId back = *watching_;
  watching_.reset();
  Globals::touchEnabled = touchBeforeWatching_;
  SceneHooks::Current().RootChangeTo(back);
}

void GameController::GiveUpPicture() {
  if (!inPlay_ || inPlay_->solved) return;
  const float seconds = inPlay_->seconds;
  inPlay_->seconds = 0;
  inPlay_->running = false;
  if (gameMode_) progress::SolveRecords::AddTimePlayed(gameMode_->GetModeType(), seconds);
}

void GameController::GridUpdated(const model::Grid& currentGrid, const model::Grid& previousGrid,
                                 const model::CommittedMove& move) {
  if (watching_) return;  // a best solution played: no player's move
  if (!playedMoves_.empty()) playedMoves_.back().Keep(move);
  if (GameMode* m = Mode("GridUpdated")) m->OnGridUpdate(currentGrid, previousGrid, move);
}

void GameController::LevelDisplayed() {
  if (GameMode* m = Mode("LevelDisplayed")) m->OnGameSceneVisible();
}

void GameController::CorrectImageShown(bool shown) {
  if (GameMode* m = Mode("CorrectImageShown")) m->CorrectImageShown(shown);
}

std::shared_ptr<model::Sequence> GameController::GetCurrentSequence() const {
  return gameMode_ ? gameMode_->GetSelectedSequence() : nullptr;
}

bool GameController::NeedToDisplayTutorial() const {
  GameMode* m = Mode("NeedToDisplayTutorial");
  return m != nullptr && m->DisplayTutorial();
}

GameModeType GameController::GetModeType() const { return gameMode_ ? gameMode_->GetModeType() : GameModeType::NONE; }

void GameController::ResetAll() {
  {
    engine::Prefs::Transaction transaction;  // emptied and given the starting cards in one commit
    engine::Prefs::Current().DeleteAll();
    engine::Prefs::Current().Save();
    PuzzlePlayerStats::GiveInitialBoosts();
  }
  // The deleted settings are the defaults again at once: volumes, vibration, the labels' language.
  if (audio::SoundManager::IsInstantiated()) audio::SoundManager::ApplyStoredVolumes();
  audio::VibrationManager::vibrationOn = audio::VibrationManager::GetVibrationEnabled();
  Broadcast<LanguageChangedMessage>(audio::LanguageSettings::getLanguage());
  // Every menu and card shows the emptied store before the sequence menu is shown.
  Broadcast<ProgressResetMessage>();
  SceneHooks::Current().RootChangeTo(SceneId::LevelSelectScene);
}

void GameController::DisplayLevelEditor(std::shared_ptr<GameMode> editorMode) { gameMode_ = std::move(editorMode); }

void GameController::CheatDisplayOpenLootBoxScene() {
  engine::Prefs::Transaction transaction;
  for (progress::TimeCardSize size : progress::ALL_TIME_CARD_SIZES) PuzzlePlayerStats::SetTimeCardCount(size, 0);
  PuzzlePlayerStats::cheapChestCount.Set(1);
  PuzzlePlayerStats::normalChestCount.Set(1);
  PuzzlePlayerStats::expensiveChestCount.Set(1);
  SceneHooks::Current().RootChangeTo(SceneId::LootBoxOpenScene2);
}

void GameController::UI_LevelCompleted_BackToMenu() {
  const GameModeType type = GetModeType();
  SceneHooks::Current().RootChangeTo(type == GameModeType::NONE ? SceneId::LevelSelectScene : MenuOf(type));
}

void GameController::UI_FingerTrigger(bool isDown) {
  if (GameMode* m = Mode("UI_FingerTrigger")) m->PlayerIsTouchingGrid(isDown);
}

void GameController::ListenStartSequence(model::Sequence&) {
  GiveUpPicture();
  inPlay_.reset();
  solvedPictures_.clear();
  playedMoves_.clear();
  if (GameMode* m = Mode("ListenStartSequence")) Broadcast<StartNextLevelMessage>(m->GetCurrentLevel());
}

void GameController::ListenStartGame() {
  if (inPlay_ && !inPlay_->solved) inPlay_->running = true;
  if (GameMode* m = Mode("ListenStartGame")) m->AfterShuffle();
  if (paused) Broadcast<PauseGameMessage>(true);
}

void GameController::ListenEndGame() {
  paused = false;
  GiveUpPicture();
}

void GameController::ListenSequenceAborted(model::Sequence&) {
  paused = false;
  GiveUpPicture();
}

void GameController::ListenLevelCompleted() {
  if (watching_) return;
  engine::Prefs::Transaction transaction;  // what the solve earns and its records reach the store together
  if (GameMode* m = Mode("ListenLevelCompleted")) m->OnPictureSolved();
  RecordSolve();
}

void GameController::OnPictureCompleted() {
  if (GameMode* m = Mode("OnPictureCompleted")) m->OnPictureComplete();
}

void GameController::OnTimeUp() {
  audio::SoundManager::PlayLose();
  engine::Prefs::Transaction transaction;  // the time of the picture given up, with what the game's end writes
  GiveUpPicture();
  if (GameMode* m = Mode("OnTimeUp")) m->OnPictureFailed();
}

void GameController::ListenSequenceCompleted(model::SequenceCompletion&) {
  SceneHooks::Current().RootChangeTo(SceneId::LevelCompletedScene);
}

void GameController::ListenSequenceFailed(model::Sequence&) {
  Globals::touchEnabled = false;
  SceneHooks::Current().RootChangeTo(SceneId::LevelFailedScene);
}

}  // namespace mavrel::game
