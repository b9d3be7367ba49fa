#include "input/InputStream.h"

namespace mavrel::input {

InputStream::InputStream()
    : OnTap(OnTouchEnd, TAP_TIME),
      OnLongTap(OnTouchEnd, -1, LONG_TAP_TIME),
      OnMultiTap(OnTouchEnd, TAP_TIME, MULTI_TAP_COUNT) {}

void InputStream::Clear() {
  OnTouchStart.Clear();
  OnTouchMove.Clear();
  OnTouchStationary.Clear();
  OnTouchEnd.Clear();
  OnTouchEndAfterMove.Clear();
}

}  // namespace mavrel::input
