#include "engine/Scene.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/RenderContext.h"

namespace mavrel::engine {

struct Scene::Running {
  uint64_t id = 0;
  Component* owner = nullptr;
  std::vector<std::shared_ptr<Routine>> stack;  // the routine and the children it waits on
  Wait wait;
  double resumeAt = 0;
  long armedFrame = 0;
  long armedFixed = 0;
  uint64_t steps = 0;          // how often it was advanced
  uint64_t followedSteps = 0;  // the followed routine's steps when this wait was armed
  bool dead = false;
};

namespace {
struct FrameRateState {
  int target = 60;
};
}  // namespace

int FrameRate::Target() { return Context::Current().Get<FrameRateState>().target; }
void FrameRate::SetTarget(int framesPerSecond) {
  Context::Current().Get<FrameRateState>().target = std::max(1, framesPerSecond);
}

Context& Scene::CurrentContext() { return Context::Current(); }

Scene::Scene(Context& context) : context_(context), root_(new Node(*this, "root")) {}

Scene::~Scene() {
  ContextScope scope(context_);
  routines_.clear();
  for (size_t i = root_->children_.size(); i-- > 0;) DestroyNow(*root_->children_[i]);
  root_.reset();
}

void Scene::Register(Component& c) {
  c.registryIndex_ = components_.size();
  components_.push_back(&c);
  frameRequested_ = true;  // it starts in the next frame
}

void Scene::RequestFrameAt(double realtime) { frameRequestedAt_ = std::min(frameRequestedAt_, realtime); }

void Scene::RequestPacedFrame(double realtime) {
  RequestFrameAt(realtime);
  pacedFrameRequested_ = true;
}

void Scene::Draw(Renderer& renderer) {
  frameDrawn_ = false;
  changedAreas_.clear();
  if (!renderer.DrawsPixels()) {
    RenderTree(*this, renderer);
    frameDrawn_ = drawingChanged_ = true;
    return;
  }
  staleAreas_.clear();
  renderer.TakeStaleAreas(staleAreas_);
  drawing_.Begin(renderer);
  RenderTree(*this, drawing_);
  const uint64_t fingerprint = drawing_.Fingerprint();
  drawingChanged_ = !haveDrawn_ || fingerprint != drawnFingerprint_;
  if (drawOnlyChanges_ && drawingChanged_) drawing_.PrepareHidden();
  if (drawOnlyChanges_ && !drawingChanged_ && !renderer.NeedsRedraw() && staleAreas_.empty()) return;
  drawnFingerprint_ = fingerprint;
  haveDrawn_ = true;
  if (wholeRedraw_) {
    wholeRedraw_->Clear(Color{0, 0, 0, 0});
    drawing_.ReplayEveryCall(*wholeRedraw_);
  }
  if (!drawOnlyChanges_ || !renderer.KeepsPicture()) {
    drawing_.ForgetDrawn();
    drawing_.Replay();
    frameDrawn_ = true;
    return;
  }
  // The target still shows the last frame: only what changed is drawn again.
  if (renderer.NeedsRedraw()) drawing_.ForgetDrawn();
  const std::vector<PixelRect>& areas = drawing_.Changes(staleAreas_);
  if (areas.empty()) {
    // Something moved where it cannot be seen: the picture stays as it is.
    drawing_.KeepAsDrawn();
    return;
  }
  const bool whole = areas.size() == 1 && areas.front() == PixelRect{0, 0, renderer.Width(), renderer.Height()};
  if (whole) {
    drawing_.Replay();
  } else {
    drawing_.ReplayAreas(areas);
    changedAreas_.assign(areas.begin(), areas.end());
  }
  drawing_.KeepAsDrawn();
  frameDrawn_ = true;
}

void Scene::ScheduleNextFrame() {
  const double now = time_.realtimeSinceStartup;
  // A changed picture asks for the next frame at once (whatever changed may go on changing), unless
  // what changed asked for its next frame at a pace of its own.
  double due = frameRequested_ || (drawingChanged_ && !pacedFrameRequested_) ? now : frameRequestedAt_;
  for (const auto& r : routines_) {
    if (r->dead || due <= now) continue;
    switch (r->wait.kind) {
      case WaitKind::GameSeconds:
        if (time_.timeScale > 0) due = std::min(due, now + (r->resumeAt - time_.time) / time_.timeScale);
        break;
      case WaitKind::RealSeconds: due = std::min(due, r->resumeAt); break;
      // Waits on other routines move when those do; those have their own waits.
      case WaitKind::Routine:
        if (!r->wait.routine) due = now;
        break;
      case WaitKind::Running:
      case WaitKind::Follow: break;
      default: due = now; break;
    }
  }
  nextFrameDue_ = due;
  frameRequested_ = false;
  frameRequestedAt_ = NEVER;
  pacedFrameRequested_ = false;
  drawingChanged_ = false;
}

void Scene::Frame(double realDelta, Renderer* renderer) {
  ContextScope scope(context_);
  inFrame_ = true;
  realDelta = std::max(0.0, realDelta);
  time_.frameCount += 1;
  time_.unscaledDeltaTime = static_cast<float>(realDelta);
  time_.deltaTime = static_cast<float>(realDelta * time_.timeScale);
  time_.realtimeSinceStartup += realDelta;
  double fixedStart = time_.time;
  time_.time += time_.deltaTime;
  Clock::Tick(realDelta);

  // Starts: only components registered before this frame's walk began are seen; later ones next frame.
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && !c->started_ && c->IsActiveAndEnabled()) {
      c->started_ = true;
      c->OnStart();
    }
  }

  // Fixed-rate steps that fall inside this frame's scaled time.
  fixedAccumulator_ += time_.time - fixedStart;
  int steps = 0;
  while (fixedAccumulator_ >= time_.fixedDeltaTime && steps < 8) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    ++steps;
    ++fixedStepCount_;
    time_.fixedTime += time_.fixedDeltaTime;
    size_t m = components_.size();
    for (size_t i = 0; i < m; ++i) {
      Component* c = components_[i];
      if (c && c->started_ && c->IsActiveAndEnabled()) c->OnFixedUpdate();
    }
    RunRoutines(WaitKind::FixedStep);
  }
  if (steps == 8) fixedAccumulator_ = 0;  // a long stall does not pile up steps

  n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->IsActiveAndEnabled()) c->OnUpdate();
  }
  RunRoutines(WaitKind::NextFrame);
  n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->IsActiveAndEnabled()) c->OnLateUpdate();
  }

  if (renderer) Draw(*renderer);
  else frameDrawn_ = false;
  RunRoutines(WaitKind::EndOfFrame);

  // Deferred destroys, in the order they were asked for.
  for (size_t i = 0; i < pendingDestroy_.size(); ++i) {
    if (Node* node = pendingDestroy_[i]) DestroyNow(*node);
  }
  pendingDestroy_.clear();
  Compact();
  ScheduleNextFrame();
  inFrame_ = false;
}

