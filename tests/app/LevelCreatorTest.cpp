// The level creator: its card and the bus messages that fill it, the counts typed in its slots and
// the solver's fewest moves beside them, the picture list, the sequence line it composes, and a
// replay through the real input path that picks, types, scrolls and exports a line the level tool
// accepts.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/LevelCreatorScene.h"
#include "app/Options.h"
#include "core/LevelCreatorMessages.h"
#include "core/MessageBus.h"
#include "devtools/CreateLevelCardController.h"
#include "devtools/ImageButton.h"
#include "devtools/ImageButtonScrollArea.h"
#include "devtools/LevelCardExportController.h"
#include "devtools/LevelCreateImageButtonController.h"
#include "devtools/LevelCreatorStatus.h"
#include "devtools/SequenceLine.h"
#include "devtools/ShuffleDifficulties.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/platform/headless/Replay.h"
#include "model/LevelLoader.h"
#include "model/SequenceLoader.h"
#include "ui/kit/UiKit.h"

using namespace mavrel;
namespace fs = std::filesystem;

namespace {

using devtools::CreateLevelCardController;
using devtools::ImageButton;
using devtools::ImageButtonScrollArea;
using engine::TextEdit;

const char* TUTORIAL = "0,0,0,0,0,4,3,0,0,1,2,0,0,0,0,0";
const char* ONE_MOVE_A = "0,0,0,0,0,4,3,0,0,0,1,2,0,0,0,0";
const char* ONE_MOVE_B = "0,0,0,0,4,3,0,0,0,1,2,0,0,0,0,0";
const char* TWO_MOVES = "0,0,0,0,0,4,3,0,2,0,0,0,0,0,0,1";
const char* THREE_MOVES = "0,0,0,0,0,4,3,0,0,1,0,2,0,0,0,0";

fs::path Scratch(const char* what) {
  static int counter = 0;
  fs::path p = fs::temp_directory_path() /
               ("mavrel-creator-" + std::string(what) + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct ProgramRun {
  int exitCode = -1;
  std::string output;
};

ProgramRun RunProgram(const std::string& program, const std::string& arguments) {
  ProgramRun run;
  const std::string command =
      (fs::read_symlink("/proc/self/exe").parent_path() / program).string() + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  std::size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The creator scene (on the shipped assets unless told), its exports going to a scratch folder.
struct CreatorScene {
  fs::path scratch = Scratch("scene");
  std::unique_ptr<engine::Scene> scene;
  CreateLevelCardController* card = nullptr;
  ImageButtonScrollArea* list = nullptr;
  devtools::LevelCreatorStatus* status = nullptr;

  explicit CreatorScene(const std::string& assets = std::string(MAVREL_SOURCE_DIR) + "/assets") {
    engine::Resources::SetRoot(assets);
    scene = std::make_unique<engine::Scene>();
    built = app::BuildLevelCreatorScene(*scene, nullptr, scratch / "levels");
    if (!built) return;
    Frame();
    card = scene->Root().GetComponentInChildren<CreateLevelCardController>();
    list = scene->Root().GetComponentInChildren<ImageButtonScrollArea>();
    status = scene->Root().GetComponentInChildren<devtools::LevelCreatorStatus>();
  }
  ~CreatorScene() {
    scene->Quit();
    scene.reset();
    fs::remove_all(scratch);
  }
  void Frame() {
    scene->Frame(1.0 / 60);
    scene->input().BeginFrame();
  }
  ImageButton& RowOf(int picture) {
    for (auto* b : list->buttons) {
      auto* button = static_cast<ImageButton*>(b);
      if (button->attachedImageData.Picture() == picture) return *button;
    }
    throw std::runtime_error("no row for picture " + std::to_string(picture));
  }
  // Types into slot k's field as the keyboard would: the field takes the keyboard, all of its text
  // selected, and the edits arrive in one frame.
  void TypeInto(int k, std::vector<TextEdit> edits) {
    card->textFields[k]->TakeKeyboard();
    card->textFields[k]->SelectAll();
    scene->input().textEdits = std::move(edits);
    Frame();
  }
  std::vector<int> Pictures() const {
    std::vector<int> out;
    for (const auto& d : card->imageDatas) out.push_back(d.Picture());
    return out;
  }
  std::string Difficulty(int k) {
    card->Difficulties().WaitIdle();
    Frame();
    return card->DifficultyText(k);
  }
  bool built = false;
};

struct Creator : ::testing::Test, CreatorScene {};

TextEdit Typed(std::string text) { return {TextEdit::Kind::Type, false, std::move(text)}; }

}  // namespace

TEST_F(Creator, SixPicturesFillTheSixSlotsEachWithACountOfOneAndASeventhIsIgnored) {
  ASSERT_TRUE(built);
  for (int picture = 1; picture <= 7; ++picture) RowOf(picture).Click();
  EXPECT_EQ(Pictures(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(card->shuffles, (std::vector<int32_t>(6, 1)));
  for (int k = 0; k < 6; ++k) {
    EXPECT_TRUE(card->pictures[k]->node().ActiveInHierarchy()) << k;
    EXPECT_EQ(card->pictures[k]->sprite, model::LevelLoader::GetLevelThumbnail(k + 1)) << k;
    EXPECT_TRUE(card->textFields[k]->node().ActiveInHierarchy()) << k;
    EXPECT_EQ(card->textFields[k]->Text(), "1") << k;
  }
  EXPECT_EQ(Difficulty(5), "FEWEST MOVES 1");
}

TEST_F(Creator, RemovingASlotMovesTheLaterPicturesUpWithTheirCounts) {
  ASSERT_TRUE(built);
  for (int picture : {11, 12, 13, 14}) game::MessageBus::Broadcast<game::AddImageToLevelMessage>(RowOf(picture).attachedImageData);
  for (int k = 0; k < 4; ++k) TypeInto(k, {Typed(std::to_string(k + 2))});
  ASSERT_EQ(card->shuffles, (std::vector<int32_t>{2, 3, 4, 5}));
  // Slot 2's remove button, pressed through the real input path.
  engine::Node& remove = *card->containers[1]->Find(CreateLevelCardController::REMOVE_BUTTON);
  const engine::Vec2 at = remove.GetComponent<engine::Button>()->CanvasRect().Center();
  scene->input().mouse.position = at;
  scene->input().mouse.held[0] = scene->input().mouse.pressed[0] = true;
  Frame();
  scene->input().mouse.held[0] = false;
  scene->input().mouse.released[0] = true;
  Frame();
  EXPECT_EQ(Pictures(), (std::vector<int>{11, 13, 14}));
  EXPECT_EQ(card->shuffles, (std::vector<int32_t>{2, 4, 5}));
  EXPECT_EQ(card->textFields[1]->Text(), "4");
  EXPECT_EQ(card->textFields[2]->Text(), "5");
  EXPECT_EQ(card->pictures[1]->sprite, model::LevelLoader::GetLevelThumbnail(13));
  EXPECT_FALSE(card->pictures[3]->node().ActiveInHierarchy()) << "slot 4 is empty now";
  EXPECT_FALSE(card->textFields[3]->node().ActiveInHierarchy());
  // The remove button of an empty slot, and slots that do not exist, change nothing.
  card->containers[4]->Find(CreateLevelCardController::REMOVE_BUTTON)->GetComponent<engine::Button>()->Click();
  for (int index : {3, 6, -1}) card->OnRemoveImageFromLevel(index);
  EXPECT_EQ(Pictures(), (std::vector<int>{11, 13, 14}));
}

TEST_F(Creator, CountsAreReadAsTypedAndTheSolversFewestMovesShowBesideThem) {
  ASSERT_TRUE(built);
  game::MessageBus::Broadcast<game::AddImageToLevelMessage>(RowOf(3).attachedImageData);
  EXPECT_EQ(card->DifficultyText(0), "SOLVING...") << "no frame waits for the solver";
  struct Case {
    std::vector<TextEdit> typed;
    int32_t count;
    const char* field;
    const char* says;
    const char* refused;  // the status line, when the field refused the typing
  };
  const Case cases[] = {
      {{Typed("3")}, 3, "3", "FEWEST MOVES 3", ""},
      {{Typed("7")}, 7, "7", "FEWEST MOVES 7", ""},
      {{{TextEdit::Kind::Backspace, false, {}}}, 7, "", "TYPE A COUNT", ""},
      {{Typed("0")}, 7, "0", "A COUNT IS 1 OR MORE", ""},
      {{Typed("12")}, 12, "12", "SHUFFLES 1-7 ONLY", ""},
      {{Typed("2"), Typed("x")}, 2, "2", "FEWEST MOVES 2", "SLOT 1: ONLY DIGITS 0-9: \"x\" REFUSED"},
      {{Typed("123")}, 2, "2", "FEWEST MOVES 2", "SLOT 1: AT MOST 2 DIGITS: \"123\" REFUSED"},
  };
  for (const Case& c : cases) {
    TypeInto(0, c.typed);
    EXPECT_EQ(card->textFields[0]->Text(), c.field) << c.says;
    EXPECT_EQ(card->shuffles, (std::vector<int32_t>{c.count})) << c.says;
    EXPECT_EQ(Difficulty(0), c.says);
    if (*c.refused) {
      EXPECT_EQ(status->Last(), c.refused);
      EXPECT_EQ(status->LastTone(), devtools::LevelCreatorStatus::Tone::Refused);
    }
  }
  // A field left without a count returns to the picture's last count when the card is drawn again.
  TypeInto(0, {Typed("0")});
  game::MessageBus::Broadcast<game::AddImageToLevelMessage>(RowOf(4).attachedImageData);
  EXPECT_EQ(card->textFields[0]->Text(), "2");
  EXPECT_EQ(card->CountProblem(0), "");
}

// The export proposes the next sequence file free in its folder, moves on after each export there,
// and asks before replacing a file that exists: a second press replaces it, a change takes the
// question back.
TEST_F(Creator, TheExportProposesTheNextFreeFileAndAsksBeforeReplacingOne) {
  ASSERT_TRUE(built);
  auto* exporter = scene->Root().GetComponentInChildren<devtools::LevelCardExportController>();
  ASSERT_NE(exporter, nullptr);
  const fs::path levels = scratch / "levels";
  const int next = model::SequenceLoader::maxSequenceNumber() + 1;
  const auto file = [&](int n) { return levels / ("sequence-" + std::to_string(n) + ".txt"); };
  EXPECT_EQ(exporter->pathField->Text(), file(next).string());
  game::MessageBus::Broadcast<game::AddImageToLevelMessage>(RowOf(3).attachedImageData);
  exporter->UI_LevelCreator_ExportButton();
  EXPECT_EQ(status->LastTone(), devtools::LevelCreatorStatus::Tone::Done) << status->Last();
  EXPECT_EQ(Read(file(next)), "3-1|n");
  EXPECT_EQ(exporter->pathField->Text(), file(next + 1).string()) << "the next export does not go over this one";

  // Someone else's file stands at the proposed name: nothing is written over it before asking.
  Write(file(next + 1), "someone's card");
  exporter->UI_LevelCreator_ExportButton();
  EXPECT_TRUE(exporter->AskingToReplace());
  EXPECT_NE(status->Last().find(file(next + 1).string() + " EXISTS: PRESS REPLACE"), std::string::npos) << status->Last();
  EXPECT_EQ(exporter->exportCaption->text, "REPLACE");
  EXPECT_EQ(Read(file(next + 1)), "someone's card");
  // A changed card takes the question back; asked again, the second press replaces the file.
  game::MessageBus::Broadcast<game::AddImageToLevelMessage>(RowOf(4).attachedImageData);
  Frame();
  EXPECT_FALSE(exporter->AskingToReplace());
  EXPECT_EQ(exporter->exportCaption->text, "EXPORT");
  exporter->UI_LevelCreator_ExportButton();
  EXPECT_EQ(Read(file(next + 1)), "someone's card");
  exporter->UI_LevelCreator_ExportButton();
  EXPECT_EQ(status->LastTone(), devtools::LevelCreatorStatus::Tone::Done) << status->Last();
  EXPECT_EQ(Read(file(next + 1)), "3-1,4-1|n");
  EXPECT_EQ(exporter->DefaultFile(), file(next + 2).string());
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(levels)) ++files;
  EXPECT_EQ(files, 2) << "no temporary file is left behind";
}

TEST_F(Creator, TheListHasEveryPictureAsTheGameDrawsItAndNoPlaceholder) {
  ASSERT_TRUE(built);
  const auto& levels = model::LevelLoader::levels();
  ASSERT_EQ(list->buttons.size(), levels.size());
  size_t i = 0;
  for (const auto& [number, level] : levels) {
    auto* button = static_cast<ImageButton*>(list->buttons[i++]);
    EXPECT_EQ(button->attachedImageData.name, "level-" + std::to_string(number));
    auto* image = button->node().Find("Image")->GetComponent<engine::UiImage>();
    EXPECT_EQ(image->sprite, model::LevelLoader::GetLevelThumbnail(number));
    EXPECT_NE(image->sprite, model::LevelLoader::defaultThumbnail()) << number;
  }
  // The rows fill the scrolled panel from its top, one under the other, all inside it.
  auto* view = list->node().GetComponent<engine::ScrollView>();
  const engine::Rect panel = view->content->CanvasRect();
  EXPECT_FLOAT_EQ(panel.y, view->CanvasRect().y);
  EXPECT_GT(list->buttons.front()->CanvasRect().y, panel.y);
  EXPECT_LE(list->buttons.back()->CanvasRect().y + list->buttons.back()->CanvasRect().h, panel.y + panel.h);
  EXPECT_GT(view->MaxOffset(), 0);
}

TEST(LevelCreatorList, AScreenshotStandsForItsPictureAndTheOthersArePassedOver) {
  fs::path assets = Scratch("shots");
  Write(assets / "Levels" / "level-2.txt", TUTORIAL);
  Write(assets / "Levels" / "level-5.txt", TUTORIAL);
  for (const char* name : {"placeholder", "crop_all", "level-5", "level-9", "stray"})
    Write(assets / "LevelScreenShots" / (std::string(name) + ".svg"), "<svg xmlns='http://www.w3.org/2000/svg'/>");
  ASSERT_TRUE(model::LevelLoader::LoadFromFolder(assets.string()));
  engine::Resources::SetRoot(assets.string());
  engine::LogCapture log;
  auto items = ImageButtonScrollArea::LoadPictures();
  ASSERT_EQ(items.size(), 2u);
  auto* two = static_cast<devtools::ImageData*>(items[0].get());
  auto* five = static_cast<devtools::ImageData*>(items[1].get());
  EXPECT_EQ(two->name, "level-2");
  EXPECT_EQ(two->texture, model::LevelLoader::GetLevelThumbnail(2));
  EXPECT_EQ(five->name, "level-5");
  ASSERT_TRUE(five->texture);
  EXPECT_EQ(five->texture->name, "LevelScreenShots/level-5");
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Continue"), 2);
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "LevelScreenShots/level-9: no picture of the game is named so"));
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "LevelScreenShots/stray: no picture"));
  fs::remove_all(assets);
}

