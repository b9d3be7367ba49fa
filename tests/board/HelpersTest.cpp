// The board's helpers: the faint hint tiles of the target, the hold-to-see correct-order button,
// the thumbnail of the current picture, the loot-box indicators and the time-bonus pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "board/CorrectThumbnailController.h"
#include "board/HintTilePoolBehaviour.h"
#include "board/HintTileSetup.h"
#include "board/ShowCorrectOrderButton.h"
#include "board/StaticBoxController.h"
#include "board/TimeBonusPoolBehaviour.h"
#include "engine/SpriteRenderer.h"
#include "model/LevelLoader.h"
#include "progress/LootReceivedFromMode.h"
#include "tests/support/game/StubGameMode.h"

using namespace mavrel;
using boardtest::BoardScene;

namespace {

constexpr const char* TARGET = "0,0,0,0,0,4,3,0,0,1,2,0,0,0,0,0";
constexpr const char* SHUFFLE = "0,0,0,0,4,3,0,0,0,1,2,0,0,0,0,0";  // row 1 one place off

// The hints shown now, by their board place.
std::vector<board::HintTileSetup*> ShownHints(BoardScene& s) {
  std::vector<board::HintTileSetup*> shown;
  for (engine::Node* n : s.board.hintTilePool->Nodes())
    if (n->ActiveInHierarchy()) shown.push_back(n->GetComponent<board::HintTileSetup>());
  return shown;
}

TEST_F(BoardScene, HintTilesShowTheTargetUnderTheBoardUntilItIsSolved) {
  EXPECT_EQ(board.hintTilePool->Size(), board::HintTilePoolBehaviour::INITIAL_AMOUNT);
  EXPECT_EQ(board.hintTilePool->GetUsedCount(), 0);
  StartPicture(TARGET, SHUFFLE, false);
  std::vector<board::HintTileSetup*> hints = ShownHints(*this);
  ASSERT_EQ(hints.size(), 16u) << "one per tile of the target, from the start of the picture";
  int blank = 0;
  for (board::HintTileSetup* hint : hints) {
    ASSERT_TRUE(hint->gridTile);
    const model::GridTile& t = *hint->gridTile;
    EXPECT_EQ(hint->TypeNumber(), t.typeNumber);
    EXPECT_EQ(hint->node().transform().localPosition, (engine::Vec3{static_cast<float>(t.column), static_cast<float>(t.row), 0}))
        << "at its target place, as a tile at full scale stands";
    EXPECT_EQ(hint->node().transform().localScale, (engine::Vec3{1, 1, 0}));
    auto* background = hint->node().Find("Background")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(background->color, board::HintTilePoolBehaviour::DEFAULT_COLOR) << "no background shows";
    if (t.typeNumber <= 0) {
      ++blank;
      EXPECT_FALSE(hint->patternRenderer->Enabled());
    } else {
      EXPECT_TRUE(hint->patternRenderer->Enabled());
      EXPECT_EQ(hint->patternRenderer->sprite->name, "pattern-" + std::to_string(t.typeNumber));
    }
  }
  EXPECT_EQ(blank, 12);

  // A new picture replaces them; the solved one takes them away.
  StartPicture(TARGET, SHUFFLE);
  EXPECT_EQ(board.hintTilePool->GetUsedCount(), 16);
  board.gridControllerBehaviour->displayHintTile = true;
  ASSERT_TRUE(game::Globals::touchEnabled);
  board.gridControllerBehaviour->CommitMove({false, 1, 1});  // the solving move: the final order follows
  ASSERT_TRUE(Grid().IsInCorrectOrder());
  EXPECT_EQ(board.hintTilePool->GetUsedCount(), 0);

  board.gridControllerBehaviour->displayHintTile = false;
  StartPicture(TARGET, SHUFFLE);
  EXPECT_EQ(board.hintTilePool->GetUsedCount(), 0) << "a board may go without hints";
}

// Hears what the correct-order button tells the game.
class WatchingMode : public testsupport::StubGameMode {
 public:
  WatchingMode() : StubGameMode(game::GameModeType::TWENTYMOVE, std::make_shared<model::Sequence>(100.0f, 50)) {
    startAnnounces = false;
  }
  void CorrectImageShown(bool shown) override { told.push_back(shown); }
  std::vector<bool> told;
};

struct CorrectOrderButton : BoardScene {
  board::ShowCorrectOrderButton* button = nullptr;
  std::shared_ptr<WatchingMode> mode = std::make_shared<WatchingMode>();
  void SetUp() override {
    BoardScene::SetUp();
    button = &scene.Root().AddChild("CorrectOrderButton").AddComponent<board::ShowCorrectOrderButton>();
    controller->StartMode(mode);
    StartPicture(TARGET, SHUFFLE);
  }
  float TileScale() { return Grid().rows()->Get(0).front().transform->localScale.x; }
  // Frames until the tiles stop changing scale (at most a second); the frames it took.
  int Settle() {
    float last = TileScale();
    for (int frame = 1; frame <= 60; ++frame) {
      Step();
      if (TileScale() == last && button->sequence()->State() == util::RunState::STOPPED) return frame;
      last = TileScale();
    }
    return -1;
  }
};

TEST_F(CorrectOrderButton, HoldingShowsTheSolvedPictureAndReleasingThePlayersBoard) {
  ASSERT_FLOAT_EQ(TileScale(), 0.97f) << "at rest the tiles have their small scale";
  const std::string players = boardtest::Text(Grid().shuffledGrid());
  button->OnPointerDown();
  // 0.97 x 0.08 = 0.0776 s of shrinking, 0.1 s before the picture changes, 0.08 s of growing.
  Step(3);
  EXPECT_LT(TileScale(), 0.97f);
  EXPECT_GT(TileScale(), 0.0f);
  EXPECT_GT(Settle(), 0);
  EXPECT_FLOAT_EQ(TileScale(), 1.0f) << "the solved picture without gaps";
  for (int c = 0; c < 4; ++c)
    EXPECT_EQ(Grid().rows()->Get(1)[static_cast<size_t>(c)].imageKey, (std::vector<int>{0, 4, 3, 0})[static_cast<size_t>(c)]);
  EXPECT_EQ(mode->told, (std::vector<bool>{true}));

  engine::LogCapture log;
  button->OnPointerUp();
  EXPECT_GT(Settle(), 0);
  EXPECT_FLOAT_EQ(TileScale(), 0.97f);
  for (int c = 0; c < 4; ++c)
    EXPECT_EQ(Grid().rows()->Get(1)[static_cast<size_t>(c)].imageKey, (std::vector<int>{4, 3, 0, 0})[static_cast<size_t>(c)]);
  EXPECT_EQ(boardtest::Text(Grid().shuffledGrid()), players) << "the board the player left is untouched";
  EXPECT_EQ(mode->told, (std::vector<bool>{true, false}));
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning, board::ShowCorrectOrderButton::HIDDEN_WARNING));
}

