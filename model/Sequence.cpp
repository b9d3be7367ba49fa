#include "model/Sequence.h"

#include <algorithm>
#include <stdexcept>

#include "model/SequenceLoader.h"

namespace mavrel::model {

Sequence::Sequence(float maxTime, int maxMoves) : initialTime(maxTime), time(maxTime), maxMoves(maxMoves) {}

void Sequence::ResetState() {
  timeSpend = 0;
  userMoves = 0;
  bonusTime_ = 0;
  currentState = 0;
  time = initialTime;
}

float Sequence::GetTime() const { return std::max(0.0f, time + bonusTime_ - timeSpend); }

int Sequence::GetMovesLeft() const { return std::max(0, maxMoves - userMoves); }

void Sequence::LoadShuffles() { SequenceLoader::Shuffle(*this, GetDifficultyModifier()); }

LevelShufflePair& Sequence::GetCurrentLevel() {
  if (currentState < 0 || static_cast<size_t>(currentState) >= levels.size())
    throw std::out_of_range("sequence " + ToString() + " has no picture " + std::to_string(currentState));
  return levels[currentState];
}

const LevelShufflePair& Sequence::GetCurrentLevel() const { return const_cast<Sequence*>(this)->GetCurrentLevel(); }

}  // namespace mavrel::model
