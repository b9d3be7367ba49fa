// The base of every menu and overlay scene: fades in and out over 0.3 s, touchable only when shown.
//
// Life of a panel: hidden (alpha 0, canvas off, untouchable) -> DisplayScene (BeforeDisplay, canvas
// on, fading in, untouchable) -> shown (alpha 1, touchable, AfterDisplay) -> HideScene (BeforeHide,
// untouchable at once, fading out) -> hidden (canvas off, AfterHide). A display or hide during a
// fade stops that fade and fades from the alpha reached.
#pragma once

#include <functional>
#include <memory>

#include "engine/Canvas.h"
#include "engine/Node.h"
#include "core/TorvaneSingletonBehaviour.h"
#include "engine/OpacityGroup.h"
#include "ui/kit/Scenes.h"
#include "util/Easing.h"
#include "util/FrameRateSetter.h"
#include "util/RoutineScheduler.h"

namespace mavrel::ui {

inline constexpr float PANEL_FADE_SECONDS = 0.3f;

template <class T>
class TorvanePanel : public game::TorvaneSingletonBehaviour<T>, public SceneListener {
 public:
  engine::OpacityGroup* canvasGroup = nullptr;  // required: the group of the panel's subtree
  bool defaultScene = false;
  bool skipFadeIn = false;
  // Optional: follows the panel's touch state (a touch listener's accepts-touch flag).
  std::function<void(bool)> touchListener;

  void OnStart() override { Scenes::AddSceneListener(*this); }

  void Init() override {
    if (defaultScene) {
      BeforeDisplay();
      DisableTouch(false);
      canvasGroup->alpha = 1;
      AfterDisplay();
    } else {
      BeforeHide();
      DisableTouch(true);
      canvasGroup->alpha = 0;
      AfterHide();
    }
  }
  void DisplayScene() override {
    util::FrameRateSetter::High();
    BeforeDisplay();
    EnableDisplayCanvas(true);
    setAlpha(1);
  }
  void HideScene() override {
    BeforeHide();
    DisableTouch(true);
    setAlpha(0);
  }
  void DisableTouch(bool disable) override {
    canvasGroup->blocksRaycasts = !disable;
    canvasGroup->interactable = !disable;
    if (touchListener) touchListener(!disable);
  }
  bool IsDefaultScene() const override { return defaultScene; }
  bool IsVisible() const override { return canvasGroup->alpha > 0; }
  void EnableDisplayCanvas(bool enable) override {
    if (auto* canvas = this->node().template GetComponent<engine::Canvas>()) canvas->SetEnabled(enable);
  }
  const std::string& SceneName() const override { return SceneNameOf<T>(); }
  // The fade running now, if any.
  util::SequencedQueue* Fade() const { return queue_.get(); }

 protected:
  virtual void AfterHide() {}
  virtual void AfterDisplay() {}
  virtual void BeforeHide() {}
  virtual void BeforeDisplay() {}

  virtual void setAlpha(float target) {
    if (queue_) {
      queue_->Stop();
      queue_.reset();
    }
    float alpha = canvasGroup->alpha;
    if (alpha == target) return;
    queue_ = std::make_shared<util::SequencedQueue>();
    if (alpha < target) queue_->Add(DisplayFade(this, target)).Add(PanelVisible(this));
    else queue_->Add(HideFade(this, target)).Add(PanelHidden(this));
    queue_->Start(*this);
  }

 private:
  static engine::Routine DisplayFade(TorvanePanel* self, float target) {
    self->EnableDisplayCanvas(true);
    if (self->skipFadeIn) {
      self->canvasGroup->alpha = target;
      co_return;
    }
    co_yield Fade(self, target, util::Easing::Quadratic::Out);
  }
  static engine::Routine HideFade(TorvanePanel* self, float target) {
    co_yield Fade(self, target, util::Easing::Quadratic::In);
    self->EnableDisplayCanvas(false);
  }
  // Moves the group's alpha to `target` over the fade's duration, shaped by `ease`.
  static engine::Routine Fade(TorvanePanel* self, float target, float (*ease)(float)) {
    float start = self->canvasGroup->alpha;
    float elapsed = 0;
    while (elapsed < PANEL_FADE_SECONDS) {
      self->canvasGroup->alpha = start + (target - start) * ease(elapsed / PANEL_FADE_SECONDS);
      elapsed += self->time().deltaTime;
      co_yield engine::Wait::EndOfFrame();
    }
    self->canvasGroup->alpha = target;
  }
  static engine::Routine PanelVisible(TorvanePanel* self) {
    co_yield engine::Wait::EndOfFrame();
    self->canvasGroup->blocksRaycasts = true;
    self->canvasGroup->interactable = true;
    if (self->touchListener) self->touchListener(true);
    self->AfterDisplay();
  }
  static engine::Routine PanelHidden(TorvanePanel* self) {
    co_yield engine::Wait::EndOfFrame();
    self->AfterHide();
  }

