#pragma once

#include <utility>

#include "toolkit/timing/action_runner.h"

/// Timed work for code that gets no frames of its own, on a runner that is made on first use and outlives
/// scene changes. Each class that derives from this has a runner of its own.
template <class Self>
class BasicCentralizer : public ActionRunner {
 public:
  /// Runs `act` every `timeGap` seconds of game time while `mono` is enabled and active, until `mono` is
  /// destroyed. The first run is `initialGap` seconds from now; for 0 or less, inside this call.
  /// Returns the action's key, or -1 when it is refused.
  static int Add_Update(Ref<Component> mono, Action act, float timeGap, float initialGap = 0) {
    return AcceptsUpdate(mono, act) ? Runner()->AddUpdate(mono, std::move(act), timeGap, initialGap) : -1;
  }

  /// False when no action has that key.
  static bool Remove_Update(int key) { return _instance && _instance->RemoveUpdate(key); }

  /// Runs `act` once, `delay` seconds from now.
  static void Add_DelayedAct(Action act, float delay, bool useRealTime = false) {
    if (AcceptsDelayed(act)) Runner()->AddDelayed({.act = std::move(act), .useRealTime = useRealTime}, delay);
  }

  /// As `Add_DelayedAct`, unless `mono` has been destroyed by then.
  static void Add_DelayedMonoAct(Ref<Component> mono, Action act, float delay, bool useRealTime = false) {
    if (!AcceptsDelayed(act)) return;
    Runner()->AddDelayed(
        {.act = std::move(act), .useRealTime = useRealTime, .needsMono = true, .monoRef = mono}, delay);
  }

 protected:
  static Ref<Self> Runner() {
    if (!_instance) _instance = SceneObject::Create("Centralization Manager")->Add<Self>();
    return _instance;
  }

  static inline Ref<Self> _instance;
};

namespace VEKT {

/// The centralizer of the utility library. Its runner is persistent from its first frame on.
class Centralizer final : public BasicCentralizer<Centralizer> {
 public:
  /// Makes the runner if there is none.
  static void Init() { Runner(); }

  void OnFirstFrame() override { object().MakePersistent(); }
};

}  // namespace VEKT
