#include "game/MoveChallengeModes.h"


namespace mavrel::game {

namespace {

using progress::LootBoxType;
constexpr LootBoxType WOOD = LootBoxType::CHEAP;
constexpr LootBoxType SILVER = LootBoxType::NORMAL;
constexpr LootBoxType GOLD = LootBoxType::EXPENSIVE;

const MoveChallengeRules TWENTY{GameModeType::TWENTYMOVE, 5, 5, 50,
                                {2, 3, 4, 5, 6, 7},
                                {{5, {WOOD}}, {7, {SILVER}}},
                                true, true, false, "PASS_20_MOVES_CHALLENGE"};

const MoveChallengeRules FIFTY{GameModeType::FIFTYMOVE, 10, 10, 100,
                               {1, 2, 3, 3, 4, 5, 6, 7, 8, 8, 9},
                               {{5, {WOOD}}, {7, {SILVER}}, {9, {GOLD}}},
                               true, true, true, "PASS_50_MOVES_CHALLENGE"};

const MoveChallengeRules HUNDRED{GameModeType::ONEHUNDRED, 22, 21, 200,
                                 {1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 6, 6, 7, 8, 9},
                                 {{4, {WOOD}}, {6, {SILVER}}, {8, {WOOD, SILVER, GOLD}}, {9, {GOLD, GOLD, GOLD}}},
                                 true, true, true, "PASS_100_MOVES_CHALLENGE"};

}  // namespace

const MoveChallengeRules* MoveChallengeRules::For(GameModeType type) {
  switch (type) {
    case GameModeType::TWENTYMOVE: return &TWENTY;
    case GameModeType::FIFTYMOVE: return &FIFTY;
    case GameModeType::ONEHUNDRED: return &HUNDRED;
    default: return nullptr;
  }
}

TwentyMovesGameMode::TwentyMovesGameMode() : MoveChallengeGameMode(TWENTY) {}
FiftyMovesGameMode::FiftyMovesGameMode() : MoveChallengeGameMode(FIFTY) {}
OneHundredMovesGameMode::OneHundredMovesGameMode() : MoveChallengeGameMode(HUNDRED) {}

std::shared_ptr<MoveChallengeGameMode> MakeMoveChallengeMode(GameModeType type) {
  switch (type) {
    case GameModeType::TWENTYMOVE: return std::make_shared<TwentyMovesGameMode>();
    case GameModeType::FIFTYMOVE: return std::make_shared<FiftyMovesGameMode>();
    case GameModeType::ONEHUNDRED: return std::make_shared<OneHundredMovesGameMode>();
    default: return nullptr;
  }
}

}  // namespace mavrel::game
