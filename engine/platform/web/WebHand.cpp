#include "engine/platform/web/WebHand.h"

#include <emscripten.h>

namespace mavrel::engine::web {

bool BotHandsOff() {
  return EM_ASM_INT({ return Module.botHand ? 1 : 0; }) != 0;
}

bool HandReady() {
  return EM_ASM_INT({ return Module.botHand.length == 0 ? 1 : 0; }) != 0;
}

void PassHand(const InputState& bot) {
  const MouseState& m = bot.mouse;
  if (!m.pressed[0] && !m.held[0] && !m.released[0]) return;
  const int phase = m.pressed[0] ? 0 : (m.released[0] ? 2 : 1);
  EM_ASM({ Module.botHand.push([$0, $1, $2]); }, phase, m.position.x, m.position.y);
}

}  // namespace mavrel::engine::web
