/*
 * Runs callbacks by the clock from one frame hook: periodic actions sit in a map under rising
 * integer keys, one-shot ones in a vector in the order they were added. Periodic actions go first,
 * so a delayed action that one of them adds is already in the list for the second pass and, with
 * no delay, runs in the same frame. The adding functions use what they get untested, so the
 * matching acceptance check has to come before them.
 */
#include "toolkit/timing/action_runner.h"

#include <utility>

#include "platform/engine/console.h"
#include "platform/engine/timing.h"

namespace {

double ReadClock(bool useRealTime) {
  return useRealTime ? timing::RealNow() : timing::Now();
}

/// Whether `clock` has reached `moment`, which frame times that add up to it may miss by a rounding.
bool HasReached(double clock, double moment) {
  return clock + timing::kTolerance >= moment;
}

}  // namespace

void ActionRunner::OnFrame() {
  Update_UpdatableActions();
  Update_DelayedActions();
}

bool ActionRunner::AcceptsUpdate(Ref<Component> mono, const Action& act) {
  if (!mono) {
    console::Error("Tried to add null mono behaviour on unified update manager!");
  } else if (!act) {
    console::Error("Tried to add null action on unified update manager!");
  }
  return mono && act;
}

bool ActionRunner::AcceptsDelayed(const Action& act) {
  if (!act) console::Error("Tried to add null action on delayed act manager!");
  return act != nullptr;
}

int ActionRunner::AddUpdate(Ref<Component> mono, Action act, float timeGap, float initialGap) {
  const bool runsAtOnce = initialGap <= 0;
  // Comes before the key is taken, so actions that this run adds get the lower keys.
  if (runsAtOnce) act();
  // Back-dated so that `lastTime + timeGap` falls `initialGap` from now: at 100 with gaps of 5 and
  // 2 it becomes 97, and the first run is due at 102.
  const double lastTime = runsAtOnce ? timing::Now() : timing::Now() - timeGap + initialGap;
  _updateableActions[_actCount] =
      std::make_shared<UpdateableAction>(UpdateableAction{mono, std::move(act), timeGap, lastTime});
  return _actCount++;
}

void ActionRunner::AddDelayed(DelayedAct delayed, float delay) {
  delayed.time = ReadClock(delayed.useRealTime) + delay;
  _delayedActions.push_back(std::move(delayed));
}

void ActionRunner::Update_UpdatableActions() {
  // An action may add and remove actions, itself included, so the walk goes by key and shares each record.
  const int firstNewKey = _actCount;
  auto next = _updateableActions.begin();
  while (next != _updateableActions.end() && next->first < firstNewKey) {
    const auto [key, action] = *next;
    if (!RunIfDue(*action)) RemoveUpdate(key);
    // Searches by key because the action may have erased its own entry or the one after it.
    next = _updateableActions.upper_bound(key);
  }
}

bool ActionRunner::RunIfDue(UpdateableAction& action) {
  if (!action.mono) return false;
  // An action that is not live stays registered with its `lastTime` unchanged, so if its gap has
  // passed meanwhile it runs in the first frame after its return.
  if (!action.mono->IsLive() || !HasReached(timing::Now(), action.lastTime + action.timeGap)) return true;
  // Counts from now and not from the due moment, so missed runs are not made up: a gap of 1
  // reached after 3.5 seconds gives one run.
  action.lastTime = timing::Now();
  return console::Guarded(action.act);
}

void ActionRunner::Update_DelayedActions() {
  std::size_t index = 0;
  // What is added on the way waits for the next frame.
  for (std::size_t unseen = _delayedActions.size(); unseen > 0; --unseen) {
    DelayedAct& delayed = _delayedActions[index];
    const bool isOrphan = delayed.needsMono && !delayed.monoRef;
    if (!isOrphan && !HasReached(ReadClock(delayed.useRealTime), delayed.time)) {
      // Only a kept entry moves the index on; an erased one lets its successor slide into the same
      // place.
      ++index;
      continue;
    }
    // Taken out before the call, since the action may add to the vector and so move its elements.
    const Action act = std::move(delayed.act);
    _delayedActions.erase(_delayedActions.begin() + index);
    if (!isOrphan) console::Guarded(act);
  }
}
