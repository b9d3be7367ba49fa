#include "ui/loot/LootCardMoveController.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "ui/loot/LootBoxContentController.h"
#include "ui/loot/LootSceneTimeCardsBehaviour.h"
#include "util/Easing.h"

namespace mavrel::ui {

namespace {

void SetLocal(engine::Node& node, engine::Vec2 p) {
  node.transform().localPosition.x = p.x;
  node.transform().localPosition.y = p.y;
}

}  // namespace

void LootCardMoveController::OnCreate() {
  if (timeCardAnimator) executeTime = timeCardAnimator->ClipLength(ROTATE_CARD_CLIP);
}

void LootCardMoveController::Play(progress::TimeCardSize cardSize, bool direction, const LootBoxContentController* show) {
  owner = show;
  size = cardSize;
  if (card) card->SetImage(cardSize);
  Reset();
  if (timeCardAnimator) {
    timeCardAnimator->speed = std::max(1.0f, LootBoxContentController::CARD_SPEED_UP * static_cast<float>(owner ? owner->speedUp : 0));
    timeCardAnimator->PlayOnAllLayers(IDLE_STATE);
    timeCardAnimator->SetBool(RIGHT_PARAMETER, direction);
    timeCardAnimator->SetBool(PLAY_ANIMATION_PARAMETER, true);
  }
  target_ = {25.0f * static_cast<float>(engine::Random::Range(-8, 8)),
             -(200.0f + 50.0f * static_cast<float>(engine::Random::Range(0, 4)))};
  move_ = StartRoutine(Move(this, startPosition, target_, util::Easing::Sinusoidal::InOut, false));
}

void LootCardMoveController::AddToLoot() {
  MenuTimeCardController* counter = GetTargetController();
  if (!counter || !node().Parent()) return;
  StopRoutine(move_);
  const engine::Vec3 at = node().transform().localPosition;
  const engine::Vec3 counterAt = node().Parent()->transform().InverseTransformPoint(counter->node().transform().Position());
  move_ = StartRoutine(Move(this, {at.x, at.y}, {counterAt.x, counterAt.y}, util::Easing::Sinusoidal::In, true));
}

void LootCardMoveController::Reset() {
  StopRoutine(move_);
  if (card) card->node().transform().localScale = {0, 0, 1};
  SetLocal(node(), startPosition);
  if (timeCardAnimator) {
    timeCardAnimator->SetBool(PLAY_ANIMATION_PARAMETER, false);
    timeCardAnimator->PlayOnAllLayers(IDLE_STATE);
  }
}

MenuTimeCardController* LootCardMoveController::GetTargetController() const {
  return LootSceneTimeCardsBehaviour::IsInstantiated() ? LootSceneTimeCardsBehaviour::Instance().For(size) : nullptr;
}

engine::Routine LootCardMoveController::Move(LootCardMoveController* self, engine::Vec2 from, engine::Vec2 to,
                                             float (*ease)(float), bool landing) {
  const float duration = self->executeTime;
  float elapsed = 0;
  while (elapsed < duration) {
    SetLocal(self->node(), from + (to - from) * ease(elapsed / duration));
    const float dt = self->time().deltaTime;
    const int speedUp = self->owner ? self->owner->speedUp : 0;
    elapsed += std::max(dt, dt * static_cast<float>(speedUp) * LootBoxContentController::CARD_SPEED_UP);
    co_yield engine::Wait::NextFrame();
  }
  SetLocal(self->node(), to);
  if (landing) self->Landed();
}

void LootCardMoveController::Landed() {
  if (timeCardAnimator) timeCardAnimator->SetBool(PLAY_ANIMATION_PARAMETER, false);
  if (MenuTimeCardController* counter = GetTargetController()) {
    counter->Flash();
    counter->Increase();
    counter->node().transform().localScale = {1, 1, 1};
  }
  audio::SoundManager::PlayCardCollect(size);
  if (LootBoxContentController::IsInstantiated()) LootBoxContentController::Instance().AnimationEnded();
}

}  // namespace mavrel::ui
