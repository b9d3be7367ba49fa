// The level creator's export: the card as one sequence line, shown as it stands and written to the
// file the developer names.
//
// A bare file name or a relative path is taken inside `folder` (the levels folder of the user's data
// folder); "~/" is the home folder. The file is written whole or not at all, and never inside the
// game's assets (engine::UserFiles); the status line says where it went or why it did not.
// The field proposes the first sequence-<n>.txt after the game's last sequence that is free in the
// folder, and the next free one after each export there. A file that exists is not replaced at
// once: the status line asks, the button reads REPLACE, and a second press with the same file and
// card replaces it (any change to either takes the question back).
#pragma once

#include <filesystem>
#include <string>

#include "devtools/CreateLevelCardController.h"
#include "devtools/LevelCreatorStatus.h"
#include "devtools/SequenceLine.h"
#include "engine/Component.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiText.h"

namespace mavrel::devtools {

class LevelCardExportController : public engine::Component {
 public:
  CreateLevelCardController* card = nullptr;
  engine::TextField* pathField = nullptr;
  engine::UiText* lineText = nullptr;       // the line as it stands, or what keeps the card from one
  engine::UiText* downgradeText = nullptr;  // the caption of the downgrade switch
  engine::UiText* exportCaption = nullptr;  // the caption of the export button
  LevelCreatorStatus* status = nullptr;
  std::filesystem::path folder;
  bool lootDownGrade = false;

  // Puts DefaultFile() in the path field.
  void OnStart() override;
  // Shows the line again when the card changed.
  void OnLateUpdate() override;

  void UI_LevelCreator_ExportButton();
  void UI_LevelCreator_DowngradeButton();

  // The line for the card as it stands.
  SequenceLine Line() const;
  // `folder`/sequence-<n>.txt: the first n after the game's last sequence with no file in `folder`.
  std::string DefaultFile() const;
  // Whether an export would replace the file it asked about.
  bool AskingToReplace() const { return !replacing_.empty(); }

 private:
  void Show();
  // Takes back the question about replacing a file.
  void StopAsking();
  int shownVersion_ = -1;
  // The question asked: the file typed, the line and the card it was asked for.
  std::string replacing_, replacingLine_;
  int replacingVersion_ = -1;
  bool replacingDowngrade_ = false;
};

}  // namespace mavrel::devtools