TEST_F(CorrectOrderButton, AReleaseDuringThePressSequenceStartsOverFromTheTilesScale) {
  button->OnPointerDown();
  Step(3);
  const float midway = TileScale();
  ASSERT_LT(midway, 0.97f);
  button->OnPointerUp();
  Step();
  EXPECT_LE(TileScale(), midway) << "the release shrinks on from where the press had got";
  EXPECT_GT(Settle(), 0);
  EXPECT_FLOAT_EQ(TileScale(), 0.97f);
  EXPECT_EQ(Grid().rows()->Get(1)[0].imageKey, 4) << "the player's board";
  EXPECT_EQ(mode->told, (std::vector<bool>{false})) << "the solved picture was never shown";
}

TEST_F(CorrectOrderButton, TheButtonsPressAndReleaseDriveIt) {
  engine::Button& ui = button->node().AddComponent<engine::Button>();
  button->Attach(ui);
  ui.onPointerDown();
  Settle();
  ui.onPointerUp();
  Settle();
  EXPECT_EQ(mode->told, (std::vector<bool>{true, false}));
}

TEST_F(BoardScene, TheThumbnailFollowsThePicture) {
  auto& thumbnail = board.root->AddChild("Thumbnail").AddComponent<board::CorrectThumbnailController>();
  auto& image = thumbnail.node().AddComponent<engine::UiImage>();
  thumbnail.thumbnail = &image;
  auto fallback = std::make_shared<engine::Sprite>();
  fallback->name = "placeholder";
  model::LevelLoader::SetDefaultThumbnail(fallback);
  auto own = std::make_shared<engine::Sprite>();
  own->name = "level-1";
  model::LevelLoader::LoadLevelThumbnails({own});
  Step();
  StartPicture(TARGET, SHUFFLE, false);
  ASSERT_TRUE(image.sprite);
  EXPECT_EQ(image.sprite->name, "level-1");
  model::LevelShufflePair other(model::LevelNumber(2, 1), boardtest::Level(2, TARGET), boardtest::Level(2, SHUFFLE));
  controller->Broadcast<game::StartNextLevelMessage>(other);
  EXPECT_EQ(image.sprite->name, "placeholder") << "a picture without a thumbnail shows the default one";
}