TEST(LevelCreatorDifficulties, EachFileGetsTheFewestAndMostMovesOfItsLines) {
  ASSERT_TRUE(model::LevelLoader::LoadLevelDefinitions({{"level-3", TUTORIAL}}));
  ASSERT_TRUE(model::LevelLoader::LoadShuffles({{"level-3-1", std::string(ONE_MOVE_A) + "\n" + ONE_MOVE_B},
                                                {"level-3-2", std::string(TWO_MOVES) + "\n" + THREE_MOVES}}));
  devtools::ShuffleDifficulties difficulties;
  difficulties.Request(3);
  difficulties.Request(3);  // asked again: one job
  difficulties.Request(99); // no such picture: nothing
  EXPECT_TRUE(difficulties.Pending(3));
  EXPECT_EQ(difficulties.Find({3, 1}), nullptr) << "results come in only through Collect";
  difficulties.WaitIdle();
  EXPECT_TRUE(difficulties.Collect());
  EXPECT_FALSE(difficulties.Collect());
  EXPECT_FALSE(difficulties.Pending(3));
  EXPECT_FALSE(difficulties.Pending(99));
  struct Case {
    model::LevelNumber number;
    int lines, fewest, most, beyond, limit;
  };
  for (const Case& c : {Case{{3, 1}, 2, 1, 1, 0, 3}, Case{{3, 2}, 2, 2, 3, 0, 4}}) {
    const auto* m = difficulties.Find(c.number);
    ASSERT_NE(m, nullptr) << c.number.ToString();
    EXPECT_EQ(m->lines, c.lines) << c.number.ToString();
    EXPECT_EQ(m->fewest, c.fewest) << c.number.ToString();
    EXPECT_EQ(m->most, c.most) << c.number.ToString();
    EXPECT_EQ(m->beyond, c.beyond) << c.number.ToString();
    EXPECT_EQ(m->limit, c.limit) << c.number.ToString();
    EXPECT_TRUE(m->error.empty());
  }
  EXPECT_EQ(difficulties.Find({3, 3}), nullptr);
}

