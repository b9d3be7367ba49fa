// Builders of the menu and result scenes: each makes its scene's nodes and components under a
// parent and returns the scene's node. The parent must be inside the game controller's subtree
// (the scenes listen to the game's messages); each scene node carries its own canvas.
#pragma once

#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/OpacityGroup.h"
#include "ui/MenuTimeCardsController.h"
#include "ui/TimeCardButtonsController.h"
#include "ui/UiKit.h"

namespace mavrel::ui {

// The slowly blending gradient behind the menus, filling the screen; build it before the scenes.
engine::Node& BuildMenuBackground(engine::Node& parent);
// ModeSelectScene: the mode carousel (sequences, move challenges, survival, practice) with its swipe handler.
engine::Node& BuildModeSelectScene(engine::Node& parent);
// LevelSelectScene: back and settings buttons, the three-card sequence carousel and its swipe handler.
engine::Node& BuildLevelSelectScene(engine::Node& parent);
// MoveChallengeSelectScene: the back button and the carousel of the three move challenges.
engine::Node& BuildMoveChallengeSelectScene(engine::Node& parent);
// LevelCompletedScene with its ScorePanel.
engine::Node& BuildLevelCompletedScene(engine::Node& parent);
// LevelFailedScene: restart and menu buttons and the consolation box.
engine::Node& BuildLevelFailedScene(engine::Node& parent);
// AchievementsScene: the twelve achievements, locked and unlocked, with a back button.
engine::Node& BuildAchievementsScene(engine::Node& parent);
// The achievement toast above every scene; build it last.
engine::Node& BuildAchievementToast(engine::Node& parent);
// DailyRewardScene: the day of the streak, its chest and the buttons to take it (or double it).
engine::Node& BuildDailyRewardScene(engine::Node& parent);
// LootBoxOpenScene2: the box show with its card counters, the boxes left and the pool of flying cards.
engine::Node& BuildLootBoxOpenScene(engine::Node& parent);

// The promotion panel that stands in for rewarded adverts on the desktop: drawn over every scene,
// so build it after them.
engine::Node& BuildPromotionPanel(engine::Node& parent);

// The three time-card counters (+5, +10, +15) side by side, centred at `at`; cards `cardWidth`
// wide with `spacing` between them. The menus and the loot-box scene show them.
MenuTimeCardsController& AddMenuTimeCards(engine::Node& parent, engine::Vec2 at, float cardWidth = 110,
                                          float spacing = 56);
// The three in-game time-card buttons at the foot of the game screen, the clock's flashes behind
// the clock at `clockAt` and the "+N" that rises beside it; `hud` must hear the game's messages.
TimeCardButtonsController& BuildTimeCardButtons(engine::Node& hud, engine::Vec2 clockAt);
// PauseScene: resume, the three pages, quit or back, and the guarded reset.
engine::Node& BuildPauseScene(engine::Node& parent);
// PauseScene_Sounds: music, sound effects, vibration and notifications switches.
engine::Node& BuildPauseSoundsScene(engine::Node& parent);
// PauseScene_Languages: a button per language, named in that language.
engine::Node& BuildPauseLanguagesScene(engine::Node& parent);
// PauseScene_GameServices: the game-services switch and the places of sign-in and achievements.
engine::Node& BuildPauseGameServicesScene(engine::Node& parent);
// The keyboard's focus ring over everything (build it last), with the arrows' carousel turns.
engine::Node& BuildKeyboardFocus(engine::Node& parent);

// A hidden scene node of class T: canvas, opacity group and the scene component.
template <class T>
T& AddScenePanel(engine::Node& parent, const char* name) {
  engine::Node& n = kit::AddNode(parent, name);
  kit::KeepFamilies(n);
  // Hidden scenes are not drawn; the registry switches the canvas on when the scene shows.
  n.AddComponent<engine::Canvas>().SetEnabled(false);
  auto& group = n.AddComponent<engine::OpacityGroup>();
  group.alpha = 0;
  auto& scene = n.AddComponent<T>();
  scene.canvasGroup = &group;
  return scene;
}

}  // namespace mavrel::ui
