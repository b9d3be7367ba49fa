#include "app/GameScene.h"

#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Platform.h"
#include "game/GameController.h"
#include "model/LevelLoader.h"
#include "model/LevelLoaderBehaviour.h"
#include "model/SequenceLoader.h"
#include "model/SequenceLoaderBehaviour.h"
#include "model/Thumbnails.h"
#include "util/FrameRateSetter.h"

namespace mavrel::app {

using engine::Color;
using engine::Node;

namespace {

const Color BACKGROUND_TOP = Color::Hex(0x1b1f4a);
const Color BACKGROUND_BOTTOM = Color::Hex(0x0f5e63);

// Stops start-up, with every problem named, when the shipped resources are malformed: the game
// never runs on half-loaded data. Runs before its first frame, after the loaders have loaded.
class StartupCheck : public engine::Component {
 public:
  void OnStart() override {
    size_t problems = model::LevelLoader::Problems().size() + model::SequenceLoader::Problems().size();
    if (problems == 0) return;
    engine::Log::Error("Start-up stopped: " + std::to_string(problems) +
                       " problem(s) in the game's resources under " + engine::Resources::Root() +
                       " (each is named above)");
    engine::Device::Quit(1);
  }
};

// Draws every picture's thumbnail from its level and the tile patterns, once per process, right
// after the level catalogue is filled.
class ThumbnailMaker : public engine::Component {
 public:
  void OnCreate() override {
    if (model::LevelLoader::thumbnails().empty() && !model::LevelLoader::levels().empty())
      model::LevelLoader::LoadLevelThumbnails(model::Thumbnails::BuildAll());
  }
};

Node& AddUi(Node& parent, const char* name, float x, float y) {
  Node& n = parent.AddChild(name);
  n.transform().localPosition = {x, y, 0};
  return n;
}

}  // namespace

void BuildGameScene(engine::Scene& scene, const Options&) {
  Node& root = scene.Root();

  Node& cameraNode = root.AddChild("Main Camera");
  auto& camera = cameraNode.AddComponent<engine::Camera>();
  camera.background = BACKGROUND_TOP;
  scene.SetMainCamera(&camera);

  Node& controller = root.AddChild("GameController");
  controller.AddComponent<util::FrameRateSetter>();
  controller.AddComponent<model::LevelLoaderBehaviour>();
  controller.AddComponent<ThumbnailMaker>();
  controller.AddComponent<model::SequenceLoaderBehaviour>();
  controller.AddComponent<StartupCheck>();
  controller.AddComponent<game::GameController>();

  Node& canvasNode = controller.AddChild("Canvas");
  canvasNode.AddComponent<engine::Canvas>();

  auto& background = AddUi(canvasNode, "Background", 540, 960).AddComponent<engine::UiImage>();
  background.size = {1080, 1920};
  background.color = BACKGROUND_TOP;
  background.verticalGradient = true;
  background.gradientBottom = BACKGROUND_BOTTOM;

  Node& splash = AddUi(canvasNode, "SplashScene", 0, 0);
  auto& logo = AddUi(splash, "Logo", 540, 800).AddComponent<engine::UiImage>();
  logo.size = {560, 560};
  logo.sprite = engine::Resources::LoadSprite("UI/logo");
  auto& title = AddUi(splash, "Title", 540, 1230).AddComponent<engine::UiText>();
  title.size = {1000, 200};
  title.text = "MAVREL";
  title.fontSize = 170;
  title.bold = true;
}

int WriteContactSheet(engine::Renderer& renderer, const std::string& path) {
  if (!model::LevelLoader::LoadFromFolder(engine::Resources::Root()) || model::LevelLoader::levels().empty()) {
    engine::Log::Error("No contact sheet written to " + path + ": the pictures under " + engine::Resources::Root() +
                       " did not load");
    return 1;
  }
  auto thumbnails = model::Thumbnails::BuildAll();
  const int columns = 6;
  const float cell = static_cast<float>(renderer.Width()) / columns;
  const float side = cell * 0.86f;
  renderer.Clear(BACKGROUND_TOP);
  renderer.FillVerticalGradient({0, 0, static_cast<float>(renderer.Width()), static_cast<float>(renderer.Height())},
                                BACKGROUND_TOP, BACKGROUND_BOTTOM);
  size_t i = 0;
  for (auto& [number, level] : model::LevelLoader::levels()) {
    if (i >= thumbnails.size()) break;
    float x = (i % columns) * cell + (cell - side) / 2;
    float y = 40 + (i / columns) * (cell + 44) ;
    renderer.DrawSprite(*thumbnails[i], {x, y, side, side}, Color{});
    renderer.DrawText(std::to_string(number), {30, true}, {x, y + side + 4, side, 36}, engine::TextAlign::Center,
                      Color{1, 1, 1, 0.85f});
    ++i;
  }
  renderer.Present();
  if (!renderer.SaveScreenshot(path)) return 1;
  engine::Log::Info("Contact sheet of " + std::to_string(i) + " pictures written: " + path);
  return 0;
}

}  // namespace mavrel::app