TEST(LevelCreatorDifficulties, ShufflesThatNeedOtherThanTheirCountShowInAmber) {
  fs::path assets = Scratch("amber");
  Write(assets / "Levels" / "level-3.txt", TUTORIAL);
  Write(assets / "Shuffles" / "level-3-1.txt", ONE_MOVE_A);
  Write(assets / "Shuffles" / "level-3-2.txt", std::string(TWO_MOVES) + "\n" + THREE_MOVES);
  Write(assets / "Shuffles" / "level-3-3.txt", "0,0,0,0,0,0,0,0,0,0,0,0,4,3,2,1");  // beyond 3 + 2 moves
  {
    CreatorScene creator(assets.string());
    ASSERT_TRUE(creator.built);
    game::MessageBus::Broadcast<game::AddImageToLevelMessage>(creator.RowOf(3).attachedImageData);
    struct Case {
      const char* count;
      const char* says;
      engine::Color color;
    };
    for (const Case& c : {Case{"1", "FEWEST MOVES 1", ui::kit::MINT}, Case{"2", "FEWEST MOVES 2-3", ui::kit::AMBER},
                          Case{"3", "OVER 5 MOVES", ui::kit::AMBER}}) {
      creator.TypeInto(0, {Typed(c.count)});
      EXPECT_EQ(creator.Difficulty(0), c.says);
      engine::Color color;
      creator.card->DifficultyText(0, &color);
      EXPECT_EQ(color, c.color) << c.says;
    }
  }
  fs::remove_all(assets);
}

