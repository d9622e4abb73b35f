#pragma once

#include <vector>

#include "levels/scripted/skeleton/pincer_stunt.h"

namespace Taluvex {

/// The stuntman jumps between two waiters, who walk towards each other with laden trays.
class Level10 final : public PincerStunt {
 public:
  static constexpr float kSlowDownSeconds = 1.5f;  ///< From the stunt point to the standstill.

  static constexpr float kWaiterOneEndZ = -0.5f;
  static constexpr float kWaiterTwoEndZ = 1;

  // Each waiter's animator is on the first child of his transform's first child.
  Ref<Transform> waiterOneTransform;
  Ref<Transform> waiterTwoTransform;
  Colliders w1Colliders;
  Colliders w2Colliders;
  float walkDuration = 4;  ///< Seconds that each walk takes at full pace.

  std::vector<Ref<SceneObject>> trays;  ///< Put away when he wins.
  Ref<Transform> plateRef;
  Ref<Transform> referenceTrans;  ///< Where the plate is served when he wins.

  Colliders brokenColliders;  ///< What a fall throws off the trays, each by a blast at its own position.
  float power = 10;           ///< Of that blast, in newtons.
  float radius = 5;
  float lift = 30;

  Level10() : PincerStunt(kAllLimbs) {}

  void FirstSequence() override;
  void SecondSequence() override;
  /// The trays' loads fly whatever `activate` is, and the waiters go limp when he does.
  void RagdollControl(bool activate) override;

  void OnFirstFrame() override;

 private:
  void DelayedBlend() override;
  void PlayCelebration() override;

  void SetWaiterPace(float pace);
  void ScatterTrays();

  Ref<Animator> _waiterOneAnimator;
  Ref<Animator> _waiterTwoAnimator;
  Tween _waiterOneMover;
  Tween _waiterTwoMover;
};

}  // namespace Taluvex