  std::shared_ptr<util::SequencedQueue> queue_;
};

// The base of the game board's scene: shown and hidden at once, and always reports itself visible.
template <class T>
class TorvaneGameScene : public game::TorvaneSingletonBehaviour<T>, public SceneListener {
 public:
  std::function<void(bool)> touchListener;
  engine::Node* sceneRoot = nullptr;
  engine::OpacityGroup* canvasGroup = nullptr;  // optional
  bool defaultScene = false;
  bool visible = true;

  void OnStart() override { Scenes::AddSceneListener(*this); }

  void Init() override {
    if (defaultScene) return;
    DisableTouch(true);
    if (canvasGroup) canvasGroup->alpha = 0;
  }
  void DisplayScene() override {
    if (touchListener) touchListener(true);
    BeforeDisplay();
    if (canvasGroup) {
      canvasGroup->alpha = 1;
      canvasGroup->blocksRaycasts = true;
      canvasGroup->interactable = true;
      EnableDisplayCanvas(true);
    }
    AfterDisplay();
  }
  void HideScene() override {
    DisableTouch(true);
    BeforeHide();
    if (canvasGroup) {
      canvasGroup->alpha = 0;
      EnableDisplayCanvas(false);
    }
    AfterHide();
  }
  void DisableTouch(bool disable) override {
    if (touchListener) touchListener(!disable);
    if (canvasGroup) {
      canvasGroup->blocksRaycasts = !disable;
      canvasGroup->interactable = !disable;
    }
  }
  bool IsDefaultScene() const override { return defaultScene; }
  bool IsVisible() const override { return visible; }
  void EnableDisplayCanvas(bool enable) override {
    if (!canvasGroup) return;
    if (auto* canvas = canvasGroup->node().template GetComponent<engine::Canvas>()) canvas->SetEnabled(enable);
  }
  const std::string& SceneName() const override { return SceneNameOf<T>(); }

 protected:
  virtual void AfterHide() {}
  virtual void AfterDisplay() {}
  virtual void BeforeHide() {}
  virtual void BeforeDisplay() {}
};

// A panel of several independently faded parts, shown and hidden at once.
template <class T>
class TorvaneComplexPanel : public game::TorvaneSingletonBehaviour<T>, public SceneListener {
 public:
  std::vector<engine::OpacityGroup*> canvasGroups;
  bool defaultScene = false;
  bool visible = false;

  void OnStart() override { Scenes::AddSceneListener(*this); }

  void Init() override {
    BeforeHide();
    if (!defaultScene) DisableTouch(true);
    AfterHide();
  }
  void DisplayScene() override {
    BeforeDisplay();
    for (auto* g : canvasGroups) {
      g->alpha = 1;
      g->blocksRaycasts = g->interactable = true;
      SetCanvas(*g, true);
    }
    visible = true;
    AfterDisplay();
  }
  void HideScene() override {
    BeforeHide();
    for (auto* g : canvasGroups) {
      g->alpha = 0;
      SetCanvas(*g, false);
    }
    visible = false;
    AfterHide();
  }
  void DisableTouch(bool disable) override {
    for (auto* g : canvasGroups) g->blocksRaycasts = g->interactable = !disable;
  }
  bool IsDefaultScene() const override { return defaultScene; }
  bool IsVisible() const override { return visible; }
  void EnableDisplayCanvas(bool enable) override {
    for (auto* g : canvasGroups) SetCanvas(*g, enable);
  }
  const std::string& SceneName() const override { return SceneNameOf<T>(); }

 protected:
  virtual void AfterHide() {}
  virtual void AfterDisplay() {}
  virtual void BeforeHide() {}
  virtual void BeforeDisplay() {}

 private:
  static void SetCanvas(engine::OpacityGroup& g, bool on) {
    if (auto* canvas = g.node().template GetComponent<engine::Canvas>()) canvas->SetEnabled(on);
  }
};

}  // namespace mavrel::ui
