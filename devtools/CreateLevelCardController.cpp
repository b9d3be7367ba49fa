#include "devtools/CreateLevelCardController.h"

#include <charconv>

#include "devtools/LevelCreateImageButtonController.h"
#include "devtools/SequenceLine.h"
#include "model/LevelLoader.h"
#include "ui/kit/UiKit.h"

namespace mavrel::devtools {

namespace {

const std::string NO_PROBLEM;

std::string Moves(int fewest, int most) {
  std::string n = std::to_string(fewest);
  if (most != fewest) n += "-" + std::to_string(most);
  return "FEWEST MOVES " + n;
}

}  // namespace

void CreateLevelCardController::OnStart() {
  for (int i = 0; i < SLOTS; ++i) {
    engine::Node& slot = container->Clone(layout->node());
    slot.transform().localPosition = {0, 0, 0};
    slot.transform().localScale = {1, 1, 1};
    slot.SetName("Slot" + std::to_string(i + 1));
    slot.SetActive(true);
    engine::Node* remove = slot.Find(REMOVE_BUTTON);
    remove->GetComponent<LevelCreateImageButtonController>()->index = i;
    pictures.push_back(remove->Find(THUMBNAIL)->GetComponent<engine::UiImage>());
    engine::TextField* field = slot.Find(INPUT_FIELD)->GetComponent<engine::TextField>();
    field->onChanged = [this](const std::string&) { UpdateShuffles(); };
    field->onRefused = [this, i](const engine::TextField::Refusal& refusal) {
      if (status) status->Say("SLOT " + std::to_string(i + 1) + ": " + refusal.Message(), LevelCreatorStatus::Tone::Refused);
    };
    textFields.push_back(field);
    difficultyTexts_.push_back(slot.Find(DIFFICULTY)->GetComponent<engine::UiText>());
    emptyMarks_.push_back(slot.Find(EMPTY));
    if (engine::Node* number = emptyMarks_.back()->Find("Number"))
      if (auto* text = number->GetComponent<engine::UiText>()) text->text = std::to_string(i + 1);
    containers.push_back(&slot);
  }
  ReDraw();
}

void CreateLevelCardController::OnUpdate() {
  if (difficulties_.Collect()) RefreshDifficulties();
}

void CreateLevelCardController::ReDraw() {
  for (int k = 0; k < SLOTS; ++k) {
    pictures[k]->node().SetActive(false);
    textFields[k]->node().SetActive(false);
    difficultyTexts_[k]->node().SetActive(false);
    emptyMarks_[k]->SetActive(true);
  }
  for (size_t k = 0; k < imageDatas.size(); ++k) {
    pictures[k]->sprite = imageDatas[k].texture;
    pictures[k]->node().SetActive(true);
    textFields[k]->SetText(std::to_string(shuffles[k]));
    textFields[k]->node().SetActive(true);
    difficultyTexts_[k]->node().SetActive(true);
    emptyMarks_[k]->SetActive(false);
    countProblems_[k].clear();
  }
  ++version_;
  RefreshDifficulties();
}

void CreateLevelCardController::UpdateShuffles() {
  const std::vector<int32_t> before = shuffles;
  shuffles.clear();
  for (size_t k = 0; k < imageDatas.size(); ++k) {
    const std::string& typed = textFields[k]->Text();
    int value = 0;
    auto [end, ec] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    const bool number = !typed.empty() && ec == std::errc() && end == typed.data() + typed.size();
    if (number && value >= 1) {
      shuffles.push_back(value);
      countProblems_[k].clear();
    } else {
      shuffles.push_back(before[k]);
      countProblems_[k] = typed.empty() ? "TYPE A COUNT" : "A COUNT IS 1 OR MORE";
    }
  }
  ++version_;
  RefreshDifficulties();
}

void CreateLevelCardController::OnAddImageMessage(const ImageData& data) {
  if (imageDatas.size() > SLOTS - 1) return;
  imageDatas.push_back(data);
  shuffles.push_back(FIRST_COUNT);
  countProblems_.emplace_back();
  difficulties_.Request(data.Picture());
  ReDraw();
}

void CreateLevelCardController::OnRemoveImageFromLevel(int index) {
  if (index < 0 || index > static_cast<int>(imageDatas.size()) - 1) return;
  imageDatas.erase(imageDatas.begin() + index);
  shuffles.erase(shuffles.begin() + index);
  countProblems_.erase(countProblems_.begin() + index);
  ReDraw();
}

std::vector<model::LevelNumber> CreateLevelCardController::Card() const {
  std::vector<model::LevelNumber> card;
  for (size_t k = 0; k < imageDatas.size(); ++k) card.emplace_back(imageDatas[k].Picture(), shuffles[k]);
  return card;
}

const std::string& CreateLevelCardController::CountProblem(int slot) const {
  return slot >= 0 && slot < static_cast<int>(countProblems_.size()) ? countProblems_[slot] : NO_PROBLEM;
}

std::string CreateLevelCardController::DifficultyText(int slot, engine::Color* color) const {
  engine::Color shade = ui::kit::CORAL;
  std::string text;
  if (slot < 0 || slot >= static_cast<int>(imageDatas.size())) {
    text.clear();
  } else if (!countProblems_[slot].empty()) {
    text = countProblems_[slot];
  } else {
    const model::LevelNumber number(imageDatas[slot].Picture(), shuffles[slot]);
    const ShuffleDifficulties::Measured* m = difficulties_.Find(number);
    if (!model::LevelLoader::shuffles().contains(number)) {
      const std::string counts = CountsText(ShuffleCounts(number.level));
      text = counts.empty() ? "NO SHUFFLES" : "SHUFFLES " + counts + " ONLY";
    } else if (!m) {
      text = "SOLVING...";
      shade = ui::kit::INK_MUTED;
    } else if (!m->error.empty()) {
      text = "CANNOT BE SOLVED";
    } else if (m->fewest < 0) {
      text = "OVER " + std::to_string(m->limit) + " MOVES";
      shade = ui::kit::AMBER;
    } else {
      text = Moves(m->fewest, m->most);
      if (m->beyond > 0) text += ", " + std::to_string(m->beyond) + " OVER " + std::to_string(m->limit);
      // Shuffles that need other than their count are the content's fault: they show in amber.
      const bool exact = m->fewest == number.difficulty && m->most == number.difficulty && m->beyond == 0;
      shade = exact ? ui::kit::MINT : ui::kit::AMBER;
    }
  }
  if (color) *color = shade;
  return text;
}

void CreateLevelCardController::RefreshDifficulties() {
  for (int k = 0; k < static_cast<int>(difficultyTexts_.size()); ++k) {
    engine::Color color;
    difficultyTexts_[k]->text = DifficultyText(k, &color);
    difficultyTexts_[k]->color = color;
  }
}

}  // namespace mavrel::devtools
