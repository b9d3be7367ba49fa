#include "devtools/LevelCardExportController.h"

#include <algorithm>
#include <filesystem>

#include "engine/UserFiles.h"
#include "model/SequenceLoader.h"
#include "ui/kit/UiKit.h"

namespace mavrel::devtools {

void LevelCardExportController::OnStart() {
  if (pathField && pathField->Text().empty()) pathField->SetText(DefaultFile());
  if (status && status->Last().empty()) status->Say("NOTHING IS KEPT BUT WHAT YOU EXPORT", LevelCreatorStatus::Tone::Note);
  Show();
}

void LevelCardExportController::OnLateUpdate() {
  if (card && card->Version() != shownVersion_) Show();
  if (AskingToReplace() && ((pathField && pathField->Text() != replacing_) ||
                            (card && card->Version() != replacingVersion_) || lootDownGrade != replacingDowngrade_))
    StopAsking();
}

std::string LevelCardExportController::DefaultFile() const {
  for (int next = std::max(0, model::SequenceLoader::maxSequenceNumber()) + 1;; ++next) {
    const std::filesystem::path file = folder / ("sequence-" + std::to_string(next) + ".txt");
    std::error_code ec;
    if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found)
      return file.string();
  }
}

void LevelCardExportController::StopAsking() {
  replacing_.clear();
  replacingLine_.clear();
  if (exportCaption) exportCaption->text = "EXPORT";
}

SequenceLine LevelCardExportController::Line() const {
  if (!card) return {{}, "THE CARD HOLDS NO PICTURE"};
  for (int k = 0; k < static_cast<int>(card->imageDatas.size()); ++k) {
    if (!card->CountProblem(k).empty())
      return {{}, "SLOT " + std::to_string(k + 1) + ": " + card->CountProblem(k)};
  }
  return ComposeSequenceLine(card->Card(), lootDownGrade);
}

void LevelCardExportController::Show() {
  shownVersion_ = card ? card->Version() : -1;
  if (downgradeText) downgradeText->text = lootDownGrade ? "LOWER BOX: YES" : "LOWER BOX: NO";
  if (!lineText) return;
  SequenceLine line = Line();
  lineText->text = line.problem.empty() ? line.text : line.problem;
  lineText->color = line.problem.empty() ? ui::kit::INK : ui::kit::INK_MUTED;
}

void LevelCardExportController::UI_LevelCreator_DowngradeButton() {
  lootDownGrade = !lootDownGrade;
  Show();
}

void LevelCardExportController::UI_LevelCreator_ExportButton() {
  if (card) card->UpdateShuffles();
  SequenceLine line = Line();
  Show();
  if (!line.problem.empty()) {
    if (status) status->Say("NOT EXPORTED: " + line.problem, LevelCreatorStatus::Tone::Refused);
    return;
  }
  const std::string typed = pathField ? pathField->Text() : DefaultFile();
  // A second press on the same question replaces the file; any other export never does.
  const bool replace = AskingToReplace() && typed == replacing_ && line.text == replacingLine_;
  StopAsking();
  const bool proposed = typed == DefaultFile();
  engine::UserFiles::Written written = engine::UserFiles::WriteText(typed, folder, line.text, replace);
  if (written.exists) {
    replacing_ = typed;
    replacingLine_ = line.text;
    replacingVersion_ = card ? card->Version() : -1;
    replacingDowngrade_ = lootDownGrade;
    if (exportCaption) exportCaption->text = "REPLACE";
    if (status)
      status->Say(written.path.string() + " EXISTS: PRESS REPLACE TO WRITE OVER IT, OR NAME ANOTHER FILE",
                  LevelCreatorStatus::Tone::Note);
    return;
  }
  if (written.ok && proposed && pathField) pathField->SetText(DefaultFile());  // the next export's own file
  if (!status) return;
  if (written.ok) status->Say("EXPORTED " + line.text + " TO " + written.path.string(), LevelCreatorStatus::Tone::Done);
  else status->Say("NOT EXPORTED: " + written.error, LevelCreatorStatus::Tone::Refused);
}

}  // namespace mavrel::devtools
