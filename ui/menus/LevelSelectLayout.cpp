// The sequence menu's layout: the top bar, three sequence cards and the carousel's components.
#include <string>

#include "audio/SoundManager.h"
#include "ui/menus/MenuButtons.h"
#include "ui/menus/BackgroundFadeController.h"
#include "ui/kit/GUIResourcesContainer.h"
#include "ui/kit/Scenes.h"
#include "ui/menus/LevelSelectScene.h"
#include "ui/menus/LevelSelectionTouchHandler.h"
#include "ui/menus/HelpArea.h"
#include "ui/kit/MenuTimeCards.h"
#include "ui/kit/ScenePanel.h"
#include "ui/menus/MenuBuilders.h"
#include "ui/menus/SequenceCardController.h"
#include "ui/menus/SequenceSelectionBehaviour.h"

namespace mavrel::ui {

using engine::Node;
using engine::Vec2;
using namespace kit;

namespace {

constexpr Vec2 CARD_SIZE{860, 1280};
constexpr float CAROUSEL_Y = 920;
// The cards drawn smaller, to leave the help area its room at the foot.
constexpr float CAROUSEL_SCALE = 0.86f;
constexpr float THUMBS_Y = -110;
constexpr Vec2 THUMBS_AREA{780, 600};
constexpr float REWARDS_Y = 300;
constexpr float PLAY_Y = 530;
constexpr int THUMBNAIL_SLOTS = 6;

// A reward box of the card: shadow, bottom and lid, the cool-down text over it, a caption below.
struct RewardParts {
  Node* root;
  engine::UiImage* lid;
  engine::UiImage* bottom;
  engine::UiText* coolDown;
  engine::UiText* caption;
};

RewardParts AddReward(Node& parent, const char* name, float x, const char* caption, engine::Color captionColor) {
  Node& root = AddNode(parent, name, {x, REWARDS_Y});
  AddImage(root, "Shadow", {0, 78}, {190, 48}, Art("Shadows/ellipse"));
  RewardParts p{&root, nullptr, nullptr, nullptr, nullptr};
  p.bottom = &AddImage(root, "Bottom", {0, 0}, {190, 190}, nullptr);
  p.lid = &AddImage(root, "Lid", {0, 0}, {190, 190}, nullptr);
  auto& timeLeft = AddText(root, "CoolDown", {0, 6}, {220, 70}, "", 46, true);
  p.coolDown = &timeLeft;
  p.caption = &AddText(root, "Caption", {0, 128}, {300, 56}, caption, SMALL_SIZE, true, captionColor);
  return p;
}

// The lock over a locked card's thumbnails, with its open and shake states.
void AddLock(SequenceCardController& card, Node& lockedGroup, engine::OpacityGroup& lockedFade,
             LevelSelectionTouchHandler& swipes) {
  card.lockVeil = &AddPanel(lockedGroup, "Veil", {0, THUMBS_Y}, THUMBS_AREA, INDIGO_DEEP.WithAlpha(0.74f), 36);
  Node& lock = AddNode(lockedGroup, "Lock", {0, THUMBS_Y});
  Node& shackle = AddNode(lock, "ShackleRoot");
  AddImage(shackle, "Shackle", {0, 0}, {200, 240}, Art("Lock/shackle"));
  AddImage(lock, "Body", {0, 0}, {200, 240}, Art("Lock/body"));
  SequenceCardController* c = &card;
  auto& lockButton = AddButton(lock, "LockButton", {0, 20}, {240, 260}, nullptr, [c] { c->UI_LevelSelect_ClickLock(); });
  swipes.levelLockClickEvents.push_back(&lockButton);

  // The locked pill where the play button stands on a playable card.
  Node& pill = AddNode(lockedGroup, "LockedPill", {0, PLAY_Y});
  AddImage(pill, "Pill", {0, 0}, {440, 125}, Art("Buttons/pill_locked"));
  AddImage(pill, "Shackle", {0, -6}, {58, 70}, Art("Lock/shackle"), INK_MUTED);
  AddImage(pill, "Body", {0, -6}, {58, 70}, Art("Lock/body"), INK_MUTED);

  auto& anim = lock.AddComponent<engine::Animator>();
  card.openLockAnimation = &anim;
  Node* lockNode = &lock;
  Node* shackleNode = &shackle;
  engine::OpacityGroup* fade = &lockedFade;
  auto shackleY = [shackleNode](float v) { shackleNode->transform().localPosition.y = v; };
  auto lockScale = [lockNode](float v) { lockNode->transform().localScale = {v, v, 1}; };
  auto lockTurn = [lockNode](float v) { lockNode->transform().localRotation = v; };
  auto fadeAlpha = [fade](float v) { fade->alpha = v; };

  engine::AnimationClip closed;
  closed.name = SequenceCardController::LOCK_CLOSED_STATE;
  closed.duration = 0;
  closed.tracks = {Track(shackleY, {{0, 0}}), Track(lockScale, {{0, 1}}), Track(lockTurn, {{0, 0}}),
                   Track(fadeAlpha, {{0, 1}})};
  anim.AddState(std::move(closed));

  engine::AnimationClip open;
  open.name = SequenceCardController::LOCK_OPEN_STATE;
  open.duration = 0.9f;
  open.tracks = {Track(shackleY, {{0, 0}, {0.08f, 8}, {0.32f, -46}}, EaseOutCubic),
                 Track(lockScale, {{0, 1}, {0.32f, 1.12f}, {0.5f, 1.12f}, {0.8f, 0.2f}}, EaseInCubic),
                 Track(lockTurn, {{0, 0}}), Track(fadeAlpha, {{0, 1}, {0.45f, 1}, {0.85f, 0}})};
  open.events.push_back({0.0f, [] { audio::SoundManager::PlayUnlock(); }});
  anim.AddState(std::move(open));

  engine::AnimationClip shake;
  shake.name = SequenceCardController::LOCK_SHAKE_STATE;
  shake.duration = 0.42f;
  shake.tracks = {Track(shackleY, {{0, 0}}), Track(lockScale, {{0, 1}}),
                  Track(lockTurn, {{0, 0}, {0.07f, -9}, {0.16f, 8}, {0.25f, -6}, {0.33f, 3}, {0.42f, 0}}),
                  Track(fadeAlpha, {{0, 1}})};
  anim.AddState(std::move(shake));
}

SequenceCardController& BuildSequenceCard(Node& carousel, const char* name, LevelSelectionTouchHandler& swipes) {
  Node& cardNode = AddNode(carousel, name);
  auto& cg = AddGroup(cardNode);
  auto& card = cardNode.AddComponent<SequenceCardController>();
  card.rect = &cardNode;
  card.cg = &cg;
  SequenceCardController* c = &card;

  AddSoftShadow(cardNode, {0, 0}, CARD_SIZE, 22);
  AddImage(cardNode, "Background", {0, 0}, CARD_SIZE, Art("Cards/card"));
  AddText(cardNode, "SequenceLabel", {0, -560}, {600, 50}, "SEQUENCE", SMALL_SIZE, true, INK_MUTED);
  card.sequenceNumberText = &AddText(cardNode, "Number", {0, -474}, {420, 130}, "1", 118, true, INK);

  // The picture face.
  Node& pictures = AddNode(cardNode, "PictureFace");
  card._displayLevelGroup = &AddGroup(pictures);
  card.thumbnailArea = &AddPanel(pictures, "ThumbnailArea", {0, THUMBS_Y}, THUMBS_AREA, CARD_INSET.WithAlpha(0.85f), 36);
  Node& grid = AddNode(pictures, "Thumbnails", {0, THUMBS_Y});
  auto& glg = grid.AddComponent<engine::LayoutGroup>();
  glg.direction = engine::LayoutGroup::Direction::Grid;
  glg.columns = 3;
  glg.spacing = 22;
  glg.cellSize = card.threeColumnCell;
  card.glg = &glg;
  for (int i = 0; i < THUMBNAIL_SLOTS; ++i) {
    Node& slot = AddNode(grid, "Slot" + std::to_string(i + 1));
    slot.AddComponent<engine::UiElement>().size = glg.cellSize;
    card.boxes.push_back(&slot);
    card.thumbnails.push_back(&AddImage(slot, "Thumbnail", {0, 0}, glg.cellSize * 0.92f, nullptr));
  }

  RewardParts normal = AddReward(pictures, "NormalReward", card.normalBoxX, "NORMAL", INK_MUTED);
  card.normalRewardGroup = normal.root;
  card.normalLid = normal.lid;
  card.normalBottom = normal.bottom;
  card.normalCoolDown = normal.coolDown;
  RewardParts hardReward = AddReward(pictures, "HardReward", 190, "HARD", AMBER);
  card.hardLid = hardReward.lid;
  card.hardBottom = hardReward.bottom;
  card.hardCoolDown = hardReward.coolDown;
  card.hardRewardText = hardReward.caption;
  card.hardRewardGroup = hardReward.root;

  Node& content = AddNode(pictures, "Content");
  card.cardContentGroup = &content;
  auto& play = AddButton(content, "PlayButton", {0, PLAY_Y}, {440, 125}, Art("Buttons/pill_amber"),
                         [c] { c->UI_LevelSelect_ModeSelect_ClickPlayButton(); });
  AddImage(play.node(), "Icon", {0, -6}, {70, 70}, Art("Icons/play"), INK_DARK);
  swipes.levelSelectPlayButtons.push_back(&play);

  Node& locked = AddNode(pictures, "Locked");
  card.lockedGroup = &locked;
  auto& lockedFade = AddGroup(locked);
  AddLock(card, locked, lockedFade, swipes);

  // The difficulty face.
  Node& difficulty = AddNode(cardNode, "DifficultyFace");
  card._difficultySelectGroup = &AddGroup(difficulty, 0);
  AddText(difficulty, "Heading", {0, -330}, {700, 60}, "CHOOSE DIFFICULTY", LABEL_SIZE, true, INK_MUTED);
  auto& normalButton = AddButton(difficulty, "NormalButton", {0, card.normalButtonY}, {680, 190},
                                 Art("Buttons/pill_mint"), [c] { c->UI_LevelSelect_ModeSelect_ClickPlayNormalButton(); });
  card.normalButton = &normalButton.node();
  card.normalGameModeText =
      &AddValueText(normalButton.node(), "Caption", {45, -8}, {380, 90}, "NORMAL", TITLE_SIZE, true, INK_DARK);
  card.normalButtonBottom = &AddImage(normalButton.node(), "BoxBottom", {-230, -12}, {130, 130}, nullptr);
  card.normalButtonLid = &AddImage(normalButton.node(), "BoxLid", {-230, -12}, {130, 130}, nullptr);
  AddImage(normalButton.node(), "Icon", {262, -8}, {52, 52}, Art("Icons/play"), INK_DARK);
  auto& hardButton = AddButton(difficulty, "HardButton", {0, 150}, {680, 190}, Art("Buttons/pill_coral"),
                               [c] { c->UI_LevelSelect_ModeSelect_ClickPlayHardButton(); });
  card.hard = &hardButton;
  AddText(hardButton.node(), "Caption", {45, -8}, {380, 90}, "HARD", TITLE_SIZE, true, INK_DARK);
  card.hardButtonBottom = &AddImage(hardButton.node(), "BoxBottom", {-230, -12}, {130, 130}, nullptr);
  card.hardButtonLid = &AddImage(hardButton.node(), "BoxLid", {-230, -12}, {130, 130}, nullptr);
  AddImage(hardButton.node(), "Icon", {262, -8}, {52, 52}, Art("Icons/play"), INK_DARK);
  // The two captions are drawn at one size.
  FitTogether(LabelsNamed(difficulty, "Caption"));
  auto& cancel = AddButton(difficulty, "CancelButton", {0, PLAY_Y - 10}, {150, 150}, Art("Buttons/round"),
                           [c] { c->UI_LevelSelect_ModeSelect_ClickCancelModeSelectButton(); });
  AddImage(cancel.node(), "Icon", {0, -4}, {64, 64}, Art("Icons/close"), INK);
  swipes.levelSelectPlayButtons.push_back(&normalButton);
  swipes.levelSelectPlayButtons.push_back(&hardButton);
  swipes.levelSelectPlayButtons.push_back(&cancel);
  return card;
}

// Switches the menu gradient off while the board is the shown scene (played or watched), wherever
// it stands in the tree, and lets it blend only under the menus that show it bare: under the pause
// menu's shade, or whatever else covers it, a blend would only wake the frame loop for a change
// nobody sees.
class MenuBackgroundOnShow : public engine::Component {
 public:
  engine::Canvas* canvas = nullptr;
  BackgroundFadeController* fader = nullptr;
  void OnLateUpdate() override {
    const SceneClass shown = Scenes::LastShownScene();
    if (canvas)
      canvas->SetEnabled(shown != SceneClassOf(game::SceneId::GameRootScene) &&
                         shown != SceneClassOf(game::SceneId::BestSolutionScene));
    if (fader) {
      fader->SetBlending(shown == SceneClassOf(game::SceneId::StartSplashScene) ||
                         shown == SceneClassOf(game::SceneId::ModeSelectScene) ||
                         shown == SceneClassOf(game::SceneId::LevelSelectScene) ||
                         shown == SceneClassOf(game::SceneId::MoveChallengeSelectScene));
    }
  }
};

}  // namespace

engine::Node& BuildMenuBackground(engine::Node& parent) {
  Node& n = AddNode(parent, "MenuBackground");
  auto& canvas = n.AddComponent<engine::Canvas>();
  auto& onShow = n.AddComponent<MenuBackgroundOnShow>();
  onShow.canvas = &canvas;
  Node& image = AddNode(n, "Gradient", {540, 960});
  auto& blend = image.AddComponent<engine::UiBlendImage>();
  // Larger than the canvas so that the letterbox of other screen shapes is filled too.
  blend.size = {engine::Canvas::REFERENCE_WIDTH * 2, engine::Canvas::REFERENCE_HEIGHT * 1.5f};
  auto& fader = n.AddComponent<BackgroundFadeController>();
  onShow.fader = &fader;
  fader.background = &blend;
  for (int i = 1; i <= 4; ++i) fader.allGradients.push_back(Art("Backgrounds/gradient-" + std::to_string(i)));
  // Each blend takes about four seconds, in steps of at most two colour levels: smooth to the eye,
  // and five redraws a second instead of twenty-five.
  fader.fadeStep = 0.05f;
  fader.fadeDelay = 0.2f;
  blend.material.SetTexture(engine::UiBlendImage::FIRST_TEXTURE, fader.allGradients.front());
  return n;
}

engine::Node& BuildLevelSelectScene(engine::Node& parent) {
  EnsureGuiResources(parent);
  auto& scene = AddScenePanel<LevelSelectScene>(parent, "LevelSelectScene");
  Node& root = scene.node();

  auto& swipes = root.AddComponent<LevelSelectionTouchHandler>();
  scene.touchListener = [h = &swipes](bool on) { h->acceptsTouchEvents = on; };

  AddRoundButton(root, "BackButton", {112, 124}, "back", [] {
    BackButton::UI_LevelSelect_ClickBackButton();
    audio::SoundManager::PlayBackButtonClick();
  });
  AddRoundButton(root, "SettingsButton", {968, 124}, "settings", [] { SettingsButton::UI_LevelSelect_ClickSettingsButton(); });
  AddText(root, "Title", {540, 120}, {620, 90}, "SEQUENCES", TITLE_SIZE, true, INK);

  Node& carousel = AddNode(root, "Carousel", {540, CAROUSEL_Y});
  carousel.transform().localScale = {CAROUSEL_SCALE, CAROUSEL_SCALE, 1};
  auto& behaviour = carousel.AddComponent<SequenceSelectionBehaviour>();
  // Left and right first so the centre card draws over their edges.
  SequenceCardController& left = BuildSequenceCard(carousel, "LeftCard", swipes);
  SequenceCardController& right = BuildSequenceCard(carousel, "RightCard", swipes);
  SequenceCardController& centre = BuildSequenceCard(carousel, "CenterCard", swipes);
  behaviour.cards = {&centre.node(), &left.node(), &right.node()};
  scene.timeCardsController = &AddMenuTimeCards(root, {540, 1560});
  scene.helpTextController = &AddHelpArea(root, {540, 1788});
  return root;
}

}  // namespace mavrel::ui
