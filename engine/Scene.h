// The scene: the node tree, the frame steps of its components, and the routines they run.
//
// One frame (`Frame`), in this order:
//   1. time advances (scaled and real), the local clock ticks;
//   2. OnStart for every enabled component that has not started yet;
//   3. fixed-rate steps that fell due: OnFixedUpdate for all, then routines waiting for a step;
//   4. OnUpdate for all enabled components, in registration order;
//   5. routines waiting for the next frame or for seconds that have passed;
//   6. OnLateUpdate;
//   7. the tree is drawn when a renderer is given (OnRender, depth-first; a renderer that fills
//      pixels gets the calls through a display list, see DisplayList);
//   8. routines waiting for the end of the frame;
//   9. deferred work: nodes marked for destroy are destroyed (OnDisable, OnDestroy, bottom-up).
// Components added during a frame are stepped from the next frame on; destroying is always
// deferred to step 9, so the tree may be changed freely while it is being walked.
//
// Resting: after each frame the scene knows when it needs the next one (`NextFrameDue`): at once
// while something moves (a component asked with `RequestFrame`, a routine waits for the next frame
// or step, the drawing changed), at the earliest time a routine waits for or a component asked for
// with `RequestFrameAt`, or never until input comes. A window's frame loop sleeps until then; the
// headless loop runs every frame regardless.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/DisplayList.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace mavrel::engine {

class Renderer;
class Camera;
class Context;

class Scene {
 public:
  // A scene runs in the context that is current when it is made; it makes that context current
  // again whenever it runs a frame, creates or destroys components, or quits.
  explicit Scene(Context& context = CurrentContext());
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Node& Root() { return *root_; }
  Context& context() const { return context_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  InputState& input() { return input_; }
  const InputState& input() const { return input_; }

  // Runs one whole frame of `realDelta` seconds; draws it when `renderer` is given.
  void Frame(double realDelta, Renderer* renderer = nullptr);

  // Tells every component the game is quitting, then destroys the whole tree.
  void Quit();
  bool QuitDone() const { return quit_; }

  // Routine execution on behalf of a component.
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutinesOf(const Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t RunningRoutineCount() const;

  // The camera used for world-space drawing and screen-to-world conversion; may be empty.
  Camera* MainCamera() const { return mainCamera_; }
  void SetMainCamera(Camera* camera) { mainCamera_ = camera; }

  // The node being destroyed right now, for a deferred destroy requested on it.
  void QueueDestroy(Node& node);
  // Destroys at once (OnDisable, OnDestroy, then frees); safe during a walk of the components.
  void DestroyImmediate(Node& node);

  bool InFrame() const { return inFrame_; }

  // Something shown moves: the next frame is needed too. Asked every frame it moves.
  void RequestFrame() { frameRequested_ = true; }
  // A frame is needed no later than `realtime` (seconds, as `time().realtimeSinceStartup`).
  void RequestFrameAt(double realtime);
  // Something moves at a slow pace of its own: its next frame at `realtime`, and the picture it
  // changed does not ask for one sooner (a changed picture otherwise asks for the next frame at once).
  void RequestPacedFrame(double realtime);
  // After a frame: the `realtimeSinceStartup` at which the next frame is needed; at or before the
  // frame's own time means at once, infinity means only when input comes.
  double NextFrameDue() const { return nextFrameDue_; }
  static constexpr double NEVER = std::numeric_limits<double>::infinity();

  // A frame whose drawing is exactly that of the last frame drawn is not drawn again (a window's
  // frame loop asks for this; headless runs and tests draw every frame).
  void SetDrawOnlyChanges(bool onlyChanges) { drawOnlyChanges_ = onlyChanges; }
  // Whether the last frame drew anything into its renderer (and so should be shown).
  bool FrameDrawn() const { return frameDrawn_; }
  // Where the last frame drawn differs from the one before, on a renderer that keeps its picture
  // while only changes are drawn; empty when it was drawn whole.
  const std::vector<PixelRect>& ChangedAreas() const { return changedAreas_; }
  // The calls of the last frame drawn through a display list.
  const DisplayList& LastDrawing() const { return drawing_; }
  // Every frame drawn through the display list is also drawn whole into `reference` (nullptr: no
  // longer), on a clear picture and from its first call, none left out: what the renderer's
  // picture, drawn only where it changed, must look like.
  void SetWholeRedraw(Renderer* reference) { wholeRedraw_ = reference; }

 private:
  friend class Node;
  friend class Component;
  struct Running;

  void Register(Component& c);
  void RunRoutines(WaitKind phase);
  bool Ready(const Running& r, WaitKind phase) const;
  void Advance(Running& r);
  void Arm(Running& r, const Wait& w);
  void Compact();
  const Running* Find(RoutineHandle handle) const;
  void DestroyNow(Node& node);
  void Draw(Renderer& renderer);
  void ScheduleNextFrame();

  static Context& CurrentContext();

  Context& context_;
  std::unique_ptr<Node> root_;
  Time time_;
  InputState input_;
  std::vector<Component*> components_;  // registration order; dead entries compacted at frame end
  std::vector<std::unique_ptr<Running>> routines_;
  std::vector<Node*> pendingDestroy_;
  uint64_t nextRoutineId_ = 1;
  double fixedAccumulator_ = 0;
  long fixedStepCount_ = 0;
  Camera* mainCamera_ = nullptr;
  bool inFrame_ = false;
  bool quit_ = false;
  bool needsCompact_ = false;
  uint64_t treeGeneration_ = 1;  // moves on whenever nodes are made, moved, switched or removed

  DisplayList drawing_;
  Renderer* wholeRedraw_ = nullptr;
  std::vector<PixelRect> changedAreas_;
  std::vector<PixelRect> staleAreas_;
  uint64_t drawnFingerprint_ = 0;
  bool haveDrawn_ = false;
  bool drawOnlyChanges_ = false;
  bool frameDrawn_ = false;
  bool drawingChanged_ = false;
  bool pacedFrameRequested_ = false;
  bool frameRequested_ = true;  // the first frame is always needed
  double frameRequestedAt_ = NEVER;
  double nextFrameDue_ = 0;
};

}  // namespace mavrel::engine
