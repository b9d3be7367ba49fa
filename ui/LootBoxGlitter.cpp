#include "ui/LootBoxGlitter.h"

#include "engine/Node.h"

namespace mavrel::ui {

void LootBoxGlitter::OnActivateLootBoxGlitter(bool activate) {
  if (sparkles) sparkles->node().SetActive(activate && (!allowed || allowed()));
}

void LootBoxGlitter::OnPlayLootBoxGlitter(bool activate) {
  if (!sparkles) return;
  if (activate && (!allowed || allowed())) sparkles->Play();
  else sparkles->Stop();
}

void LootBoxGlitter::OnUpdate() {
  if (!sparkles || !allowed || allowed() || !sparkles->node().ActiveSelf()) return;
  sparkles->Stop();
  sparkles->node().SetActive(false);
}

}  // namespace mavrel::ui
