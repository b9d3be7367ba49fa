#include "input/TouchListener.h"

#include <algorithm>

#include "engine/Context.h"
#include "input/ListenerContainer.h"

namespace mavrel::input {

namespace {
int Rank(InputPhase phase) { return TouchListener::phasePriority[static_cast<size_t>(phase)]; }
}  // namespace

TouchListener::~TouchListener() {
  // Disabling unregisters a listener; this only guards one destroyed without being disabled.
  engine::Context* context = engine::Context::CurrentOrNull();
  ListenerContainer* container = context ? context->Find<ListenerContainer>() : nullptr;
  if (container && container->Contains(*this)) container->RemoveListener(*this);
}

int TouchListener::CompareTo(const TouchListener& other) const {
  return -(priority < other.priority ? -1 : priority > other.priority ? 1 : 0);
}

void TouchListener::OnStart() {
  startedOnce_ = true;
  touchActions = {};
  touchActions[static_cast<size_t>(InputPhase::BEGAN)] = &TouchListener::TouchStarted;
  touchActions[static_cast<size_t>(InputPhase::STATIONARY)] = &TouchListener::TouchStationary;
  touchActions[static_cast<size_t>(InputPhase::MOVED)] = &TouchListener::TouchMoved;
  touchActions[static_cast<size_t>(InputPhase::ENDED)] = &TouchListener::TouchEnded;
  AddListener(*this);
}

void TouchListener::OnEnable() {
  inputStream = &Listeners::Get(ListenerName());
  // The first set-up runs before the first frame; a listener enabled again sets itself up again.
  if (startedOnce_) OnStart();
}

void TouchListener::OnDisable() {
  touchActions = {};
  RemoveListener(*this);
  Reset();
  inputStream = nullptr;
}

void TouchListener::AddListener(TouchListener& listener) { Listeners::AddListener(listener); }

void TouchListener::RemoveListener(TouchListener& listener) { Listeners::RemoveListener(listener); }

void TouchListener::TouchStarted(const InputEventList&) {}

void TouchListener::TouchMoved(const InputEventList&) {
  moveActivated = true;
  OnTouchMove().Execute(consumedEvents);
}

void TouchListener::TouchStationary(const InputEventList&) {
  if (IsStationary()) OnTouchStationary().Execute(consumedEvents);
}

bool TouchListener::IsStationary() {
  for (const InputEvent* e : consumedEvents)
    if (e->phase != InputPhase::STATIONARY) return false;
  if (stationaryEndsMove) {
    ApplyToEvents(endMovement);
    moveActivated = false;
  }
  return true;
}

void TouchListener::TouchEnded(const InputEventList& inputEvents) {
  struct ResetAlways {
    TouchListener& l;
    ~ResetAlways() {
      l.Activated = false;
      l.moveActivated = false;
      l.consumedEvents.clear();
    }
  } resetAlways{*this};
  EndListener(inputEvents);
  ApplyToEvents(releaseEvent);
}

void TouchListener::Interrupt() {
  if (!Activated) {
    Reset();
    return;
  }
  for (InputEvent* e : consumedEvents) e->interrupted = true;
  TouchEnded(consumedEvents);
}

void TouchListener::EndListener(const InputEventList& inputEvents) {
  if (moveActivated && SeparateEndAfterMove) OnTouchEndAfterMove().Execute(inputEvents);
  else OnTouchEnd().Execute(inputEvents);
}

InputPhase TouchListener::getPhase(const InputEventList& inputEvents) {
  InputPhase phase = InputPhase::BEGAN;
  for (const InputEvent* e : inputEvents)
    if (Rank(e->phase) > Rank(phase)) phase = e->phase;
  return phase;
}

bool TouchListener::GetReplacements(const InputEventList& inputEvents, size_t count, InputEventList& out) {
  out.clear();
  if (count == 0) return true;
  for (InputEvent* e : inputEvents) {
    // An event already held is not a replacement for another one.
    if (std::find(consumedEvents.begin(), consumedEvents.end(), e) != consumedEvents.end()) continue;
    if (!CanConsumeEvent(*e)) continue;
    out.push_back(e);
    if (out.size() == count) return true;
  }
  return false;
}

InputPhase TouchListener::tryToReplaseEndedEvents(InputPhase touchPhase, const InputEventList& inputEvents,
                                                  InputEventList& consumed) {
  if (touchPhase != InputPhase::ENDED) return touchPhase;
  size_t ended = 0;
  for (const InputEvent* e : consumed)
    if (e->phase == InputPhase::ENDED) ++ended;
  // Handing a gesture to fingers that had no part in it would carry on what nobody does any more
  // (a drag taken over by a finger elsewhere, whose lift then ends nothing).
  if (ended == consumed.size()) return InputPhase::ENDED;
  if (!GetReplacements(inputEvents, ended, scratch_)) return InputPhase::ENDED;
  std::erase_if(consumed, [](const InputEvent* e) { return e->phase == InputPhase::ENDED; });
  for (InputEvent* e : scratch_) {
    e->consumerIsActive = true;
    consumed.push_back(e);
  }
  scratch_.clear();
  return getPhase(consumed);
}

void TouchListener::ExecuteTouchEvent(const InputEventList& passEvents) {
  for (InputEvent* e : passEvents) ActivateListener(*e);
  if (!Activated) {
    // A listener that did not activate holds nothing across frames.
    consumedEvents.clear();
    return;
  }
  InputPhase phase = getPhase(consumedEvents);
  phase = tryToReplaseEndedEvents(phase, passEvents, consumedEvents);
  PhaseAction action = touchActions[static_cast<size_t>(phase)];
  if (action) (this->*action)(consumedEvents);
}

}  // namespace mavrel::input
