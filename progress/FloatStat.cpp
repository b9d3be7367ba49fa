#include "progress/FloatStat.h"

#include "engine/Prefs.h"

namespace mavrel::progress {

float FloatStat::Get() const { return engine::Prefs::Current().GetFloat(key, 0.0f); }

float FloatStat::Set(float value) {
  engine::Prefs::Current().SetFloat(key, value);
  return value;
}

// The key given is ignored on purpose: the value always lives under the wrapper's own key.
float FloatStat::Increase(std::string_view, float step) { return Set(Get() + step); }

}  // namespace mavrel::progress
