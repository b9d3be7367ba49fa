#include "board/TileContainer.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "board/GridController.h"
#include "engine/Node.h"

namespace mavrel::board {

namespace {
float TileScaleFor(int gridSize) { return GridController::DEFAULT_TILE_SIZE.x * (4.0f / static_cast<float>(gridSize)); }
}  // namespace

TileContainer::TileContainer(int gridSize) : gridSize_(std::max(1, gridSize)) {
  float s = TileScaleFor(gridSize_);
  firstPosition_ = -TileGob::GetTilePositionShift(s, 0);
  lastPosition_ = static_cast<float>(gridSize_ - 1) - TileGob::GetTilePositionShift(s, gridSize_ - 1);
  spawnedTiles_.resize(static_cast<size_t>(gridSize_));
  for (Line& line : spawnedTiles_) {
    line.reserve(static_cast<size_t>(LineCapacity()));
    line.resize(static_cast<size_t>(gridSize_));
  }
}

TileContainer::Line& TileContainer::Get(int key) {
  if (key < 0) throw std::out_of_range("No tile line " + std::to_string(key));
  while (static_cast<int>(spawnedTiles_.size()) <= key) {
    Line line;
    line.reserve(static_cast<size_t>(LineCapacity()));
    line.resize(static_cast<size_t>(gridSize_));
    spawnedTiles_.push_back(std::move(line));
  }
  return spawnedTiles_[static_cast<size_t>(key)];
}

const TileContainer::Line& TileContainer::Get(int key) const {
  if (key < 0 || key >= KeyCount()) throw std::out_of_range("No tile line " + std::to_string(key));
  return spawnedTiles_[static_cast<size_t>(key)];
}

void TileContainer::Add(const TileGob& tileGob, int key, int index) {
  Line& line = Get(key);
  if (index < 0) throw std::out_of_range("No tile slot " + std::to_string(index));
  if (static_cast<size_t>(index) >= line.size()) line.resize(static_cast<size_t>(index) + 1);
  line[static_cast<size_t>(index)] = tileGob;
}

std::unique_ptr<TileContainer> TileContainer::Clone() const {
  std::unique_ptr<TileContainer> copy = Empty();
  copy->CopyFrom(*this);
  return copy;
}

void TileContainer::CopyFrom(const TileContainer& other) {
  for (int key = 0; key < other.KeyCount(); ++key) {
    const Line& from = other.spawnedTiles_[static_cast<size_t>(key)];
    Get(key).assign(from.begin(), from.end());
  }
}

void TileContainer::Move(int key, float delta) {
  Line& line = Get(key);
  // A whole turn of the line shows the same picture, so only the rest of the movement moves tiles.
  const float period = GetSizeOffset() * static_cast<float>(gridSize_);
  if (std::abs(delta) >= period) delta = std::fmod(delta, period);
  const engine::Vec3 change = ToPosition(delta);
  for (TileGob& tile : line)
    if (tile.transform) tile.transform->localPosition = tile.transform->localPosition - change;
  PadGrid(key);
}

void TileContainer::AddFirst(int key, TileGob gob) {
  Line& line = Get(key);
  if (gob.transform && !line.empty() && line.front().transform)
    gob.transform->localPosition = line.front().transform->localPosition - ToPosition(GetSizeOffset());
  gob.Activate(true);
  line.insert(line.begin(), gob);
}

void TileContainer::AddLast(int key, TileGob gob) {
  Line& line = Get(key);
  if (gob.transform && !line.empty() && line.back().transform)
    gob.transform->localPosition = line.back().transform->localPosition + ToPosition(GetSizeOffset());
  gob.Activate(true);
  line.push_back(gob);
}

bool TileContainer::ShouldPadFirst(int key) const {
  const Line& line = Get(key);
  return !line.empty() && line.front().Valid() && Coordinate(line.front()) >= firstPosition_;
}

bool TileContainer::ShouldPadLast(int key) const {
  const Line& line = Get(key);
  return !line.empty() && line.back().Valid() && Coordinate(line.back()) <= lastPosition_;
}

bool TileContainer::ShouldReleaseFirst(int key) const {
  const Line& line = Get(key);
  return !line.empty() && line.front().Valid() && Coordinate(line.front()) < firstPosition_ - GetSizeOffset();
}

bool TileContainer::ShouldReleaseLast(int key) const {
  const Line& line = Get(key);
  return !line.empty() && line.back().Valid() && Coordinate(line.back()) > lastPosition_ + GetSizeOffset();
}

void TileContainer::PadGrid(int key) {
  Line& line = Get(key);
  const size_t n = static_cast<size_t>(gridSize_);
  const size_t capacity = static_cast<size_t>(LineCapacity());
  // The copies come from the line itself, so it must hold one whole period without gaps.
  if (line.size() < n) return;
  for (const TileGob& tile : line)
    if (!tile.Valid()) return;

  auto releaseFirst = [&] {
    while (line.size() > n && ShouldReleaseFirst(key)) {
      line.front().Release();
      line.erase(line.begin());
    }
  };
  auto releaseLast = [&] {
    while (line.size() > n && ShouldReleaseLast(key)) {
      line.back().Release();
      line.pop_back();
    }
  };

  // The tile entering before the first is the one a whole period further on: index n - 1 now.
  while (ShouldPadFirst(key) && line.size() < capacity) {
    TileGob copy = line[n - 1].Clone();
    if (!copy.Valid()) break;  // the pool is exhausted (it has said so)
    AddFirst(key, copy);
    releaseLast();
  }
  // The tile entering after the last is the one a whole period back: index size - n now.
  while (ShouldPadLast(key) && line.size() < capacity) {
    TileGob copy = line[line.size() - n].Clone();
    if (!copy.Valid()) break;
    AddLast(key, copy);
    releaseFirst();
  }
  releaseFirst();
  releaseLast();
}

engine::Vec3 TileContainer::GetTileScale() const {
  const engine::Vec2 d = GridController::DEFAULT_TILE_SIZE;
  const float f = 4.0f / static_cast<float>(gridSize_);
  return {d.x * f, d.y * f, 0};
}

engine::Vec3 TileContainer::GetTileSmallScale() const { return GetTileScale() * 0.97f; }

void TileContainer::SetScale(engine::Vec3 scale) {
  for (Line& line : spawnedTiles_)
    for (TileGob& tile : line) tile.Scale(scale);
}

void TileContainer::Activate(int index, bool activate) {
  if (index < 0 || index >= KeyCount()) return;
  for (TileGob& tile : spawnedTiles_[static_cast<size_t>(index)]) tile.Activate(activate);
}

}  // namespace mavrel::board
