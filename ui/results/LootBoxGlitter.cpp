#include "ui/results/LootBoxGlitter.h"

#include "engine/Node.h"

namespace mavrel::ui {

void LootBoxGlitter::OnActivateLootBoxGlitter(bool activate) {
  activated_ = activate;
  Apply();
}

void LootBoxGlitter::OnPlayLootBoxGlitter(bool activate) {
  playing_ = activate;
  Apply();
}

void LootBoxGlitter::OnUpdate() {
  if (allowed && allowed() != shownAllowed_) Apply();
}

void LootBoxGlitter::Apply() {
  shownAllowed_ = !allowed || allowed();
  if (!sparkles) return;
  const bool on = activated_ && shownAllowed_;
  sparkles->node().SetActive(on);
  if (on && playing_) {
    if (!sparkles->IsPlaying()) sparkles->Play();
  } else {
    sparkles->Stop();
  }
}

}  // namespace mavrel::ui
