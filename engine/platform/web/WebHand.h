// The browser test's hand-off: with ?hand=mouse or ?hand=touch in the page's address, the autoplay
// bot only decides; what it would press is handed to the page (Module.botHand), and the test
// performs it as the browser's own mouse or touch events, which reach the game as a player's do.
// The bot takes its next step only once the page has performed the last one, so its hand keeps
// the pace of a bot playing directly, one frame behind.
#pragma once

#include "engine/Input.h"

namespace mavrel::engine::web {

// Whether the page asked for the hand-off.
bool BotHandsOff();
// Whether the page has performed every step handed to it (the bot may take its next one).
bool HandReady();
// Hands the pointer of `bot` (an input the bot filled in) to the page: one entry per frame in
// which the bot presses, moves while pressing, or lets go, in canvas pixels.
void PassHand(const InputState& bot);

}  // namespace mavrel::engine::web
