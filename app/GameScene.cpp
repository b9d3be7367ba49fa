#include "app/GameScene.h"

#include <functional>
#include <string>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "app/GameContent.h"
#include "app/GameHooks.h"
#include "app/SceneLook.h"
#include "audio/MusicTransitionController.h"
#include "ui/pause/SettingToggles.h"
#include "audio/SoundManager.h"
#include "audio/TranslatedText.h"
#include "audio/VibrationManager.h"
#include "audio/LanguageSettings.h"
#include "board/BoardBuilder.h"
#include "board/TileMoveController.h"
#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/OpacityGroup.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/AnalyticsListener.h"
#include "game/FacebookAnalyticsListener.h"
#include "game/GameController.h"
#include "game/TimeCounter.h"
#include "input/InputHandler.h"
#include "model/LevelLoader.h"
#include "model/LevelLoaderBehaviour.h"
#include "model/SequenceLoader.h"
#include "model/SequenceLoaderBehaviour.h"
#include "model/Thumbnails.h"
#include "progress/DailyRewardBehaviour.h"
#include "progress/GameAdsControllerBehaviour.h"
#include "progress/LootReceivedFromMode.h"
#include "progress/PuzzlePlayerStats.h"
#include "services/FacebookController.h"
#include "services/LocalGameServices.h"
#include "services/NotificationsManager.h"
#include "services/TorvaneSocialManager.h"
#include "ui/pause/AchievementsScene.h"
#include "ui/BackButtonController.h"
#include "ui/kit/GUIResourcesContainer.h"
#include "ui/hud/GameHud.h"
#include "ui/hud/GameRootScene.h"
#include "ui/kit/HistoryApi.h"
#include "ui/pause/PauseScene.h"
#include "ui/SceneBuilders.h"
#include "ui/tutorial/PracticeHintController.h"
#include "ui/kit/Scenes.h"
#include "ui/menus/StartSplashScene.h"
#include "ui/kit/UiKit.h"
#include "services/DesktopAdvertService.h"
#include "util/FrameRateSetter.h"

namespace mavrel::app {

using engine::Color;
using engine::Node;

namespace {


// Draws every picture's thumbnail from its level and the tile patterns, once per process, right
// after the level catalogue is filled.
class ThumbnailMaker : public engine::Component {
 public:
  void OnCreate() override {
    if (model::LevelLoader::thumbnails().empty() && !model::LevelLoader::levels().empty())
      model::LevelLoader::LoadLevelThumbnails(model::Thumbnails::BuildAll());
  }
};

// Says that progress is not being kept whenever that is so: the store is read-only or held by
// another Mavrel, or its saves fail (a full disk). The splash says it in its own place; every other
// screen shows the same words along its top edge, until saving works again.
class SaveNoticeController : public engine::Component {
 public:
  Node* splashChip = nullptr;
  Node* chip = nullptr;

  void OnUpdate() override {
    const bool cannot = engine::Prefs::Current().CannotSave();
    if (!cannot && !shown_) return;  // the usual case costs one look at the store
    shown_ = cannot;
    const bool onSplash = cannot && ui::Scenes::LastShownScene().Name() == "StartSplashScene";
    bool changed = false;
    for (auto [node, show] : {std::pair{splashChip, cannot}, {chip, cannot && !onSplash}}) {
      if (!node || node->ActiveSelf() == show) continue;
      node->SetActive(show);
      changed = true;
    }
    if (changed) scene().RequestFrame();
  }

