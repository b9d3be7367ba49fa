#include "ui/kit/ParText.h"

#include "audio/LanguageSettings.h"

namespace mavrel::ui {

ParText ParText::Of(const progress::SolveTotals& totals) {
  using audio::LanguageSettings;
  if (!totals.bestKnown || totals.pictures == 0) return {};
  if (totals.Perfect()) return {LanguageSettings::Translate("PERFECT"), true};
  return {LanguageSettings::Format("{0} MOVES · BEST {1}", {std::to_string(totals.moves), std::to_string(totals.best)}),
          false};
}

}  // namespace mavrel::ui