// The loot display of a challenge, with the three box indicators of the game screen.
struct LootDisplay : ::testing::Test {
  engine::Scene scene;
  progress::LootReceivedFromMode* loot = nullptr;
  board::StaticBoxController* boxes[3] = {};
  LootDisplay() {
    engine::Node& root = scene.Root().AddChild("LootReceived");
    loot = &root.AddComponent<progress::LootReceivedFromMode>();
    const progress::LootBoxType types[3] = {progress::LootBoxType::CHEAP, progress::LootBoxType::NORMAL,
                                            progress::LootBoxType::EXPENSIVE};
    for (int i = 0; i < 3; ++i) {
      engine::Node& n = root.AddChild("Box" + std::to_string(i));
      auto& box = n.AddComponent<board::StaticBoxController>();
      box.type = types[i];
      box.fullBoxImage = &n.AddChild("Full");
      box.top = &n.AddChild("Lid").AddComponent<engine::UiImage>();
      box.bottom = &n.AddChild("Bottom").AddComponent<engine::UiImage>();
      box.amountText = &n.AddChild("Amount").AddComponent<engine::UiText>();
      boxes[i] = &box;
      loot->boxes.push_back(&box);
    }
    scene.Frame(1.0 / 60);
  }
  // "hidden", "faint" or the count shown.
  std::string Shows(int i) const {
    const board::StaticBoxController& b = *boxes[i];
    if (!b.node().ActiveSelf()) return "hidden";
    if (b.fullBoxImage->ActiveSelf()) return b.top->node().ActiveSelf() ? "both" : "faint";
    return b.amountText->text;
  }
};

TEST_F(LootDisplay, BoxesEarnedShowOpenWithTheirCountAndTheOthersFaint) {
  EXPECT_FALSE(loot->node().ActiveSelf()) << "hidden until a challenge enables it";
  loot->Enable(true);
  loot->SetAvailableBoxes(true, true, false);
  loot->Display({progress::LootBoxType::CHEAP, progress::LootBoxType::CHEAP});
  EXPECT_EQ((std::vector<std::string>{Shows(0), Shows(1), Shows(2)}), (std::vector<std::string>{"2", "faint", "hidden"}));
  loot->Display({});
  EXPECT_EQ((std::vector<std::string>{Shows(0), Shows(1), Shows(2)}), (std::vector<std::string>{"faint", "faint", "hidden"}));

  boxes[2]->Clear();
  boxes[2]->AddBox(1);
  boxes[2]->AddBox(1);
  EXPECT_EQ(Shows(2), "2");
  boxes[2]->Clear();
  EXPECT_EQ(boxes[2]->amount, 0);
  EXPECT_EQ(Shows(2), "hidden");
}

TEST(TimeBonusPool, HoldsThirtyImagesMadeOnce) {
  engine::Scene scene;
  engine::Node& root = scene.Root().AddChild("TimeBonuses");
  auto& pool = root.AddComponent<board::TimeBonusPoolBehaviour>();
  engine::Node& templates = scene.Root().AddChild("Templates");
  auto prefab = std::make_shared<engine::Prefab>();
  prefab->name = "Bonus";
  prefab->build = [](engine::Node& n) { n.AddComponent<engine::UiImage>(); };
  pool.tile = engine::Instantiate(prefab, templates).GetComponent<engine::UiImage>();
  scene.Frame(1.0 / 60);
  ASSERT_EQ(pool.Size(), board::TimeBonusPoolBehaviour::INITIAL_AMOUNT);
  std::vector<engine::UiImage*> taken;
  for (int i = 0; i < 30; ++i) taken.push_back(pool.Get());
  EXPECT_EQ(std::count(taken.begin(), taken.end(), nullptr), 0);
  EXPECT_TRUE(taken.front()->node().ActiveSelf());
  engine::LogCapture log;
  EXPECT_EQ(pool.Get(), nullptr) << "an exhausted pool yields nothing";
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "NO FREE OBJECTS"));
  pool.ReleaseAll();
  EXPECT_FALSE(taken.front()->node().ActiveSelf());
  EXPECT_EQ(pool.Get(), taken.front());
  EXPECT_EQ(pool.Size(), 30) << "never resized";
}

}  // namespace