 private:
  bool shown_ = true;  // the chips' state is looked at in the first frame
};

}  // namespace

namespace {

// The notice of SaveNoticeController over every scene (built after them).
void BuildSaveNotice(Node& parent, Node* splashChip) {
  using namespace ui::kit;
  Node& root = AddNode(parent, "SaveProblemNotice");
  root.AddComponent<engine::Canvas>();
  auto& notice = root.AddComponent<SaveNoticeController>();
  Node& chip = AddNode(root, "Chip", {540, 36});
  AddPanel(chip, "Backdrop", {0, 0}, {700, 56}, INDIGO_DEEP.WithAlpha(0.9f), 28);
  AddText(chip, "PlaySaveNotice", {0, 0}, {660, 42}, "PROGRESS CANNOT BE SAVED", SMALL_SIZE, true, INK_CORAL);
  chip.SetActive(false);
  notice.chip = &chip;
  notice.splashChip = splashChip;
}

Node& BuildSplash(Node& parent) {
  using namespace ui::kit;
  auto& splash = ui::AddScenePanel<ui::StartSplashScene>(parent, "StartSplashScene");
  splash.defaultScene = true;
  splash.node().GetComponent<engine::Canvas>()->SetEnabled(true);
  Node& n = splash.node();
  AddBackgroundGradient(n);
  auto& logo = AddUi(n, "Logo", 540, 800).AddComponent<engine::UiImage>();
  logo.size = {560, 560};
  logo.sprite = engine::Resources::LoadSprite("UI/logo");
  auto& title = AddUi(n, "Title", 540, 1230).AddComponent<engine::UiText>();
  title.size = {1000, 200};
  title.text = "MAVREL";
  title.fontSize = 170;
  title.bold = true;

  auto& touch = n.AddComponent<ui::TouchToContinue>();
  auto& area = AddUi(n, "TouchArea", 540, 960).AddComponent<engine::Button>();
  area.size = {1080, 1920};
  area.pressedScale = 1;
  area.onClick = [&touch] { touch.ShowLevelSelect(); };
  touch.touchArea = &area;
  auto& text = AddUi(n, "ContinueText", 540, 1620).AddComponent<engine::UiText>();
  text.size = {900, 80};
  text.text = "TOUCH TO CONTINUE";
  audio::TranslatedText::Attach(text);
  text.fontSize = LABEL_SIZE;
  text.bold = true;
  touch.continueText = &text;
  // Said once, on the first screen, when the store could be read but not written.
  Node& chip = AddNode(n, "SaveNoticeChip", {540, 1800});
  AddPanel(chip, "Backdrop", {0, 0}, {1000, 84}, INDIGO_DEEP.WithAlpha(0.9f), 42);
  AddText(chip, "SaveNotice", {0, 0}, {940, 60}, "PROGRESS CANNOT BE SAVED", SMALL_SIZE, true, INK_CORAL);
  chip.SetActive(engine::Prefs::Current().CannotSave());
  auto& blink = text.node().AddComponent<engine::Animator>();
  blink.framesPerSecond = 24;  // a slow fade, smooth at film rate: the splash at rest costs a third
  engine::AnimationClip clip{"Blink", 1.6f, true, "", {}, {}};
  clip.tracks.push_back(Track([&text](float a) { text.color = Color{1, 1, 1, a}; },
                              {{0, 1}, {0.8f, 0.35f}, {1.6f, 1}}, EaseInCubic));
  blink.AddState(std::move(clip));
  touch.blinkAnimation = &blink;
  return chip;
}

// The game scene: its background, the board, and the clock above it.
void BuildGameRoot(Node& controller, engine::Scene& scene) {
  using namespace ui::kit;
  PlaceBoardCamera(*scene.MainCamera());

  Node& rootNode = controller.AddChild("GameRootScene");
  auto& root = rootNode.AddComponent<ui::GameRootScene>();
  Node& background = rootNode.AddChild("Background");
  background.SetTag(game::TimeCounter::BACKGROUND_TAG);
  background.AddComponent<engine::Canvas>();
  AddBackgroundGradient(background);
  background.SetActive(false);
  root.background = &background;

  board::Board board = board::BuildBoard(controller, board::BoardArt::Load());
  // The board takes drags only while its scene is the shown one (a menu swipe must not move it).
  board::TileMoveController* drags = board.tileMoveController;
  root.touchListener = [drags](bool accept) { drags->acceptsTouchEvents = accept; };

  Node& hud = controller.AddChild("GameHud");
  hud.AddComponent<engine::Canvas>().SetEnabled(false);
  auto& group = hud.AddComponent<engine::OpacityGroup>();
  group.alpha = 0;
  root.canvasGroup = &group;
  auto& counter = *controller.GetComponent<game::TimeCounter>();
  auto& label = AddText(hud, "TimeLeftLabel", {540, 250}, {700, 70}, "TIME LEFT", LABEL_SIZE, true, INK_MUTED);
  auto& timeText = AddText(hud, "TimeLeftText", {540, 380}, {700, 190}, "", 170, true, INK);
  auto& movesLabel = AddValueText(hud, "MovesLeftLabel", {540, 1625}, {800, 70}, "", LABEL_SIZE, true, INK_MUTED);
  counter.timeLeftLabel = &label;
  counter.timeLeftText = &timeText;
  counter.movesLeftLabel = &movesLabel;
  auto& pulse = timeText.node().AddComponent<engine::Animator>();
  engine::AnimationClip beat{game::TimeCounter::TIME_OUT_STATE, 1.0f, true, "", {}, {}};
  Node* timeNode = &timeText.node();
  beat.tracks.push_back(Track([timeNode](float s) { timeNode->transform().localScale = {s, s, 1}; },
                              {{0, 1}, {0.15f, 1.18f}, {0.5f, 1}, {1, 1}}, EaseOutCubic));
  beat.tracks.push_back(Track([&timeText](float k) { timeText.color = engine::Lerp(INK, CORAL, k); },
                              {{0, 1}, {0.5f, 0.6f}, {1, 1}}));
  engine::AnimationClip rest{game::TimeCounter::TIME_OUT_REST_STATE, 0.0f, false, "", {}, {}};
  rest.tracks.push_back(Track([timeNode](float s) { timeNode->transform().localScale = {s, s, 1}; }, {{0, 1}}));
  rest.tracks.push_back(Track([&timeText](float) { timeText.color = INK; }, {{0, 0}}));
  pulse.AddState(std::move(beat));
  pulse.AddState(std::move(rest));
  counter.timeOutAnim = &pulse;
  // The thumbnail to hold, the challenges' shape counter and the boxes they have earned so far.
  ui::BuildGameHud(hud);
  ui::BuildTimeCardButtons(hud, {540, 380});
  ui::BuildTutorialHints(hud, board.tileMoveController);
  ui::BuildPracticeHint(hud);
  auto& pauseButton = AddButton(hud, "PauseButton", {960, 130}, {130, 130}, Art("Buttons/round"),
                                [] { game::GameController::Instance().UI_GameScene_ClickPauseGameButton(); });
  AddImage(pauseButton.node(), "Icon", {0, 0}, {64, 64}, Art("Icons/settings"), INK);
  ui::BuildBestSolutionScene(controller, &background);
}

}  // namespace

bool BuildGameScene(engine::Scene& scene, const Options& options) {
  // The game never runs on half-loaded content: nothing is built before it is known good.
  if (std::vector<std::string> problems = LoadGameContent(); !problems.empty()) {
    SayStartUpStopped(problems.size());
    engine::Device::Quit(1);
    return false;
  }
  const size_t readBefore = engine::Resources::Problems().size();
  // The hooks live in the game's context, as long as the scenes they reach.
  engine::Context& context = scene.context();
  game::SceneHooks::Set(&context.Get<GameSceneHooks>());
  auto& adverts = context.Get<services::DesktopAdvertService>();
  adverts.supported = !options.noAdverts;
  services::AdvertService::Set(&adverts);
  // --lang wins over the stored choice and the system's language, for this run only.
  if (!options.lang.empty()) audio::LanguageSettings::SetRunOverride(audio::LanguageSettings::FromCode(options.lang));

  Node& root = scene.Root();
  Node& cameraNode = root.AddChild("Main Camera");
  auto& camera = cameraNode.AddComponent<engine::Camera>();
  camera.background = BACKGROUND_TOP;
  scene.SetMainCamera(&camera);

  // Everything that hears the game's messages lives under the controller's node.
  Node& controller = root.AddChild("GameController");
  controller.AddComponent<util::FrameRateSetter>();
  controller.AddComponent<model::LevelLoaderBehaviour>();
  controller.AddComponent<ThumbnailMaker>();
  controller.AddComponent<model::SequenceLoaderBehaviour>();
  controller.AddComponent<progress::PuzzlePlayerStats>();
  controller.AddComponent<audio::SoundManager>();
  controller.AddComponent<audio::MusicTransitionController>();
  controller.AddComponent<audio::VibrationManager>();
  controller.AddComponent<ui::GUIResourcesContainer>();
  auto& input = controller.AddComponent<input::InputHandler>();
  input.ObjectDetectorType = input::NodeDetectorTypes::RAYCAST3D;
  controller.AddComponent<engine::UiEventSystem>();
  controller.AddComponent<ui::BackButtonController>();
  controller.AddComponent<game::TimeCounter>();
  controller.AddComponent<game::GameController>();
  controller.AddComponent<game::AnalyticsListener>();
  controller.AddComponent<game::FacebookAnalyticsListener>();
  controller.AddComponent<services::FacebookController>();
  controller.AddComponent<services::NotificationsManager>();
  controller.AddComponent<progress::GameAdsControllerBehaviour>();
  controller.AddComponent<progress::DailyRewardBehaviour>();

  // Drawn in this order: the game's background, the board and its clock; then the menus'
  // background (it hides itself while the board shows) and the scenes above it.
  BuildGameRoot(controller, scene);
  ui::BuildMenuBackground(controller);
  ui::BuildModeSelectScene(controller);
  ui::BuildLevelSelectScene(controller);
  ui::BuildMoveChallengeSelectScene(controller);
  ui::BuildPracticeSelectScene(controller);
  ui::BuildLevelCompletedScene(controller);
  ui::BuildLevelFailedScene(controller);
  ui::BuildLootBoxOpenScene(controller);
  ui::BuildDailyRewardScene(controller);
  ui::BuildPauseScene(controller);
  ui::BuildPauseSoundsScene(controller);
  ui::BuildPauseLanguagesScene(controller);
  ui::BuildPauseGameServicesScene(controller);
  ui::BuildAchievementsScene(controller);
  ui::BuildStatisticsScene(controller);
  ui::BuildDailyResultScene(controller);
  Node& splashNotice = BuildSplash(controller);
  ui::BuildPromotionPanel(controller);
  ui::BuildAchievementToast(controller);
  BuildSaveNotice(controller, &splashNotice);
  ui::BuildKeyboardFocus(root);

  // Art the scenes asked for that is missing or cannot be read stops start-up before any component
  // starts (each was named when it was asked for).
  const size_t unreadable = engine::Resources::Problems().size() - readBefore;
  if (unreadable == 0) return true;
  SayStartUpStopped(unreadable);
  engine::Device::Quit(1);
  return false;
}

int WriteContactSheet(engine::Renderer& renderer, const std::string& path) {
  if (!model::LevelLoader::LoadFromFolder(engine::Resources::Root()) || model::LevelLoader::levels().empty()) {
    engine::Log::Error("No contact sheet written to " + path + ": the pictures under " + engine::Resources::Root() +
                       " did not load");
    return 1;
  }
  auto thumbnails = model::Thumbnails::BuildAll();
  // Six to a row while they fit the sheet, more to a row (smaller, about a card's size) beyond.
  int columns = 6;
  const float below = 66;  // the number and the name under each thumbnail
  const auto rowsFit = [&](int c) {
    const float w = static_cast<float>(renderer.Width()) / c;
    const int rows = (static_cast<int>(thumbnails.size()) + c - 1) / c;
    return 40 + rows * (w + below) <= renderer.Height();
  };
  while (!rowsFit(columns) && columns < 16) ++columns;
  const float cell = static_cast<float>(renderer.Width()) / columns;
  const float side = cell * 0.86f;
  renderer.Clear(BACKGROUND_TOP);
  renderer.FillVerticalGradient({0, 0, static_cast<float>(renderer.Width()), static_cast<float>(renderer.Height())},
                                BACKGROUND_TOP, BACKGROUND_BOTTOM);
  size_t i = 0;
  for (auto& [number, level] : model::LevelLoader::levels()) {
    if (i >= thumbnails.size()) break;
    float x = (i % columns) * cell + (cell - side) / 2;
    float y = 40 + (i / columns) * (cell + below);
    renderer.DrawSprite(*thumbnails[i], {x, y, side, side}, Color{});
    renderer.DrawText(std::to_string(number), {26, true}, {x, y + side + 2, side, 32}, engine::TextAlign::Center,
                      Color{1, 1, 1, 0.85f});
    renderer.DrawText(level->name(), {17, false}, {x - 10, y + side + 32, side + 20, 26}, engine::TextAlign::Center,
                      Color{1, 1, 1, 0.7f});
    ++i;
  }
  renderer.Present();
  if (!renderer.SaveScreenshot(path)) return 1;
  engine::Log::Info("Contact sheet of " + std::to_string(i) + " pictures written: " + path);
  return 0;
}

}  // namespace mavrel::app