TEST(LevelCreatorLine, TheCardBecomesOneLineOfTheSequenceFormatOrSaysWhyNot) {
  ASSERT_TRUE(model::LevelLoader::LoadLevelDefinitions({{"level-3", TUTORIAL}, {"level-4", TUTORIAL}}));
  ASSERT_TRUE(model::LevelLoader::LoadShuffles(
      {{"level-3-1", ONE_MOVE_A}, {"level-3-2", TWO_MOVES}, {"level-4-1", ONE_MOVE_B}}));
  struct Case {
    std::vector<model::LevelNumber> card;
    bool downgrade;
    const char* line;
    const char* problem;
  };
  const Case cases[] = {
      {{{3, 2}, {4, 1}, {3, 1}}, false, "3-2,4-1,3-1|n", ""},
      {{{4, 1}}, true, "4-1|y", ""},
      {{}, false, "", "THE CARD HOLDS NO PICTURE"},
      {{{3, 1}, {3, 0}}, false, "", "PICTURE 3 NEEDS A COUNT OF 1 OR MORE"},
      {{{3, 9}}, false, "", "PICTURE 3 HAS NO SHUFFLES OF 9 (IT HAS 1-2)"},
      {{{8, 1}}, false, "", "PICTURE 8 IS NOT IN THE GAME"},
  };
  for (const Case& c : cases) {
    devtools::SequenceLine line = devtools::ComposeSequenceLine(c.card, c.downgrade);
    EXPECT_EQ(line.text, c.line);
    EXPECT_EQ(line.problem, c.problem);
  }
  // The game reads a composed line back as it was meant, the downgrade flag included.
  devtools::SequenceLine line = devtools::ComposeSequenceLine({{3, 2}, {4, 1}}, true);
  ASSERT_TRUE(model::SequenceLoader::LoadSequence("sequence-1", line.text));
  auto sequence = model::SequenceLoader::FindSequence(1);
  ASSERT_TRUE(sequence);
  EXPECT_TRUE(sequence->lootDownGrade);
  ASSERT_EQ(sequence->levels.size(), 2u);
  EXPECT_EQ(sequence->levels[1].levelNumber, model::LevelNumber(4, 1));
  EXPECT_EQ(devtools::CountsText({1, 2, 3, 5, 7, 8}), "1-3, 5, 7-8");
}

