// The streams of one listener class: the five phases of a touch plus taps, long taps and double taps.
#pragma once

#include "input/InputEventStream.h"
#include "input/TapStreams.h"

namespace mavrel::input {

class InputStream {
 public:
  static constexpr float TAP_TIME = 0.4f;       // a tap lasts at most this long
  static constexpr float LONG_TAP_TIME = 0.3f;  // a long tap lasts at least this long
  static constexpr int32_t MULTI_TAP_COUNT = 2;

  InputStream();
  InputStream(const InputStream&) = delete;
  InputStream& operator=(const InputStream&) = delete;

  InputEventStream OnTouchStart;         // the listener activates
  InputEventStream OnTouchMove;          // its events move
  InputEventStream OnTouchStationary;    // all its events are stationary
  InputEventStream OnTouchEnd;           // it ends (without a separate end after a move)
  InputEventStream OnTouchEndAfterMove;  // it ends after moving, when it keeps the two ends apart
  TapStream OnTap;                       // on OnTouchEnd: at most 0.4 seconds
  LongTapStream OnLongTap;               // on OnTouchEnd: at least 0.3 seconds
  MultiTapStream OnMultiTap;             // on OnTouchEnd: at most 0.4 seconds, tap count 2

  // Clears the five plain streams, and with OnTouchEnd the tap streams' handlers.
  void Clear();
};

}  // namespace mavrel::input
