#include "ui/menus/SequenceCardController.h"

#include <algorithm>

#include "audio/LanguageSettings.h"
#include "audio/Localisation.h"
#include "audio/SoundManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiFocus.h"
#include "engine/Node.h"
#include "game/GameController.h"
#include "game/NormalGameMode.h"
#include "game/TutorialGameMode.h"
#include "model/LevelLoader.h"
#include "model/Sequence.h"
#include "model/SequenceLoader.h"
#include "progress/CoolDown.h"
#include "progress/PuzzlePlayerStats.h"
#include "ui/kit/GUIResourcesContainer.h"
#include "util/Easing.h"
#include "core/MenuMessages.h"

namespace mavrel::ui {

using progress::LootBoxType;
using progress::PuzzlePlayerStats;

namespace {

void SetGroup(engine::OpacityGroup* g, float alpha, bool touchable) {
  if (!g) return;
  g->alpha = alpha;
  g->interactable = touchable;
  g->blocksRaycasts = touchable;
}

template <class M>
void BroadcastFromController() {
  if (game::GameController::IsInstantiated()) game::GameController::Instance().Broadcast<M>();
}

}  // namespace

std::map<int, std::string> SequenceCardController::DefaultTutorialTranslation() {
  return audio::Localisation::Table("TUTORIAL");
}

std::map<int, std::string> SequenceCardController::DefaultNormalTranslation() {
  return audio::Localisation::Table("NORMAL");
}

std::string SequenceCardController::Caption(const std::map<int, std::string>& table) {
  return audio::LanguageSettings::GetByLanguage(table, "of the sequence card's captions");
}

void SequenceCardController::OnCreate() {
  if (!rect) rect = &node();
  if (!cg) cg = node().GetComponent<engine::OpacityGroup>();
  if (tutorialTranslation.empty()) tutorialTranslation = DefaultTutorialTranslation();
  if (normalTranslation.empty()) normalTranslation = DefaultNormalTranslation();
}

void SequenceCardController::OnStart() {
  // The difficulty face stays hidden until the play button turns the card.
  SetGroup(_difficultySelectGroup, 0, false);
  ResetLockAnimation();
}

void SequenceCardController::SetSequenceNumber(int number, bool waitingUnlock, bool forcedUpdate) {
  if (number == sequenceNumber && !forcedUpdate) return;
  sequenceNumber = number;
  if (number >= 1 && number <= model::SequenceLoader::maxSequenceNumber() &&
      model::SequenceLoader::FindSequence(number)) {
    UpdateCardDetails(waitingUnlock);
    SetGroup(cg, 1, true);
  } else {
    SetGroup(cg, 0, false);
  }
}

void SequenceCardController::SetX(float x) {
  engine::Node& n = rect ? *rect : node();
  n.transform().localPosition.x = x;
}

void SequenceCardController::UpdateCardDetails(bool waitingUnlock) {
  DisplayLevelGroup(FACE_SECONDS);
  if (sequenceNumberText) sequenceNumberText->text = std::to_string(sequenceNumber);

  auto sequence = model::SequenceLoader::FindSequence(sequenceNumber);
  for (engine::Node* slot : boxes) slot->SetActive(false);
  if (sequence) {
    const size_t pictures = sequence->levels.size();
    const bool two = pictures == 4;
    if (glg) {
      glg->columns = two ? 2 : 3;
      glg->cellSize = two ? twoColumnCell : threeColumnCell;
    }
    for (size_t i = 0; i < pictures && i < boxes.size(); ++i) {
      boxes[i]->SetActive(true);
      if (auto* e = boxes[i]->GetComponent<engine::UiElement>()) e->size = glg ? glg->cellSize : e->size;
      if (i < thumbnails.size() && thumbnails[i]) {
        thumbnails[i]->sprite = model::LevelLoader::GetLevelThumbnail(sequence->levels[i].levelNumber.level);
        if (glg) thumbnails[i]->size = glg->cellSize * 0.92f;
      }
    }
    if (pictures > boxes.size())
      engine::Log::Warning("Sequence " + std::to_string(sequenceNumber) + " has " + std::to_string(pictures) +
                           " pictures but its card has " + std::to_string(boxes.size()) + " thumbnail slots");
    if (glg) {
      glg->Layout();
      const int rows = static_cast<int>((std::min(pictures, boxes.size()) + glg->columns - 1) / glg->columns);
      float height = rows * glg->cellSize.y + std::max(0, rows - 1) * glg->spacing + thumbnailAreaPadding;
      height = std::max(height, thumbnailAreaMinHeight);
      if (thumbnailArea) thumbnailArea->size.y = height;
      if (lockVeil) lockVeil->size.y = height;
    }
  }

  const bool unlocked = PuzzlePlayerStats::sequenceUnlockState.IsActivated(sequenceNumber) || sequenceNumber == 1;
  const bool lockPlaying = IsAnimating();
  if (!lockPlaying && !waitingUnlock) {
    ShowLockedFace(!unlocked);
    ResetLockAnimation();
  } else if (!lockPlaying && waitingUnlock) {
    ShowLockedFace(true);
  }
}

void SequenceCardController::ShowLockedFace(bool locked) {
  if (cardContentGroup) cardContentGroup->SetActive(!locked);
  if (lockedGroup) lockedGroup->SetActive(locked);
}

void SequenceCardController::ResetLockAnimation() {
  if (openLockAnimation && openLockAnimation->HasState(LOCK_CLOSED_STATE)) openLockAnimation->Play(LOCK_CLOSED_STATE);
}

void SequenceCardController::OpenSequenceLock(const model::Sequence& sequence) {
  if (sequence.sequenceNumber != sequenceNumber || !openLockAnimation) return;
  openLockAnimation->Play(LOCK_OPEN_STATE);
}

bool SequenceCardController::IsAnimating() const {
  return openLockAnimation && openLockAnimation->CurrentState() == LOCK_OPEN_STATE && !openLockAnimation->Finished();
}

void SequenceCardController::UpdateRewardBoxes() {
  auto sequence = model::SequenceLoader::FindSequence(sequenceNumber);
  if (!sequence || !GUIResourcesContainer::IsInstantiated()) return;
  const engine::Prefs& store = engine::Prefs::Current();
  const RewardsShown now{sequenceNumber, &store, store.ChangeCount(), engine::Clock::Now().ToSeconds()};
  if (now == rewardsShown_) return;
  rewardsShown_ = now;
  const GUIResourcesContainer& gui = GUIResourcesContainer::Instance();

  const LootBoxType normalType = sequence->lootDownGrade ? LootBoxType::CHEAP : LootBoxType::NORMAL;
  const BoxSprites& normalSprites = gui.GetBoxSprites(normalType);
  if (normalLid) normalLid->sprite = normalSprites.lid;
  if (normalBottom) normalBottom->sprite = normalSprites.bottom;
  if (normalButtonLid) normalButtonLid->sprite = normalSprites.lid;
  if (normalButtonBottom) normalButtonBottom->sprite = normalSprites.bottom;
  SetCoolDownDisplay(normalLid, normalBottom, normalCoolDown, false);

  const bool hasHard = sequenceNumber != 1;
  for (engine::Component* c : {static_cast<engine::Component*>(hardLid), static_cast<engine::Component*>(hardBottom),
                               static_cast<engine::Component*>(hardCoolDown),
                               static_cast<engine::Component*>(hardRewardText)})
    if (c) c->node().SetActive(hasHard);
  if (hardRewardGroup)
    if (engine::Node* shadow = hardRewardGroup->Find("Shadow")) shadow->SetActive(hasHard);
  if (normalRewardGroup) normalRewardGroup->transform().localPosition.x = hasHard ? normalBoxX : normalBoxAloneX;
  if (!hasHard) return;
  const LootBoxType hardType = sequence->lootDownGrade ? LootBoxType::NORMAL : LootBoxType::EXPENSIVE;
  const BoxSprites& hardSprites = gui.GetBoxSprites(hardType);
  if (hardLid) hardLid->sprite = hardSprites.lid;
  if (hardBottom) hardBottom->sprite = hardSprites.bottom;
  if (hardButtonLid) hardButtonLid->sprite = hardSprites.lid;
  if (hardButtonBottom) hardButtonBottom->sprite = hardSprites.bottom;
  SetCoolDownDisplay(hardLid, hardBottom, hardCoolDown, true);
}

void SequenceCardController::SetCoolDownDisplay(engine::UiImage* lid, engine::UiImage* bottom, engine::UiText* text,
                                                bool isHard) {
  auto sequence = model::SequenceLoader::FindSequence(sequenceNumber);
  if (!sequence) return;
  const engine::DateTime now = engine::Clock::Now();
  const engine::DateTime end = isHard ? PuzzlePlayerStats::hardSequenceRewardCoolDown.GetCoolDownEnd(*sequence)
                                      : PuzzlePlayerStats::sequenceRewardCoolDown.GetCoolDownEnd(*sequence);
  const bool completed = isHard ? PuzzlePlayerStats::sequenceHardCompleted.IsActivated(*sequence)
                                : PuzzlePlayerStats::sequenceCompleted.IsActivated(*sequence);
  const bool available = progress::CoolDown::IsCoolDownDone(now, end) || !completed;
  const engine::Color c = available ? GUIResourcesContainer::visibleColor : GUIResourcesContainer::transparentColor;
  if (lid) lid->color = c;
  if (bottom) bottom->color = c;
  if (text) text->text = available ? std::string() : progress::CoolDown::GetTimeLeft(now, end);
}

void SequenceCardController::StartFace(engine::Routine routine) {
  if (face_) StopRoutine(face_);
  face_ = StartRoutine(std::move(routine));
}

void SequenceCardController::DisplayDifficultyGroup(float seconds) { StartFace(TurnToDifficulty(this, seconds)); }

void SequenceCardController::DisplayLevelGroup(float seconds) { StartFace(TurnToPictures(this, seconds)); }

engine::Routine SequenceCardController::TurnToDifficulty(SequenceCardController* self, float seconds) {
  const bool tutorial = self->sequenceNumber == 1;
  if (self->hard) self->hard->node().SetActive(!tutorial);
  if (self->normalGameModeText)
    self->normalGameModeText->text = Caption(tutorial ? self->tutorialTranslation : self->normalTranslation);
  if (self->normalButton) self->normalButton->transform().localPosition.y = tutorial ? self->normalButtonAloneY : self->normalButtonY;
  if (!self->_displayLevelGroup || !self->_difficultySelectGroup) co_return;
  co_yield CrossFade(self, self->_displayLevelGroup, self->_difficultySelectGroup, seconds);
  BroadcastFromController<game::DisplayModeSelectMessage>();
}

engine::Routine SequenceCardController::TurnToPictures(SequenceCardController* self, float seconds) {
  if (!self->_displayLevelGroup || !self->_difficultySelectGroup) co_return;
  co_yield CrossFade(self, self->_difficultySelectGroup, self->_displayLevelGroup, seconds);
  BroadcastFromController<game::DisplayLevelSelectMessage>();
}

engine::Routine SequenceCardController::CrossFade(SequenceCardController* self, engine::OpacityGroup* from,
                                                  engine::OpacityGroup* to, float seconds) {
  SetGroup(from, from->alpha, false);
  SetGroup(to, to->alpha, false);
  const float fromStart = from->alpha, toStart = to->alpha;
  float elapsed = 0;
  while (elapsed < seconds) {
    float k = elapsed / seconds;
    from->alpha = fromStart + (0 - fromStart) * util::Easing::Quartic::Out(k);
    to->alpha = toStart + (1 - toStart) * util::Easing::Quartic::In(k);
    elapsed += self->time().deltaTime;
    co_yield engine::Wait::EndOfFrame();
  }
  from->alpha = 0;
  SetGroup(to, 1, true);
}

void SequenceCardController::UI_LevelSelect_ModeSelect_ClickPlayButton() {
  DisplayDifficultyGroup(FACE_SECONDS);
  // From the keyboard the choice goes on at the normal game.
  if (auto* normal = normalButton ? normalButton->GetComponent<engine::Button>() : nullptr) engine::UiFocus::Request(*normal);
}

void SequenceCardController::UI_LevelSelect_ModeSelect_ClickPlayNormalButton() { StartSequence(false); }

void SequenceCardController::UI_LevelSelect_ModeSelect_ClickPlayHardButton() { StartSequence(true); }

void SequenceCardController::UI_LevelSelect_ModeSelect_ClickCancelModeSelectButton() {
  DisplayLevelGroup(FACE_SECONDS);
  audio::SoundManager::PlayBackButtonClick();
}

void SequenceCardController::UI_LevelSelect_ClickLock() {
  audio::SoundManager::PlayLocked();
  if (openLockAnimation && !IsAnimating() && openLockAnimation->HasState(LOCK_SHAKE_STATE))
    openLockAnimation->Play(LOCK_SHAKE_STATE);
}

void SequenceCardController::StartSequence(bool hardOn) {
  auto sequence = model::SequenceLoader::FindSequence(sequenceNumber);
  if (!sequence) {
    engine::Log::Error("No sequence " + std::to_string(sequenceNumber) + " to start");
    return;
  }
  // The first sequence is always the tutorial, which has no hard play.
  const bool tutorial = sequenceNumber == 1;
  if (!tutorial && !PuzzlePlayerStats::sequenceUnlockState.IsActivated(sequenceNumber)) {
    engine::Log::Warning("Sequence " + std::to_string(sequenceNumber) + " is locked; it does not start");
    return;
  }
  sequence->SetIsHard(hardOn && !tutorial);
  std::shared_ptr<game::GameMode> mode;
  if (tutorial) mode = std::make_shared<game::TutorialGameMode>();
  else mode = std::make_shared<game::NormalGameMode>();
  mode->InitGameMode(sequence);
  mode->CreateNew();
  game::GameController::Instance().StartMode(mode);
}

}  // namespace mavrel::ui
