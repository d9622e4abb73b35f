#pragma once

#include "levels/pose/skeleton/base_class_corvel.h"

namespace Taluvex {

/// A lady on a mobility scooter chases the stuntman up to a wall and then drives through it.
///
/// His run is never resumed: after Continue he is pushed along z to where he lands, and the level completes a
/// fixed time later unless he has fallen.
class LevelMobilityScooter final : public BaseClassCorvel {
 public:
  // World z coordinates.
  static constexpr float kLanding = 11;
  static constexpr float kWallBreak = 14;  ///< The wall breaks once the lady is beyond it.
  static constexpr float kDriveEnd = 25;

  LevelMobilityScooter() : BaseClassCorvel({.limbs = kBothLegs, .fadeSeconds = 1.5f}) {}

  Ref<Transform> ladyTransform;
  Ref<Animator> ladyAnimator;
  float ladyDuration = 0;              ///< Seconds that her drive takes at its first pace.
  std::vector<Ref<Rigidbody>> wallRB;  ///< The wall's pieces, kinematic until it breaks.

  void FirstSequence() override;
  /// He stops and drops in two steps; the slow-down begins a little later.
  void SecondSequence() override;
  void OnContinue() override;
  void ActiveRun() override;
  /// He is carried off with the lady, and gravity takes hold of him only later.
  void RagdollControl(bool activate) override;
  void BreakWall();

  void OnFrame() override;

 private:
  void StopCamera();
  void ForwardLook();
  Tween Drop(float from, float to, float seconds);
  void SlowDownAnimation(float pace) override;
  void ResetAnimation(float pace);
  void Changeto3rdCam();
  void RideAlong();
  void Gravity();
  void PlayCelebration() override;

  Tween _ladyMover;
  Tween _upMover;
  Tween _mover;
  Tween _completion;
  bool _wallBroken = false;
  bool _secondDone = false;

  bool _isRidingAlong = false;
  Vec3 _lastLadyPosition = kZero;
  Vec3 _lentVelocity = kZero;  ///< The part of the fallen body's velocity that is the lady's.
};

}  // namespace Taluvex
