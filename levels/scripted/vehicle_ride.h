#pragma once

#include "levels/scripted/skeleton/scripted_stunt.h"
#include "levels/scripted/skeleton/wheels.h"
#include "platform/particles/particle_system.h"

namespace Taluvex {

/// The stuntman rides a vehicle up a ramp and jumps off it. Each has a path of its own, along which both
/// always advance by the same amount.
class level11 final : public ScriptedStunt {
 public:
  level11();

  float slowDownWaitTime = 1.75f;  ///< Seconds of the slow-down.
  Ref<Path> rampCarPath;
  Ref<Transform> carTransform;  ///< The vehicle; it carries a rigid body.
  Wheels wheels;
  Ref<ParticleSystem> firePrefab;

  void FirstSequence() override;
  void SecondSequence() override;
  void ThirdSequence() override;
  void ActiveRun() override;
  /// He falls, and the vehicle catches fire and is left to physics.
  void RagdollControl(bool activate) override;
  /// Pushes the vehicle, not the rider, to the obstacle's left.
  void ApplyForce(float force) override;
  /// Turns each wheel from how it stands now to nearly upright in the world, over and over. For a smooth
  /// roll, a wheel starts half a turn short of that.
  void RotateWheels();

  void OnFirstFrame() override;

 private:
  /// Moves both, each along its own path; without the rider's path, neither moves.
  void UpdateDistance(float pathSpeed) override;
  /// Only with both paths, which the ride needs.
  void FollowPathUpdates() override;
  void OnPathChangedCharacter();
  void OnPathChangedBike();
  void DelayedBlend();
  void PlayCelebration() override;
  Rigidbody& VehicleBody() const;

  PathRider _vehicle{.turnsWithPath = true};
};

}  // namespace Taluvex
