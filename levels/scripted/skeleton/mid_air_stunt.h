#pragma once

#include "levels/scripted/skeleton/scripted_stunt.h"

namespace Taluvex {

/// What the levels that freeze him in flight offer their scenes: a change of camera, and a dip of the
/// engine's time scale.
class MidAirStunt : public ScriptedStunt {
 public:
  /// Hands the picture to `vCam3`.
  virtual void CameraMove();
  /// Does nothing. A scene that wants the dip wires `SlowDownSpaceTimeAsync`.
  void SlowDownSpaceTime() {}
  /// Halves the time scale for 1.5 s of game time. Unlike the stunt's slow motion, this slows physics and the
  /// HUD too. It does not outlast the scene.
  void SlowDownSpaceTimeAsync();

  void OnDestroy() override;

 protected:
  using ScriptedStunt::ScriptedStunt;

 private:
  Routine SlowdownAsync();
  void SlowDownTime(float from, float to, Ease ease);

  bool _hasDipped = false;
};

}  // namespace Taluvex
