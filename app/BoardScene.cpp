#include "app/BoardScene.h"

#include "app/SceneLook.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "audio/SoundManager.h"
#include "board/BoardBuilder.h"
#include "board/TileAreaController.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/GameController.h"
#include "game/GameMode.h"
#include "core/PictureMessages.h"
#include "input/InputHandler.h"
#include "model/PlayedMoves.h"
#include "model/LevelLoader.h"
#include "model/LevelLoaderBehaviour.h"
#include "model/LevelNumber.h"
#include "model/LevelShufflePair.h"
#include "model/Sequence.h"
#include "model/Thumbnails.h"
#include "util/FrameRateSetter.h"

namespace mavrel::app {

using engine::Color;
using engine::Node;

namespace {

const Color LABEL = Color::Hex(0xeef1ff);
const Color LABEL_SOFT = Color::Hex(0xeef1ff, 0.6f);


// The game mode of this scene: the same picture again and again, each time with a new shuffle.
// It does not announce a sequence, so nothing of the player's progress is touched.
class BoardPlayMode : public game::GameMode {
 public:
  BoardPlayMode(model::LevelNumber number, engine::UiText* movesLabel) : number_(number), movesLabel_(movesLabel) {
    selectedSequence = std::make_shared<model::Sequence>(0.0f, 0);
    NewShuffle();
  }

  game::GameModeType GetModeType() const override { return game::GameModeType::PRACTICE; }
  void InitGameMode(std::shared_ptr<model::Sequence> seq) override { selectedSequence = std::move(seq); }
  // Puts the board in place and shows the first shuffle.
  void Start() override {
    auto& area = board::TileAreaController::Instance();
    area.node().transform().localPosition = area.screenCenter;
    game::GameController::Instance().Broadcast<game::StartNextLevelMessage>(current_);
  }
  void OnPictureComplete() override {
    NewShuffle();
    game::GameController::Instance().Broadcast<game::SwitchLevelMessage>(current_);
  }
  void OnGridUpdate(const model::Grid&, const model::Grid&, const model::CommittedMove&) override {
    ShowMoves(moves_ + 1);
  }
  void AfterShuffle() override { ShowMoves(0); }
  model::LevelShufflePair& GetCurrentLevel() override { return current_; }
  std::shared_ptr<model::Sequence> GetSelectedSequence() const override { return selectedSequence; }

  void OnGameComplete() override {}
  bool IsGameCompleted() const override { return false; }
  void OnPictureFailed() override {}
  void OnGameFailed() override {}
  bool DisplayTutorial() const override { return false; }
  void OnTimeCardUsed(progress::TimeCardSize) override {}
  void OnHurryUp() override {}
  void OnGameSceneVisible() override {}
  void CorrectImageShown(bool) override {}
  void PlayerIsTouchingGrid(bool) override {}

 private:
  void NewShuffle() {
    current_ = model::LevelShufflePair(number_, model::LevelLoader::GetPicture(number_.level),
                                       model::LevelLoader::GetRandomShuffle(number_));
    // Said so that a board seen here can be set up again (the level tool solves it, for example).
    std::string tiles;
    for (int v : current_.shuffle->ListTiles()) tiles += (tiles.empty() ? "" : ",") + std::to_string(v);
    engine::Log::Info("Board " + number_.ToString() + " shuffled: " + tiles);
  }
  void ShowMoves(int moves) {
    moves_ = moves;
    if (movesLabel_) movesLabel_->text = "MOVES " + std::to_string(moves_);
  }

