#include "tools/levels/Curve.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/NormalGameMode.h"
#include "model/LevelLoader.h"
#include "model/Sequence.h"
#include "model/SequenceLoader.h"
#include "tools/levels/Canvas.h"

namespace mavrel::tools {

namespace {

// The tutorial is sequence 1: it plays arrangements of its own, without a clock.
constexpr int TUTORIAL_SEQUENCE = 1;

// The difficulty the game plays for `difficulty` of `picture`: that one when it has shuffles, else the
// nearest easier one that has (as the game falls back); 0 when none has.
int PlayedDifficulty(int picture, int difficulty) {
  for (int d = difficulty; d >= 1; --d) {
    if (model::LevelLoader::shuffles().count({picture, d})) return d;
  }
  return 0;
}

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

std::vector<SequenceLoad> SequenceLoads() {
  std::vector<SequenceLoad> loads;
  for (const auto& [number, sequence] : model::SequenceLoader::sequences()) {
    if (number == TUTORIAL_SEQUENCE || !sequence) continue;
    model::Sequence hard(sequence->initialTime, sequence->maxMoves);
    hard.SetIsHard(true);
    SequenceLoad load;
    load.number = number;
    for (const model::LevelShufflePair& pair : sequence->levels) {
      const int picture = pair.levelNumber.level;
      load.pictures.push_back(picture);
      load.moves.push_back(PlayedDifficulty(picture, pair.levelNumber.difficulty));
      load.hardMoves.push_back(PlayedDifficulty(picture, pair.levelNumber.difficulty + hard.GetDifficultyModifier()));
      load.totalMoves += load.moves.back();
      load.totalHardMoves += load.hardMoves.back();
    }
    const std::size_t solvedBeforeTheLast = sequence->levels.empty() ? 0 : sequence->levels.size() - 1;
    load.clock = sequence->initialTime + game::NormalGameMode::PICTURE_SOLVED_BONUS_SECONDS * solvedBeforeTheLast;
    loads.push_back(std::move(load));
  }
  return loads;
}

void CheckCurve(const std::string& dir, std::vector<Problem>& problems) {
  const std::vector<SequenceLoad> loads = SequenceLoads();
  for (std::size_t i = 1; i < loads.size(); ++i) {
    const SequenceLoad& before = loads[i - 1];
    const SequenceLoad& now = loads[i];
    if (now.Load() >= before.Load() * (1 - EASIER_MARGIN)) continue;
    problems.push_back({ResourceFile(dir, model::SequenceLoader::ResourceName(now.number)), 0,
                        "is easier than sequence " + std::to_string(before.number) + ": " +
                            Format("%.2f", now.Load()) + " moves a second (" + std::to_string(now.totalMoves) +
                            " in " + Format("%.0f", now.clock) + " s) after " + Format("%.2f", before.Load()) +
                            ", more than " + Format("%.0f", EASIER_MARGIN * 100) + "% less"});
  }
}

bool WriteCurvePlot(const std::vector<SequenceLoad>& loads, const std::string& path, std::string& error) {
  constexpr int WIDTH = 1600, HEIGHT = 900;
  constexpr float LEFT = 110, RIGHT = 110, TOP = 160, BOTTOM = 110;
  std::unique_ptr<engine::Renderer> canvas = MakeCanvas(WIDTH, HEIGHT, error);
  if (!canvas) return false;
  using engine::Color;
  const Color ink = Color::Hex(0xFFF2DE), faint = Color::Hex(0xFFF2DE, 0.14f), muted = Color::Hex(0xFFF2DE, 0.7f);
  const Color easy = Color::Hex(0x4FD6A0), middle = Color::Hex(0xFFC04A), hardest = Color::Hex(0xFF7A66);
  const Color hard = Color::Hex(0x5CC3F2), clock = Color::Hex(0xAA8CF6), curve = Color::Hex(0xFFF2DE);
  canvas->Clear(Color::Hex(0x1B1538));
  canvas->FillVerticalGradient({0, 0, WIDTH, HEIGHT}, Color::Hex(0x2A1F5C), Color::Hex(0x14666E));

  const float plotW = WIDTH - LEFT - RIGHT, plotH = HEIGHT - TOP - BOTTOM;
  int most = 10;
  for (const SequenceLoad& l : loads) most = std::max({most, l.totalHardMoves, static_cast<int>(std::ceil(l.clock))});
  const int top = (most + 9) / 10 * 10;
  double mostLoad = 0.5;
  for (const SequenceLoad& l : loads) mostLoad = std::max(mostLoad, l.Load());
  const double topLoad = std::ceil(mostLoad * 5) / 5;
  auto yOf = [&](double value) { return TOP + plotH - static_cast<float>(value / top) * plotH; };
  auto yOfLoad = [&](double value) { return TOP + plotH - static_cast<float>(value / topLoad) * plotH; };

  const engine::TextStyle title{34, true}, label{20, false}, small{17, false};
  canvas->DrawText("SEQUENCES: FEWEST MOVES OF EACH PICTURE AND THE CLOCK", title, {LEFT, 24, plotW, 46},
                   engine::TextAlign::Left, ink);
  const struct {
    Color color;
    const char* text;
  } legend[] = {{easy, "picture of 1-3 moves"}, {middle, "4-6 moves"}, {hardest, "7-9 moves"},
                {hard, "hard mode's moves"}, {clock, "clock, seconds"}, {curve, "moves a second (right)"}};
  float lx = LEFT;
  for (const auto& item : legend) {
    canvas->FillRoundedRect({lx, 84, 18, 18}, 5, item.color);
    const float w = canvas->MeasureText(item.text, small).x;
    canvas->DrawText(item.text, small, {lx + 26, 80, w + 4, 26}, engine::TextAlign::Left, muted);
    lx += 26 + w + 34;
  }

  for (int v = 0; v <= top; v += 5) {
    const float y = yOf(v);
    canvas->FillRect({LEFT, y, plotW, 1}, faint);
    canvas->DrawText(std::to_string(v), label, {LEFT - 70, y - 14, 56, 28}, engine::TextAlign::Right, muted);
  }
  for (double v = 0; v <= topLoad + 1e-9; v += 0.2) {
    canvas->DrawText(Format("%.1f", v), label, {LEFT + plotW + 14, yOfLoad(v) - 14, 70, 28}, engine::TextAlign::Left,
                     muted);
  }
  canvas->DrawText("moves, seconds", small, {LEFT - 90, TOP - 42, 240, 24}, engine::TextAlign::Left, muted);
  canvas->DrawText("moves a second", small, {LEFT + plotW - 160, TOP - 42, 240, 24}, engine::TextAlign::Right, muted);

  const float slot = loads.empty() ? plotW : plotW / static_cast<float>(loads.size());
  const float barW = std::max(4.0f, slot * 0.62f);
  std::vector<engine::Vec2> points;
  for (std::size_t i = 0; i < loads.size(); ++i) {
    const SequenceLoad& l = loads[i];
    const float cx = LEFT + slot * (static_cast<float>(i) + 0.5f);
    float bottom = yOf(0);
    for (int m : l.moves) {
      const float h = yOf(0) - yOf(m);
      const Color c = m <= 3 ? easy : m <= 6 ? middle : hardest;
      canvas->FillRect({cx - barW / 2, bottom - h + 1, barW, std::max(1.0f, h - 2)}, c);
      bottom -= h;
    }
    canvas->FillRoundedRect({cx - barW / 2, yOf(l.totalHardMoves) - 3, barW, 6}, 3, hard);
    canvas->FillRoundedRect({cx - 7, yOf(l.clock) - 7, 14, 14}, 7, clock);
    canvas->DrawText(std::to_string(l.number), small, {cx - slot / 2, TOP + plotH + 10, slot, 24},
                     engine::TextAlign::Center, muted);
    points.push_back({cx, yOfLoad(l.Load())});
  }
  // The load, drawn as a line of dots between the sequences' points.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const engine::Vec2 a = points[i], b = points[i + 1];
    const int steps = std::max(1, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 3));
    for (int k = 0; k <= steps; ++k) {
      const float t = static_cast<float>(k) / steps;
      canvas->FillRoundedRect({a.x + (b.x - a.x) * t - 2, a.y + (b.y - a.y) * t - 2, 4, 4}, 2, curve);
    }
  }
  for (const engine::Vec2& p : points) canvas->FillRoundedRect({p.x - 6, p.y - 6, 12, 12}, 6, curve);
  canvas->DrawText("sequence", label, {LEFT, TOP + plotH + 44, plotW, 30}, engine::TextAlign::Center, muted);
  canvas->Present();
  if (!canvas->SaveScreenshot(path)) {
    error = "could not write " + path;
    return false;
  }
  return true;
}

}  // namespace mavrel::tools
