// The level creator's card: up to six pictures, each with the shuffle count typed in its slot, and
// beside each the fewest moves the solver finds for that picture's shuffles of that count.
//
// Pictures arrive and leave through the bus (AddImageToLevelMessage from the list's buttons,
// RemoveImageFromLevelMessage from a slot's remove button). A seventh picture and the remove
// button of an empty slot are ignored. A new picture's count starts at 1. Counts are read from the
// slots of the pictures on the card as they are typed; a field without a count of 1 or more keeps
// the picture's last count and says what is wrong under it. The card keeps what was picked only
// while the scene runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/LevelCreatorMessages.h"
#include "devtools/ImageData.h"
#include "devtools/LevelCreatorStatus.h"
#include "devtools/ShuffleDifficulties.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "model/LevelNumber.h"

namespace mavrel::devtools {

class CreateLevelCardController : public engine::Component,
                                  public game::AddImageToLevelMessage,
                                  public game::RemoveImageFromLevelMessage {
 public:
  static constexpr int SLOTS = 6;
  static constexpr int32_t FIRST_COUNT = 1;

  // Children of the slot template, by name.
  static constexpr const char* REMOVE_BUTTON = "LevelCreateRemoveButton";
  static constexpr const char* THUMBNAIL = "LevelCardThumbnail";
  static constexpr const char* INPUT_FIELD = "InputField";
  static constexpr const char* DIFFICULTY = "Difficulty";  // the fewest moves, under the field
  static constexpr const char* EMPTY = "Empty";            // shown while the slot holds no picture

  std::vector<ImageData> imageDatas;       // the pictures on the card, in the order they came
  std::vector<int32_t> shuffles;           // one count per picture, same order
  std::vector<engine::UiImage*> pictures;  // the six slot thumbnails
  std::vector<engine::TextField*> textFields;
  std::vector<engine::Node*> containers;   // the six slots
  engine::Node* container = nullptr;       // the slot template
  engine::LayoutGroup* layout = nullptr;   // the slots are laid out under its node
  LevelCreatorStatus* status = nullptr;    // where refused typing is said

  // Six copies of the slot template under the layout, then ReDraw.
  void OnStart() override;
  // Takes in the solver's results.
  void OnUpdate() override;

  void OnAddImageMessage(const ImageData& data) override;
  void OnRemoveImageFromLevel(int index) override;
  // Every slot as the card holds it: its picture and count, or empty.
  void ReDraw();
  // Reads the counts of the slots that hold a picture.
  void UpdateShuffles();

  // The pictures with their counts, in card order.
  std::vector<model::LevelNumber> Card() const;
  // What is wrong with the count typed in slot k; empty when it is a count.
  const std::string& CountProblem(int slot) const;
  // What slot k says under its count, and in which colour.
  std::string DifficultyText(int slot, engine::Color* color = nullptr) const;
  // Changes every time a picture or a count changes (for what shows the card elsewhere).
  int Version() const { return version_; }
  ShuffleDifficulties& Difficulties() { return difficulties_; }

 private:
  void RefreshDifficulties();

  std::vector<engine::UiText*> difficultyTexts_;
  std::vector<engine::Node*> emptyMarks_;
  std::vector<std::string> countProblems_;  // one per picture
  ShuffleDifficulties difficulties_;
  int version_ = 0;
};

}  // namespace mavrel::devtools
