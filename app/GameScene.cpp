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

int WriteContactSheet(engine::Renderer&, const std::string& path) {
  engine::Log::Error("No contact sheet written to " + path + ": there are no thumbnails yet");
  return 1;
}

}  // namespace mavrel::app
