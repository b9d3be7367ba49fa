// The base of everything that lives on a node and is stepped by the engine.
//
// Lifecycle, in the order the engine calls it (tested in tests/engine):
//   OnCreate          once, when the node is first active in the hierarchy (at once when the
//                     component is added to an active node, otherwise when the node activates);
//   OnEnable          after OnCreate, and whenever the component or its node becomes active again;
//   OnStart           once, at the start of the first frame the component is enabled, before
//                     its first OnUpdate;
//   OnFixedUpdate     at each fixed-rate step of a frame (zero or more per frame), before OnUpdate;
//   OnUpdate          every frame while enabled and active;
//   OnLateUpdate      every frame after all OnUpdate calls and after the routines have run;
//   OnRender          while the frame is drawn, in tree order (parents before children),
//                     and OnRenderEnd once the node's children are drawn;
//   OnDisable         when the component or its node stops being active;
//   OnDestroy         once, when its node is destroyed (after OnDisable), at the end of the frame;
//   OnApplicationQuit once for every component, in registration order, when the game quits,
//                     before the tree is destroyed.
// Within one node, components are called in the order they were added; a tree is activated
// top-down (a node's components before its children's) and destroyed bottom-up.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/RoutineHandle.h"
#include "engine/Time.h"

namespace mavrel::engine {

class Node;
class Scene;
struct RenderContext;

class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnRender(RenderContext&) {}
  // After the node's children were drawn (groups restore what they changed).
  virtual void OnRenderEnd(RenderContext&) {}
  // True when the node's whole subtree must not be drawn (a switched-off canvas).
  virtual bool HidesSubtree() const { return false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}

  Node& node() const { return *node_; }
  Scene& scene() const;
  const Time& time() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on a node that is active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool Created() const { return created_; }

  // Starts a routine (engine/Routine.h) with this component as its executor: it runs at once to
  // its first yield, then is stepped by the frame loop until it ends, is stopped, or this
  // component's node is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRunning(RoutineHandle handle) const;

 protected:
  Component() = default;

 private:
  friend class Node;
  friend class Scene;
  Node* node_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool dead_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  size_t registryIndex_ = 0;
};

}  // namespace mavrel::engine
