// The statistics page's layout: the back button and title; a table of the five modes, each row
// with its name and record at the left and the pictures solved, the perfect solves and the time
// played in three columns; the two charts under it; and, in their place while nothing is played,
// a picture of a chart, a line that invites the first game, and a play button.
#include <string>
#include <vector>

#include "engine/ui/Ui.h"
#include "game/Counter.h"
#include "ui/kit/ScenePanel.h"
#include "ui/stats/StatisticsScene.h"
#include "ui/stats/StatsBuilders.h"

namespace mavrel::ui {

using engine::Node;
using engine::TextAlign;
using engine::Vec2;
using namespace kit;

namespace {

constexpr int MODES = 5;
constexpr float HEADER_Y = 262;
constexpr float FIRST_ROW_Y = 352;
constexpr float ROW_PITCH = 146;
constexpr Vec2 ROW_SIZE{984, 132};
// The three figure columns, from the middle of a row.
constexpr float SOLVED_X = 98, PERFECT_X = 262, TIME_X = 414;
constexpr Vec2 FIGURE_SIZE{162, 64};
constexpr Vec2 TIME_SIZE{140, 64};
constexpr Vec2 CHART_SIZE{984, 300};

// A chart's title, its panel, the chart drawn on it and the note shown while it has nothing.
StatisticsChart& AddChart(Node& parent, const char* name, float y, const char* title, Node*& note) {
  Node& n = AddNode(parent, name, {540, y});
  AddText(n, "Title", {-492 + 380, -CHART_SIZE.y / 2 - 52}, {760, 56}, title, LABEL_SIZE, true, INK, TextAlign::Left);
  AddPanel(n, "Panel", {0, 0}, CHART_SIZE, CARD, 28);
  Node& drawn = AddNode(n, "Chart", {0, 6});
  auto& chart = drawn.AddComponent<StatisticsChart>();
  chart.size = {CHART_SIZE.x - 56, CHART_SIZE.y - 72};
  chart.barColor = SKY;
  chart.zeroColor = MINT;
  chart.meanColor = AMBER;
  chart.lineColor = INK_MUTED.WithAlpha(0.35f);
  chart.labelColor = INK_MUTED;
  Node& empty = AddNode(n, "Note");
  AddText(empty, "Caption", {0, 0}, {700, 60}, "NO SOLVES YET", LABEL_SIZE, true, INK_MUTED);
  note = &empty;
  return chart;
}

}  // namespace

engine::Node& BuildStatisticsScene(engine::Node& parent) {
  auto& scene = AddScenePanel<StatisticsScene>(parent, "StatisticsScene");
  Node& root = scene.node();
  auto& shade = AddImage(root, "Shade", {540, 960}, {1080, 1920}, nullptr, Color::Hex(0x0b0d26, 0.9f));
  shade.raycastTarget = true;

  AddRoundButton(root, "BackButton", {112, 124}, "back", [] { StatisticsScene::UI_Statistics_BackButtonClick(); });
  AddText(root, "Title", {540, 120}, {620, 90}, "STATISTICS", TITLE_SIZE, true, INK);

  // The table and the charts.
  Node& filled = AddNode(root, "Figures");
  scene.filled = &filled;
  Node& header = AddNode(filled, "Header", {540, HEADER_Y});
  std::vector<engine::UiFittedText*> captions;
  captions.push_back(&AddText(header, "Solved", {SOLVED_X, 0}, FIGURE_SIZE, "SOLVED", SMALL_SIZE, true, INK_MUTED));
  captions.push_back(&AddText(header, "Perfect", {PERFECT_X, 0}, FIGURE_SIZE, "PERFECT", SMALL_SIZE, true, INK_MUTED));
  captions.push_back(&AddText(header, "Time", {TIME_X, 0}, TIME_SIZE, "TIME", SMALL_SIZE, true, INK_MUTED));
  FitTogether(captions);
  std::vector<engine::UiFittedText*> titles, records, figures;
  for (int i = 0; i < MODES; ++i) {
    Node& row = AddNode(filled, "Row" + std::to_string(i + 1), {540, FIRST_ROW_Y + ROW_PITCH * static_cast<float>(i)});
    AddPanel(row, "Background", {0, 0}, ROW_SIZE, CARD, 28);
    StatisticsScene::Row r;
    r.node = &row;
    auto& title = AddValueText(row, "Title", {-238, -24}, {468, 54}, "", 40, true, INK, TextAlign::Left);
    auto& record = AddValueText(row, "Record", {-238, 30}, {468, 44}, "", SMALL_SIZE, true, AMBER, TextAlign::Left);
    auto& solved = AddValueText(row, "Solved", {SOLVED_X, 0}, FIGURE_SIZE, "", LABEL_SIZE, true, INK);
    auto& perfect = AddValueText(row, "Perfect", {PERFECT_X, 0}, FIGURE_SIZE, "", LABEL_SIZE, true, MINT);
    auto& time = AddValueText(row, "Time", {TIME_X, 0}, TIME_SIZE, "", LABEL_SIZE, true, INK);
    r.title = &title;
    r.record = &record;
    r.solved = &solved;
    r.perfect = &perfect;
    r.time = &time;
    titles.push_back(&title);
    records.push_back(&record);
    for (auto* figure : {&solved, &perfect, &time}) figures.push_back(figure);
    scene.rows.push_back(r);
  }
  // The modes' names are drawn at one size, their records likewise, and every figure.
  FitTogether(titles);
  FitTogether(records);
  FitTogether(figures);

  const float chartsTop = FIRST_ROW_Y + ROW_PITCH * MODES;
  StatisticsChart& times = AddChart(filled, "TimesChart", chartsTop + 190, "LAST 50 SOLVE TIMES", scene.timesNote);
  times.label = [](float seconds) { return game::StopwatchCounter::Text(seconds); };
  times.scaleStep = 30;
  times.minimumTop = 60;
  StatisticsChart& moves = AddChart(filled, "MovesChart", chartsTop + 190 + 410, "LAST 50 MOVES OVER BEST", scene.movesNote);
  moves.minimumTop = 4;
  moves.scaleStep = 2;
  scene.timesChart = &times;
  scene.movesChart = &moves;
  FitTogether({times.node().Parent()->Find("Title")->GetComponent<engine::UiFittedText>(),
               moves.node().Parent()->Find("Title")->GetComponent<engine::UiFittedText>()});

  // Nothing played yet: the invitation.
  Node& empty = AddNode(root, "Empty");
  scene.empty = &empty;
  AddImage(empty, "Disc", {540, 640}, {260, 260}, Art("Buttons/round_amber"));
  AddImage(empty, "Icon", {540, 634}, {150, 150}, Art("Icons/chart"), INK_DARK);
  AddText(empty, "Heading", {540, 860}, {900, 90}, "NO GAMES YET", TITLE_SIZE, true, INK);
  AddWrappedText(empty, "Invitation", {540, 1010}, {860, 160}, "SOLVE YOUR FIRST PICTURE AND YOUR FIGURES SHOW UP HERE",
                 LABEL_SIZE, false, INK_MUTED);
  AddWideButton(empty, "PlayButton", 1220, "pill_amber", "play", "START PLAYING", [] { StatisticsScene::UI_Statistics_PlayButtonClick(); });
  empty.SetActive(false);
  return root;
}

}  // namespace mavrel::ui