namespace {

// The creator run as the program runs it: the headless backend, a replay, the frame loop.
struct CreatorReplay : ::testing::Test {
  fs::path scratch = Scratch("replay");
  engine::Scene scene;
  engine::HeadlessBackend backend;
  std::unique_ptr<engine::Application> application;
  CreateLevelCardController* card = nullptr;
  devtools::LevelCreatorStatus* status = nullptr;
  long frame = 0;

  CreatorReplay() {
    engine::Resources::SetRoot(std::string(MAVREL_SOURCE_DIR) + "/assets");
    app::BuildLevelCreatorScene(scene, nullptr, scratch / "levels");
    application = std::make_unique<engine::Application>(backend, scene);
    Play("");
    card = scene.Root().GetComponentInChildren<CreateLevelCardController>();
    status = scene.Root().GetComponentInChildren<devtools::LevelCreatorStatus>();
  }
  ~CreatorReplay() override {
    scene.Quit();
    fs::remove_all(scratch);
  }
  // Runs the replay lines (their frames counted from the next frame on) and then a few frames more.
  void Play(const std::string& lines, int frames = 0) {
    const long start = frame + 1;
    engine::Replay replay = engine::ParseReplay("wait " + std::to_string(start - 1) + "\n" + lines, "creator.replay");
    backend.inputScript = engine::MakeReplayScript(replay);
    const long until = std::max(replay.LastFrame(), start) + frames + 2;
    while (frame < until) {
      ++frame;
      application->Step();
    }
  }
  // A tap at the centre of the named node's button or field, in window pixels.
  std::string Tap(const engine::UiElement& element) const {
    const engine::Vec2 p = element.CanvasRect().Center();
    const std::string at = std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y));
    return "+1 mouse-down " + at + "\n+2 mouse-up " + at + "\n";
  }
  engine::UiElement& Named(const char* name) {
    return *scene.Root().FindDeep(name)->GetComponent<engine::UiElement>();
  }
  engine::UiElement& FirstRow() {
    auto* list = scene.Root().GetComponentInChildren<ImageButtonScrollArea>();
    auto* view = list->node().GetComponent<engine::ScrollView>();
    // The row showing at the top of the list now.
    for (auto* b : list->buttons)
      if (b->CanvasRect().y >= view->CanvasRect().y) return *b;
    return *list->buttons.front();
  }
};

}  // namespace

