/*
 * Turns the pointer's state in each frame into events. A press starts a `Drag`, later frames feed
 * it and a release ends it, with a tap if it stayed short. Idleness is tracked beside this, from
 * the same input.
 */
#include "toolkit/input/drag_reporter.h"

#include <utility>

#include "platform/engine/device.h"
#include "platform/engine/engine_state.h"
#include "platform/engine/input.h"
#include "platform/engine/timing.h"

Event<bool>& DragReporter::onIdleFlagChanged() {
  struct IdleFlagChanged : Event<bool> {};
  return EngineState<IdleFlagChanged>();
}

void DragReporter::OnFirstFrame() {
  instance = this;
  // Scales the threshold with the screen's height: 15 pixels at 1800 become 20 at 2400.
  _minimalPixelCount = defPixCount / defHeight * Device::Current().screenSize.y;
}

void DragReporter::OnFrame() {
  const Vec2 pointer = input::PointerPosition();
  if (input::PointerPressed()) {
    _currentDrag.emplace(pointer, _minimalPixelCount, angleBreak_degrees);
  } else if (input::PointerReleased()) {
    if (_currentDrag && _currentDrag->didntDragFarEnough()) onTap.Raise(Vec3(pointer, 0));
    // With the drag gone, the frame of the release raises `onNoDrag`.
    _currentDrag.reset();
  }
  TrackIdleness(input::PointerHeld() || input::PointerReleased());

  if (_currentDrag) {
    ReportDrag(pointer);
  } else {
    onNoDrag.Raise();
  }
}

void DragReporter::TrackIdleness(bool hasInput) {
  _idleTime = hasInput ? 0 : _idleTime + timing::Delta();
  // Once idle, it stays idle until there is input. As the flag starts out true, the first input
  // raises false.
  const bool isIdle = !hasInput && (_idleFlag || _idleTime >= idleTimeLimit);
  if (std::exchange(_idleFlag, isIdle) != isIdle) onIdleFlagChanged().Raise(isIdle);
}

void DragReporter::ReportDrag(Vec2 pointer) {
  // Asked before the update, which would make the step zero.
  const bool turnsSharply = _currentDrag->WillCauseAngleBreak(pointer);
  _currentDrag->UpdateDragCurrentPos(pointer);
  onDrag_Total.Raise(_currentDrag->GetTotalDrag());
  onDrag_Incremental.Raise(_currentDrag->GetIncrementalDrag());
  onDrag.Raise(*_currentDrag);
  // The sharp step still went to the listeners as part of the old stroke. The new one starts at
  // its end and must pass the threshold again.
  if (turnsSharply) _currentDrag.emplace(pointer, _minimalPixelCount, angleBreak_degrees);
}