void Scene::QueueDestroy(Node& node) {
  if (&node == root_.get() || node.destroyPending_) return;
  node.destroyPending_ = true;
  pendingDestroy_.push_back(&node);
}

void Scene::DestroyImmediate(Node& node) {
  ContextScope scope(context_);
  if (&node == root_.get()) return;
  DestroyNow(node);
}

void Scene::DestroyNow(Node& node) {
  // A node queued for destroy may already have gone with its parent: forget such entries.
  for (Node*& p : pendingDestroy_)
    if (p && p != &node && p->IsDescendantOf(node)) p = nullptr;
  for (Node*& p : pendingDestroy_)
    if (p == &node) p = nullptr;

  if (node.ActiveInHierarchy()) node.PropagateActivation(false);
  ++treeGeneration_;
  node.TellDestroyed();
  // Forget every component of the subtree in the registry before freeing it.
  std::vector<Node*> stack{&node};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    for (auto& c : n->components_) {
      if (c->created_ && c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c.get())
        components_[c->registryIndex_] = nullptr;
      if (mainCamera_ && static_cast<Component*>(mainCamera_) == c.get()) mainCamera_ = nullptr;
    }
    for (auto& child : n->children_) stack.push_back(child.get());
  }
  needsCompact_ = true;
  Node* parent = node.parent_;
  if (!parent) return;
  auto& siblings = parent->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &node; });
  if (it == siblings.end()) return;
  std::unique_ptr<Node> doomed = std::move(*it);
  siblings.erase(it);
  doomed.reset();
}

void Scene::Compact() {
  if (needsCompact_) {
    size_t w = 0;
    for (size_t r = 0; r < components_.size(); ++r) {
      if (!components_[r]) continue;
      components_[r]->registryIndex_ = w;
      components_[w++] = components_[r];
    }
    components_.resize(w);
    needsCompact_ = false;
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& r) { return r->dead; }),
                  routines_.end());
}