TEST_F(CreatorReplay, PicksThreePicturesTypesCountsScrollsAndExportsALineTheLevelToolAccepts) {
  ASSERT_NE(card, nullptr);
  auto* list = scene.Root().GetComponentInChildren<ImageButtonScrollArea>();
  auto* view = list->node().GetComponent<engine::ScrollView>();
  const engine::Vec2 listCentre = view->CanvasRect().Center();
  const std::string over = std::to_string(static_cast<int>(listCentre.x)) + " " + std::to_string(static_cast<int>(listCentre.y));

  // Pictures 1 and 2 from the top of the list; then the wheel takes it four rows on, to picture 5.
  Play(Tap(FirstRow()));
  Play("+1 mouse-move " + over + "\n" + Tap(*list->buttons[1]) + "+1 wheel " + over + " -5\n");
  EXPECT_FLOAT_EQ(view->Offset(), 600);
  Play(Tap(FirstRow()));
  ASSERT_EQ(card->imageDatas.size(), 3u);
  EXPECT_EQ(card->imageDatas[2].Picture(), 5);

  // Counts: 3 for the first; for the second a letter and a count of 0 are refused, then 4.
  Play(Tap(*card->textFields[0]) + "+1 type 3\n");
  Play(Tap(*card->textFields[1]) + "+1 type x\n");
  EXPECT_EQ(status->Last(), "SLOT 2: ONLY DIGITS 0-9: \"x\" REFUSED");
  Play("+1 type 0\n");
  EXPECT_EQ(card->CountProblem(1), "A COUNT IS 1 OR MORE");
  EXPECT_EQ(card->DifficultyText(1), "A COUNT IS 1 OR MORE");
  Play("+1 edit backspace\n+1 type 4\n+1 edit enter\n");
  EXPECT_EQ(card->shuffles, (std::vector<int32_t>{3, 4, 1}));

  // A flick down the list glides on after the finger lets go and stops by itself.
  const float before = view->Offset();
  Play("+1 mouse-drag " + over + " " + std::to_string(static_cast<int>(listCentre.x)) + " " +
       std::to_string(static_cast<int>(listCentre.y) - 240) + " 6\n");
  const float released = view->Offset();
  EXPECT_GT(released, before);
  Play("", 180);
  EXPECT_GT(view->Offset(), released) << "it glided";
  EXPECT_EQ(view->Velocity(), 0) << "and came to rest";
  EXPECT_EQ(card->imageDatas.size(), 3u) << "scrolling picked nothing";

  // An export over a shipped sequence is refused and leaves it as it was.
  const fs::path shipped = fs::path(MAVREL_SOURCE_DIR) / "assets" / "Sequences" / "sequence-1.txt";
  const std::string shippedText = Read(shipped);
  auto& path = Named("PathField");
  auto& exportButton = Named("ExportButton");
  Play(Tap(path) + "+1 edit select-all\n+1 type " + shipped.string() + "\n+1 edit enter\n" + Tap(exportButton));
  EXPECT_EQ(status->LastTone(), devtools::LevelCreatorStatus::Tone::Refused);
  EXPECT_NE(status->Last().find("inside the game's assets folder"), std::string::npos) << status->Last();
  EXPECT_EQ(Read(shipped), shippedText);

  // Exported where the developer says.
  const fs::path out = scratch / "cards" / "three.txt";
  Play(Tap(path) + "+1 edit select-all\n+1 type " + out.string() + "\n+1 edit enter\n" + Tap(exportButton));
  EXPECT_EQ(status->LastTone(), devtools::LevelCreatorStatus::Tone::Done) << status->Last();
  ASSERT_TRUE(fs::exists(out)) << status->Last();
  const std::string line = Read(out);
  EXPECT_EQ(line, "1-3,2-4,5-1|n");

  // Placed in a copy of the assets as the sequence after the tutorial, the line passes the level tool's
  // check (the only other sequence, so that its place on the difficulty curve is not what is checked).
  const fs::path copy = scratch / "assets";
  fs::copy(fs::path(MAVREL_SOURCE_DIR) / "assets", copy, fs::copy_options::recursive);
  for (const auto& entry : fs::directory_iterator(copy / "Sequences"))
    if (entry.path().filename() != "sequence-1.txt") fs::remove(entry.path());
  Write(copy / "Sequences" / "sequence-2.txt", line);
  ProgramRun check = RunProgram("mavrel-levels", "check " + copy.string());
  EXPECT_EQ(check.exitCode, 0) << check.output;
  EXPECT_NE(check.output.find("2 sequences"), std::string::npos) << check.output;
  EXPECT_NE(check.output.find("no problems"), std::string::npos) << check.output;
}

TEST(LevelCreatorProgram, TheOptionOpensTheCreatorAndRefusesToGoWithAnotherScene) {
  fs::path scratch = Scratch("program");
  const std::string prefs = " --prefs " + (scratch / "prefs.db").string();
  ProgramRun opened = RunProgram("mavrel", "--level-creator --headless --frames 3" + prefs);
  EXPECT_EQ(opened.exitCode, 0) << opened.output;
  EXPECT_EQ(opened.output.find("[error]"), std::string::npos) << opened.output;
  for (const char* other : {"--board 1-1", "--autoplay", "--contact-sheet x.png"}) {
    ProgramRun refused = RunProgram("mavrel", std::string("--level-creator --headless ") + other + prefs);
    EXPECT_EQ(refused.exitCode, 2) << other;
    EXPECT_NE(refused.output.find("--level-creator opens its own scene"), std::string::npos) << refused.output;
  }
  ProgramRun broken = RunProgram("mavrel", "--level-creator --headless --frames 3 --data " + scratch.string() + prefs);
  EXPECT_EQ(broken.exitCode, 1) << broken.output;
  EXPECT_NE(broken.output.find("--level-creator: The level creator needs the pictures"), std::string::npos)
      << broken.output;
  fs::remove_all(scratch);
}
