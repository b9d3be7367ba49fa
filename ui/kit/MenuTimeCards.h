// The time cards as the menus, the loot-box scene and the game screen draw them: the three counters
// of a menu, and the art, name and count badge that every card shares.
#pragma once

#include <memory>

#include "core/TimeCardSize.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "ui/kit/MenuTimeCardsController.h"

namespace mavrel::ui {

// The card pictures are 160 x 220.
inline constexpr float TIME_CARD_ASPECT = 220.0f / 160.0f;

// The card's picture, by size.
std::shared_ptr<const engine::Sprite> TimeCardArt(progress::TimeCardSize size);
// The name of a card's node, by size ("Plus10").
const char* TimeCardNodeName(progress::TimeCardSize size);
// The count badge at the top right corner of a card `width` wide, with its number.
void AddTimeCardBadge(engine::Node& card, float width, engine::UiImage*& badge, engine::UiText*& number);

// The three time-card counters (+5, +10, +15) side by side, centred at `at`; cards `cardWidth`
// wide with `spacing` between them. The menus and the loot-box scene show them.
MenuTimeCardsController& AddMenuTimeCards(engine::Node& parent, engine::Vec2 at, float cardWidth = 110,
                                          float spacing = 56);

}  // namespace mavrel::ui
