#pragma once

#include "levels/scripted/skeleton/scripted_stunt.h"

namespace Taluvex {

/// A stunt against a killer on a moving hazard, which freezes with the stuntman while he is posed.
class KillerStunt : public ScriptedStunt {
 public:
  static constexpr float kSlowDownSeconds = 1.5f;  ///< From the stunt point to the standstill.

  Ref<Transform> killerTransform;
  Colliders killerColliders;  ///< The killer's ragdoll; entry 0 is the body that is pushed.

 protected:
  using ScriptedStunt::ScriptedStunt;

  /// Goes from "Run" into `move`, and slows to a standstill together with the hazard.
  void FreezeIn(std::string_view move);
  /// Takes "Blend" back to 0, and brings the hazard back to full pace over `seconds`.
  void Thaw(float seconds);

  Ref<Animator> killerAnimator;  ///< From the first frame on.
  Tween hazardMover;             ///< Begins with the run.

 private:
  PaceListener HazardPace();
};

}  // namespace Taluvex