  model::LevelNumber number_;
  model::LevelShufflePair current_;
  engine::UiText* movesLabel_;
  int moves_ = 0;
};

// Starts the mode once everything has started (the tile area knows its places by then).
class BoardSceneStarter : public engine::Component {
 public:
  std::shared_ptr<BoardPlayMode> mode;
  void OnUpdate() override {
    if (!mode) return;
    game::GameController::Instance().StartMode(std::move(mode));
    mode = nullptr;
  }
};

engine::UiText& AddLabel(Node& parent, const char* name, float y, float size, bool bold, Color color) {
  auto& text = AddUi(parent, name, 540, y).AddComponent<engine::UiText>();
  text.size = {1000, size * 1.6f};
  text.fontSize = size;
  text.bold = bold;
  text.color = color;
  return text;
}

// "1 to 7", "1 to 3, 5, 8 to 9": sorted whole numbers with their runs joined.
std::string Runs(const std::vector<int>& sorted) {
  std::string text;
  for (size_t i = 0; i < sorted.size();) {
    size_t j = i;
    while (j + 1 < sorted.size() && sorted[j + 1] == sorted[j] + 1) ++j;
    text += (text.empty() ? "" : ", ") + std::to_string(sorted[i]);
    if (j > i) text += " to " + std::to_string(sorted[j]);
    i = j + 1;
  }
  return text;
}

bool Fail(const std::string& message, std::string* error) {
  engine::Log::Error(message);
  if (error) *error = message;
  return false;
}

}  // namespace

bool BuildBoardScene(engine::Scene& scene, const std::string& levelNumberText, std::string* error) {
  model::LevelNumber number;
  try {
    number = model::LevelNumber(levelNumberText);
  } catch (const std::exception& e) {
    return Fail("\"" + levelNumberText + "\" is not a level number PICTURE-DIFFICULTY (" + e.what() + ")", error);
  }
  if (number.difficulty < 1) return Fail(levelNumberText + ": the difficulty starts at 1", error);

  Node& root = scene.Root();
  // The catalogue loads as soon as its component is created: the picture can be checked at once.
  Node& loader = root.AddChild("LevelLoader");
  loader.AddComponent<model::LevelLoaderBehaviour>();
  auto picture = model::LevelLoader::FindPicture(number.level);
  if (!picture) {
    loader.Destroy();
    return Fail(levelNumberText + ": there is no picture " + std::to_string(number.level) + " in " +
                    engine::Resources::Root() + "/Levels",
                error);
  }
  if (!model::LevelLoader::shuffles().contains(number)) {
    std::vector<int> difficulties;
    for (const auto& [prepared, list] : model::LevelLoader::shuffles())
      if (prepared.level == number.level) difficulties.push_back(prepared.difficulty);
    std::sort(difficulties.begin(), difficulties.end());
    loader.Destroy();
    return Fail(levelNumberText + ": picture " + std::to_string(number.level) + " has " +
                    (difficulties.empty() ? std::string("no shuffles")
                                          : "shuffles of difficulty " + Runs(difficulties) + " only"),
                error);
  }

  Node& cameraNode = root.AddChild("Main Camera");
  auto& camera = cameraNode.AddComponent<engine::Camera>();
  PlaceBoardCamera(camera);
  scene.SetMainCamera(&camera);

  // The background is drawn before the board, the labels after it.
  Node& backdrop = root.AddChild("Backdrop");
  backdrop.AddComponent<engine::Canvas>();
  AddBackgroundGradient(backdrop);

  Node& controllerNode = root.AddChild("GameController");
  controllerNode.AddComponent<util::FrameRateSetter>();
  controllerNode.AddComponent<audio::SoundManager>();
  controllerNode.AddComponent<game::GameController>();
  auto& input = controllerNode.AddComponent<input::InputHandler>();
  input.ObjectDetectorType = input::NodeDetectorTypes::RAYCAST3D;
  auto& starter = controllerNode.AddComponent<BoardSceneStarter>();

  board::BoardArt art = board::BoardArt::Load();
  board::BuildBoard(controllerNode, art);

  Node& canvas = controllerNode.AddChild("Canvas");
  canvas.AddComponent<engine::Canvas>();
  auto& thumbnail = AddUi(canvas, "Thumbnail", 540, 250).AddComponent<engine::UiImage>();
  thumbnail.size = {260, 260};
  thumbnail.sprite = model::Thumbnails::BuildThumbnail(*picture);
  AddLabel(canvas, "Level", 440, 54, true, LABEL).text = "PICTURE " + number.ToString();
  auto& moves = AddLabel(canvas, "Moves", 1670, 44, false, LABEL_SOFT);
  moves.text = "MOVES 0";

  starter.mode = std::make_shared<BoardPlayMode>(number, &moves);
  return true;
}

}  // namespace mavrel::app
