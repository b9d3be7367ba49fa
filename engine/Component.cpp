#include "engine/Component.h"

#include "engine/Node.h"
#include "engine/Scene.h"

namespace mavrel::engine {

Scene& Component::scene() const { return node_->scene(); }
const Time& Component::time() const { return node_->scene().time(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!created_ || dead_ || !node_->ActiveInHierarchy()) return;
  if (enabled) node_->scene().startsDue_ = true;  // it may start in the next frame
  if (enabled && !enabledCalled_) {
    enabledCalled_ = true;
    OnEnable();
  } else if (!enabled && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const { return enabled_ && created_ && !dead_ && node_->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) { return scene().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { scene().StopRoutine(handle); }
void Component::StopAllRoutines() { scene().StopRoutinesOf(*this); }
bool Component::IsRunning(RoutineHandle handle) const { return scene().IsRunning(handle); }

}  // namespace mavrel::engine