void Scene::Quit() {
  ContextScope scope(context_);
  if (quit_) return;
  quit_ = true;
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]) c->OnApplicationQuit();
  for (size_t i = root_->children_.size(); i-- > 0;) DestroyNow(*root_->children_[i]);
  routines_.clear();
  Compact();
}

// ---- routines ----

RoutineHandle Scene::StartRoutine(Component& owner, Routine routine) {
  if (!routine.Valid()) return {};
  auto running = std::make_unique<Running>();
  running->id = nextRoutineId_++;
  running->owner = &owner;
  routine.SetAdopted();
  running->stack.push_back(std::make_shared<Routine>(std::move(routine)));
  Running* r = running.get();
  routines_.push_back(std::move(running));
  RoutineHandle handle{r->id};
  if (!owner.node().ActiveInHierarchy()) {
    Log::Warning("Routine not started: its component's node is inactive: " + owner.node().Name());
    r->dead = true;
    return handle;
  }
  Advance(*r);
  return handle;
}

void Scene::StopRoutine(RoutineHandle handle) {
  for (auto& r : routines_)
    if (r->id == handle.id) r->dead = true;
}

void Scene::StopRoutinesOf(const Component& owner) {
  for (auto& r : routines_)
    if (r->owner == &owner) r->dead = true;
}

bool Scene::IsRunning(RoutineHandle handle) const {
  for (auto& r : routines_)
    if (r->id == handle.id) return !r->dead;
  return false;
}

size_t Scene::RunningRoutineCount() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](auto& r) { return !r->dead; }));
}

void Scene::Arm(Running& r, const Wait& w) {
  r.wait = w;
  r.armedFrame = time_.frameCount;
  r.armedFixed = fixedStepCount_;
  if (w.kind == WaitKind::GameSeconds) r.resumeAt = time_.time + w.seconds;
  else if (w.kind == WaitKind::RealSeconds) r.resumeAt = time_.realtimeSinceStartup + w.seconds;
  else if (w.kind == WaitKind::Follow) {
    const Running* f = Find(w.running);
    r.followedSteps = f ? f->steps : 0;
  }
}

const Scene::Running* Scene::Find(RoutineHandle handle) const {
  for (auto& r : routines_)
    if (r->id == handle.id && !r->dead) return r.get();
  return nullptr;
}

bool Scene::Ready(const Running& r, WaitKind phase) const {
  const Wait& w = r.wait;
  switch (phase) {
    case WaitKind::FixedStep: return w.kind == WaitKind::FixedStep && fixedStepCount_ > r.armedFixed;
    case WaitKind::EndOfFrame: return w.kind == WaitKind::EndOfFrame;
    default: break;
  }
  if (time_.frameCount <= r.armedFrame) return false;
  switch (w.kind) {
    case WaitKind::NextFrame: return true;
    case WaitKind::GameSeconds: return time_.time + 1e-5 >= r.resumeAt;
    case WaitKind::RealSeconds: return time_.realtimeSinceStartup + 1e-5 >= r.resumeAt;
    case WaitKind::Routine: return !w.routine || w.routine->Done();
    case WaitKind::Running: return !IsRunning(w.running);
    case WaitKind::Follow: {
      const Running* f = Find(w.running);
      return !f || f->steps > r.followedSteps;
    }
    default: return false;
  }
}

void Scene::RunRoutines(WaitKind phase) {
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    Running* r = routines_[i].get();
    if (r->dead) continue;
    if (Ready(*r, phase)) Advance(*r);
  }
}

void Scene::Advance(Running& r) {
  // Child routines are stepped from this explicit stack; a step that ends a child resumes its
  // parent at once, in the same frame.
  int guard = 0;
  ++r.steps;
  while (!r.stack.empty() && !r.dead) {
    std::shared_ptr<Routine> top = r.stack.back();
    bool more = false;
    try {
      more = top->MoveNext();
    } catch (const std::exception& e) {
      Log::Error(std::string("Routine ended by an error: ") + e.what());
    } catch (...) {
      Log::Error("Routine ended by an unknown error");
    }
    if (r.dead) return;
    if (!more) {
      r.stack.pop_back();
      if (!r.stack.empty()) r.stack.back()->DropFinishedChild();
      continue;
    }
    const Wait& w = top->Current();
    if (w.kind == WaitKind::Routine && w.routine) {
      if (!w.routine->Adopted()) {
        w.routine->SetAdopted();
        r.stack.push_back(w.routine);
        continue;
      }
      if (w.routine->Done() && ++guard < 1000) continue;
    }
    Arm(r, w);
    return;
  }
  r.dead = true;
}

}  // namespace mavrel::engine
