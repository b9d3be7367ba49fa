#include "util/FrameRateSetter.h"

#include "engine/Time.h"

namespace mavrel::util {

void FrameRateSetter::High() { engine::FrameRate::SetTarget(HIGH); }
void FrameRateSetter::Low() { engine::FrameRate::SetTarget(LOW); }

}  // namespace mavrel::util
