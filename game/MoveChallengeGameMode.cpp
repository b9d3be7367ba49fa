#include "game/MoveChallengeGameMode.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/PictureMessages.h"
#include "core/SequenceMessages.h"
#include "core/MoveModeMessages.h"
#include "services/AchievementKeys.h"
#include "services/TorvaneSocialManager.h"
#include "core/SceneHooks.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "game/GameController.h"
#include "game/GameModeState.h"
#include "model/PlayedMoves.h"
#include "model/ChallengeList.h"
#include "model/LevelLoader.h"
#include "model/Sequence.h"
#include "model/SequenceCompletion.h"
#include "progress/LootReceivedFromMode.h"
#include "progress/PuzzlePlayerStats.h"

namespace mavrel::game {

using progress::LootBoxType;
using progress::LootReceivedFromMode;
using progress::ModeStateStat;
using progress::PuzzlePlayerStats;

namespace {

LootReceivedFromMode* LootDisplay() {
  return LootReceivedFromMode::IsInstantiated() ? &LootReceivedFromMode::Instance() : nullptr;
}

// Whether `board` shows the picture `pair` asks for.
bool ShowsTarget(const model::Grid& board, const model::LevelShufflePair& pair) {
  if (!pair.level || pair.level->size() != board.size()) return false;
  return board.IsInSameOrder(model::Grid::FromLevel(pair.level));
}

}  // namespace

MoveChallengeGameMode::MoveChallengeGameMode(const MoveChallengeRules& rules) : rules_(rules) {}

progress::IntStat& MoveChallengeGameMode::BestScore() const {
  switch (rules_.type) {
    case GameModeType::FIFTYMOVE: return PuzzlePlayerStats::fiftyMoveBestScore;
    case GameModeType::ONEHUNDRED: return PuzzlePlayerStats::hundredMoveBestScore;
    default: return PuzzlePlayerStats::twentyMoveBestScore;
  }
}

progress::IntStat& MoveChallengeGameMode::Passed() const {
  switch (rules_.type) {
    case GameModeType::FIFTYMOVE: return PuzzlePlayerStats::passed50Moves;
    case GameModeType::ONEHUNDRED: return PuzzlePlayerStats::passed100Moves;
    default: return PuzzlePlayerStats::passed20Moves;
  }
}

void MoveChallengeGameMode::InitGameMode(std::shared_ptr<model::Sequence>) { Init(); }

void MoveChallengeGameMode::Init() {
  SceneHooks::Current().EnableTimeCardButtons(false);
  LoadAvailableLevels();
  picturesPassed = 0;
  currentLevelReached = 1;
  reward.clear();
  shapeRecorded_ = ended_ = won_ = false;
  ShowShapeCounter();
  if (LootReceivedFromMode* loot = LootDisplay()) loot->SetAvailableBoxes(rules_.wood, rules_.silver, rules_.gold);
}

GameMode& MoveChallengeGameMode::CreateNew() {
  Init();
  currentLevel = GetNextLevel();
  BoardFromShuffle(currentLevel);
  NewSequence(0);
  return *this;
}

GameMode& MoveChallengeGameMode::LoadMode() {
  if (std::optional<GameModeContainer> saved = FindContinuableGame(rules_.type)) {
    LoadGameMode(*saved);
  } else {
    engine::Log::Error("No saved " + std::string(GameModeTypeName(rules_.type)) +
                       " game can be continued; a new game starts instead");
    CreateNew();
  }
  return *this;
}

void MoveChallengeGameMode::LoadGameMode(const GameModeContainer& container) {
  if (auto problem = ProblemOf(container)) {
    engine::Log::Error("The saved " + std::string(GameModeTypeName(rules_.type)) + " game cannot be continued (" +
                       problem->second + "); a new game starts instead");
    CreateNew();
    return;
  }
  SceneHooks::Current().EnableTimeCardButtons(false);
  LoadAvailableLevels();
  reward.clear();
  currentLevel = model::LevelShufflePair(model::LevelNumber(container.pictureNumber, 1),
                                         std::make_shared<model::LevelDefinition>(1, container.currentTarget),
                                         std::make_shared<model::LevelDefinition>(1, container.currentShuffle));
  picturesPassed = container.picturesPassed;
  // The boxes of every difficulty level the solved shapes reached, as the game had earned them
  // (the levels rise by at most one per shape, so none is skipped).
  currentLevelReached = 1;
  for (int passed = 0; passed <= picturesPassed; ++passed) {
    const int level = GetDifficulty(passed);
    if (level <= currentLevelReached) continue;
    currentLevelReached = level;
    for (LootBoxType box : GetLevelReward(level)) reward.push_back(box);
  }
  shapeRecorded_ = ended_ = won_ = false;
  BoardFromShuffle(currentLevel);
  if (LootReceivedFromMode* loot = LootDisplay()) loot->Enable(true);
  NewSequence(container.playerMoves);
  ShowShapeCounter();
  if (LootReceivedFromMode* loot = LootDisplay()) loot->SetAvailableBoxes(rules_.wood, rules_.silver, rules_.gold);
}

void MoveChallengeGameMode::NewSequence(int userMoves) {
  selectedSequence = std::make_shared<model::Sequence>(SEQUENCE_TIME, rules_.maxMoves);
  selectedSequence->ResetState();
  selectedSequence->userMoves = userMoves;
}

void MoveChallengeGameMode::BoardFromShuffle(const model::LevelShufflePair& pair) {
  board_ = pair.shuffle && pair.shuffle->size() > 0 ? model::Grid::FromLevel(pair.shuffle) : model::Grid(1);
}

void MoveChallengeGameMode::ShowShapeCounter() {
  SceneHooks::Current().ActivateShapeCounter(true);
  SceneHooks::Current().SetShapeCounterText(rules_.totalShapeCount, picturesPassed);
}

void MoveChallengeGameMode::LoadAvailableLevels() {
  availableLevels.clear();
  std::vector<engine::TextResource> lists = engine::Resources::LoadAllText("Survival");
  if (lists.empty()) {
    engine::Log::Error("No challenge list under " + engine::Resources::Root() + "/Survival: the move challenges have no shapes");
    return;
  }
  for (const model::ChallengeEntry& entry : model::ReadChallengeList(lists.front().text))
    availableLevels.emplace_back(entry.name);
}

model::LevelShufflePair MoveChallengeGameMode::GetNextLevel() const {
  if (availableLevels.empty()) {
    engine::Log::Error("The challenge list holds no level: no shape to play");
    return {};
  }
  const std::string& name = availableLevels[static_cast<size_t>(std::max(0, picturesPassed)) % availableLevels.size()];
  int picture = 0;
  try {
    picture = model::LevelLoader::GetLevelFromFilename(name);
  } catch (const std::exception& e) {
    engine::Log::Error("The challenge list names \"" + engine::Log::Excerpt(name) + "\", which is no level name: " + e.what());
    return {};
  }
  model::LevelPtr level = model::LevelLoader::FindPicture(picture);
  if (!level) {
    engine::Log::Error("The challenge list names " + engine::Log::Excerpt(name) + ", which is no picture of the game");
    return {};
  }
  const model::LevelNumber number(picture, GetDifficulty(picturesPassed));
  return model::LevelShufflePair(number, level, model::LevelLoader::GetRandomShuffle(number));
}

model::LevelShufflePair& MoveChallengeGameMode::LoadNextPicture() {
  currentLevel = GetNextLevel();
  BoardFromShuffle(currentLevel);
  return currentLevel;
}

int MoveChallengeGameMode::GetDifficulty(int passed) const {
  if (rules_.difficulty.empty()) return 1;
  const size_t index = static_cast<size_t>(std::clamp(passed, 0, static_cast<int>(rules_.difficulty.size()) - 1));
  return rules_.difficulty[index];
}

const std::vector<LootBoxType>& MoveChallengeGameMode::GetReward() {
  const int level = GetDifficulty(picturesPassed);
  if (currentLevelReached < level) {
    currentLevelReached = level;
    for (LootBoxType box : GetLevelReward(level)) reward.push_back(box);
  }
  return reward;
}

std::vector<LootBoxType> MoveChallengeGameMode::GetLevelReward(int level) const {
  for (const auto& [at, boxes] : rules_.levelRewards)
    if (at == level) return boxes;
  return {};
}

void MoveChallengeGameMode::SaveGame() { GameModeState::SaveActiveGame(*this, board_); }

void MoveChallengeGameMode::OnGridUpdate(const model::Grid& currentGrid, const model::Grid&,
                                         const model::CommittedMove& move) {
  if (ended_ || !selectedSequence || !move.changed) return;
  ++selectedSequence->userMoves;
  board_ = currentGrid.Clone();
  engine::Prefs::Transaction transaction;  // the move and its saved game reach the file together
  if (!shapeRecorded_ && ShowsTarget(board_, currentLevel)) RecordSolvedShape();
  else SaveGame();
}

void MoveChallengeGameMode::RecordSolvedShape() {
  shapeRecorded_ = true;
  ++picturesPassed;
  if (picturesPassed < rules_.shapesToFinish) {
    // Saved at the next shape at once: a game stopped while the solved picture still shows goes
    // on with the next one.
    LoadNextPicture();
    GetReward();
    engine::Prefs::Transaction transaction;
    SaveGame();
    return;
  }
  GetReward();
  RecordEnd(true);
}

void MoveChallengeGameMode::RecordEnd(bool won) {
  ended_ = true;
  won_ = won;
  {
    // The end of the saved game, the records and the boxes together: a game stopped at any moment
    // after it ended has credited its boxes exactly once.
    engine::Prefs::Transaction transaction;
    if (won) SaveGame();
    PuzzlePlayerStats::gameModeStates.Complete(rules_.type);
    if (won) Passed().Activate();
    BestScore().ModifyWhenGreater(picturesPassed);
    PuzzlePlayerStats::GiveLootBoxes(reward);
  }
  if (!won) return;
  using services::TorvaneSocialManager;
  if (selectedSequence && selectedSequence->GetMovesLeft() == 0)
    TorvaneSocialManager::UnlockAchievement(services::AchievementKeys::PASS_LEVEL_ON_LAST_MOVE);
  TorvaneSocialManager::UnlockAchievement(rules_.achievement);
  int passedOthers = 0;
  for (progress::IntStat* flag : {&PuzzlePlayerStats::passed20Moves, &PuzzlePlayerStats::passed50Moves,
                                  &PuzzlePlayerStats::passed100Moves})
    if (flag != &Passed() && flag->IsActivated()) ++passedOthers;
  if (passedOthers == 2) TorvaneSocialManager::UnlockAchievement(services::AchievementKeys::PASS_ALL_MOVE_CHALLENGES);
}

void MoveChallengeGameMode::OnPictureComplete() {
  if (ended_ && !won_) return;          // the moves ran out first
  if (won_ && !shapeRecorded_) return;  // the end was announced already
  if (!shapeRecorded_) RecordSolvedShape();  // solved without a counted move
  shapeRecorded_ = false;
  GameController& controller = GameController::Instance();
  if (!won_) {
    ShowShapeCounter();
    controller.Broadcast<SwitchLevelMessage>(currentLevel);
    if (LootReceivedFromMode* loot = LootDisplay()) loot->Display(GetReward());
    return;
  }
  const std::vector<LootBoxType> boxes = reward;
  if (LootReceivedFromMode* loot = LootDisplay()) loot->Display(boxes);
  controller.Broadcast<MoveModeCompletedMessage>(*this);
  model::SequenceCompletion completion(selectedSequence, boxes);
  controller.Broadcast<SwitchEndMessage>(completion);
}

void MoveChallengeGameMode::OnGameFailed() {
  if (ended_) return;
  RecordEnd(false);
  GameController& controller = GameController::Instance();
  controller.Broadcast<MoveModeCompletedMessage>(*this);
  model::SequenceCompletion completion(selectedSequence, reward);
  controller.Broadcast<SequenceCompletedMessage>(completion);
}

void MoveChallengeGameMode::OnGameSceneVisible() {
  if (LootReceivedFromMode* loot = LootDisplay()) {
    loot->Enable(true);
    loot->Display({});
    loot->Display(GetReward());
  }
  if (ended_) return;  // an ended game is not continued
  engine::Prefs::Transaction transaction;
  PuzzlePlayerStats::gameModeStates.StartMode(GameModeState::GetGameModeContainer(*this, board_));
}

std::optional<GameModeContainer> MoveChallengeGameMode::FindContinuableGame(GameModeType type) {
  ModeStateStat& states = PuzzlePlayerStats::gameModeStates;
  if (!states.HasActiveGame(type)) return std::nullopt;
  GameModeContainer container = states.Load(type);
  if (auto problem = ProblemOf(container)) {
    engine::Log::Warning("The saved game under " + states.EntryKey(type, problem->first) + " cannot be continued (" +
                         problem->second + "); it is dropped and only a new game is offered");
    states.Complete(type);
    return std::nullopt;
  }
  return container;
}

std::optional<std::pair<std::string, std::string>> MoveChallengeGameMode::ProblemOf(const GameModeContainer& c) {
  using Problem = std::pair<std::string, std::string>;
  const MoveChallengeRules* rules = MoveChallengeRules::For(c.mode);
  if (!rules) return Problem{ModeStateStat::MODE_COMPLETED, "not a move challenge"};
  model::LevelPtr picture = model::LevelLoader::FindPicture(c.pictureNumber);
  if (!picture) return Problem{ModeStateStat::PICTURE_NUMBER, "no picture " + std::to_string(c.pictureNumber) + " in the game"};
  std::vector<int> target, board;
  try {
    target = model::LevelDefinition::ExtractTypeNumbers(c.currentTarget);
  } catch (const std::exception&) {
    return Problem{ModeStateStat::CURRENT_TARGET, "not a list of tile numbers"};
  }
  const int size = static_cast<int>(std::sqrt(static_cast<double>(target.size())));
  if (size != picture->size() || static_cast<size_t>(size * size) != target.size())
    return Problem{ModeStateStat::CURRENT_TARGET, "not a board of picture " + std::to_string(c.pictureNumber) + "'s size"};
  // A picture redrawn since the game was saved has other parts: the saved board would show tiles it no longer has.
  if (target != picture->ListTiles())
    return Problem{ModeStateStat::CURRENT_TARGET, "not picture " + std::to_string(c.pictureNumber) + " as the game has it now"};
  try {
    board = model::LevelDefinition::ExtractTypeNumbers(c.currentShuffle);
  } catch (const std::exception&) {
    return Problem{ModeStateStat::CURRENT_SHUFFLE, "not a list of tile numbers"};
  }
  std::sort(target.begin(), target.end());
  std::sort(board.begin(), board.end());
  if (board != target) return Problem{ModeStateStat::CURRENT_SHUFFLE, "a board that does not fit its picture"};
  if (c.playerMoves < 0 || c.playerMoves > rules->maxMoves)
    return Problem{ModeStateStat::PLAYER_MOVES, std::to_string(c.playerMoves) + " moves, outside 0 to " +
                                                    std::to_string(rules->maxMoves)};
  if (c.picturesPassed < 0 || c.picturesPassed >= rules->shapesToFinish)
    return Problem{ModeStateStat::PICTURES_PASSED, std::to_string(c.picturesPassed) + " shapes solved, outside 0 to " +
                                                       std::to_string(rules->shapesToFinish - 1)};
  return std::nullopt;
}

}  // namespace mavrel::game
