#include "ui/kit/ConfirmDialog.h"

#include <algorithm>

#include "audio/LanguageSettings.h"
#include "audio/SoundManager.h"
#include "engine/Context.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiImage.h"
#include "ui/kit/UiKit.h"

namespace mavrel::ui {

namespace {
struct DialogState {
  ConfirmDialog* open = nullptr;
};
DialogState& State() { return engine::Context::Current().Get<DialogState>(); }
}  // namespace

ConfirmDialog* ConfirmDialog::Current() { return State().open; }

void ConfirmDialog::Open() {
  open_ = true;
  openFor_ = 0;
  ShowBody();
  node().SetActive(true);
  if (group) group->alpha = 0;
  if (confirmButton) confirmButton->interactable = false;
  if (confirmGroup) confirmGroup->alpha = 0.45f;
  State().open = this;
  if (cancelButton) engine::UiFocus::Request(*cancelButton);
}

void ConfirmDialog::ShowBody() {
  if (!body) return;
  std::string text;
  for (const std::string& key : bodyKeys) text += (text.empty() ? "" : "\n") + audio::LanguageSettings::Translate(key);
  body->text = text;
}

void ConfirmDialog::Close() {
  open_ = false;
  node().SetActive(false);
  if (State().open == this) State().open = nullptr;
}

void ConfirmDialog::OnDestroy() {
  if (State().open == this) State().open = nullptr;
}

void ConfirmDialog::Confirm() {
  if (!Armed()) return;
  Close();
  if (onConfirm) onConfirm();
}

void ConfirmDialog::OnUpdate() {
  if (!open_) return;
  openFor_ += time().unscaledDeltaTime;
  if (group) group->alpha = std::min(1.0f, openFor_ / FADE_SECONDS);
  if (Armed()) {
    if (confirmButton) confirmButton->interactable = true;
    if (confirmGroup) confirmGroup->alpha = 1;
  }
}

ConfirmDialog& BuildConfirmDialog(engine::Node& parent, const char* name, const ConfirmDialogTexts& texts, float cardY,
                                  float cardHeight, float confirmY, float cancelY) {
  using namespace kit;
  engine::Node& root = AddNode(parent, name);
  auto& dialog = root.AddComponent<ConfirmDialog>();
  dialog.group = &AddGroup(root, 0);
  // The shade catches every press, so nothing of the scene below can be hit while it is open.
  auto& shade = AddPanel(root, "Shade", {540, 960}, {1080 * 3, 1920 * 2}, INDIGO_DEEP.WithAlpha(0.7f), 0);
  shade.raycastTarget = true;
  const Vec2 card{980, cardHeight};
  AddSoftShadow(root, {540, cardY}, card, 22);
  AddPanel(root, "Card", {540, cardY}, card, CARD, 56);
  const float top = cardY - cardHeight / 2;
  AddText(root, "Title", {540, top + 110}, {900, 100}, texts.title, TITLE_SIZE, true, INK);
  // Room for three lines at full size: a sentence that is long in some language takes two.
  for (const char* line : {texts.line1, texts.line2})
    if (line) dialog.bodyKeys.push_back(line);
  if (!dialog.bodyKeys.empty()) {
    dialog.body = &AddWrappedValueText(root, "Body", {540, top + 240}, {900, 150}, "", SMALL_SIZE, false, INK_MUTED);
    dialog.body->balanced = true;
  }
  // Its buttons are drawn at one size, apart from those of the scene behind.
  KeepFamilies(root);
  ConfirmDialog* d = &dialog;
  engine::Node& confirm = AddNode(root, "Confirm", {0, 0});
  dialog.confirmGroup = &AddGroup(confirm);
  dialog.confirmButton = &AddMenuButton(confirm, "ConfirmButton", confirmY, "pill_coral", "check", texts.confirm,
                                        [d] { d->Confirm(); });
  dialog.cancelButton = &AddMenuButton(root, "CancelButton", cancelY, "pill_indigo", "close", texts.cancel,
                                       [d] {
                                         audio::SoundManager::PlayBackButtonClick();
                                         d->Close();
                                       },
                                       INK);
  root.SetActive(false);
  return dialog;
}

}  // namespace mavrel::ui
