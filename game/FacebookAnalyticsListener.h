// Reports every completed numbered sequence to the social network as a level achieved, with the sequence's
// number. A component on the bus; the reports go to the analytics log, marked as social.
#pragma once

#include "core/SequenceMessages.h"
#include "engine/Component.h"

namespace mavrel::game {

class FacebookAnalyticsListener : public engine::Component, public SequenceCompletedMessage {
 public:
  static constexpr const char* LEVEL_ACHIEVED = "fb_mobile_level_achieved";
  void ListenSequenceCompleted(model::SequenceCompletion& completion) override;
};

}  // namespace mavrel::game
