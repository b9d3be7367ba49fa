#include "game/FacebookAnalyticsListener.h"

#include "game/GameController.h"
#include "model/SequenceCompletion.h"
#include "services/Analytics.h"

namespace mavrel::game {

void FacebookAnalyticsListener::ListenSequenceCompleted(model::SequenceCompletion& completion) {
  // A level is one of the numbered sequences; the other modes' private sequences are none.
  const bool numbered =
      GameController::IsInstantiated() && PlaysNumberedSequences(GameController::Instance().GetModeType());
  if (completion.sequence() && numbered) services::Analytics::SocialEvent(LEVEL_ACHIEVED, {{"fb_level", completion.sequence()->ToString()}});
}

}  // namespace mavrel::game
