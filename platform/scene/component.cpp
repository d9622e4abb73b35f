/*
 * Takes a component through its life cycle. Changes to its switches end in Settle, which compares
 * the state they ask for with the state reached and makes the calls in between. Finish uses the
 * same path to switch the component off before its last call.
 */
#include "platform/scene/component.h"

#include <utility>

#include "platform/engine/console.h"
#include "platform/engine/engine_state.h"
#include "platform/routine/routine.h"
#include "platform/scene/world.h"

void Component::SetEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  Settle();
}

void Component::Destroy() {
  _isDoomed = true;
  EngineState<World>().NoteDoomed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_object->IsActive()) {
    console::Error("A routine cannot start on the inactive object \"{}\"", _object->name);
    return {};
  }
  // StopAllRoutines drops the owner, so a later start needs a new one.
  if (!_routineOwner) _routineOwner = std::make_unique<Referable>();
  return StartTask(_routineOwner.get(), std::move(routine));
}

void Component::Settle() {
  if (!_object->IsActive()) StopAllRoutines();
  if (_stage == Stage::Built && _object->IsActive()) {
    // The stage moves on before the callback, so a Settle from within OnCreate cannot create the
    // component twice.
    _stage = Stage::Created;
    console::Guarded([this] { OnCreate(); });
  }

  const bool exists = _stage == Stage::Created || _stage == Stage::Started;
  const bool shouldBeLive = exists && _isEnabled && _object->IsActive();
  if (std::exchange(_isLive, shouldBeLive) == shouldBeLive) return;
  // A component that has already started is not queued again when it is re-enabled.
  if (_isLive && _stage == Stage::Created) EngineState<World>().AwaitFirstFrame(*this);
  console::Guarded([this] { _isLive ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
  // Destroyed no longer counts as existing, so the Settle below calls OnDisable on a live
  // component.
  const Stage reached = std::exchange(_stage, Stage::Destroyed);
  if (reached != Stage::Created && reached != Stage::Started) return;
  Settle();
  console::Guarded([this] { OnDestroy(); });
}
