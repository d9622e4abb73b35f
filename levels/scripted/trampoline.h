#pragma once

#include <array>
#include <vector>

#include "levels/scripted/skeleton/mid_air_stunt.h"

namespace Taluvex {

/// The ragdoll of one cheerleader.
struct ColliderList {
  Colliders clColliders;
};

/// The stuntman bounces off a trampoline and through four cheerleaders, with every limb posed. When he lands
/// they jump down one after the other, and when he falls they are blown away.
class Level15 final : public MidAirStunt {
 public:
  static constexpr float kSlowDownSeconds = 1.5f;  ///< From the stunt point to the standstill.

  Level15() : MidAirStunt({.limbs = kAllLimbs, .holdSeconds = 1, .fadeSeconds = 1}) {}

  Ref<VirtualCamera> vCam4;  ///< Takes over at the landing.

  std::vector<Ref<Transform>> chicks;  ///< The cheerleaders One, Three, Two and Four, in that order.
  /// All of them dance. Entries 4 to 7 belong to `chicks`, and also jump.
  std::vector<Ref<Animator>> chicksAnimator;
  std::vector<ColliderList> colliderList;
  float power = 20;   ///< Newtons with which a fall blows each cheerleader away from `obstacle`.
  float radius = 10;  ///< Metres at which that blast has faded to nothing.

  Ref<Path> cher1Path;
  Ref<Path> cher2Path;
  Ref<Path> cher3Path;
  Ref<Path> cher4Path;
  float speedChick = 1;  ///< Metres a second along those paths.
  // While her flag is set, a cheerleader follows her path.
  bool isCheerOneJump = false;
  bool isCheerTwoJump = false;
  bool isCheerThreeJump = false;
  bool isCheerFourJump = false;

  /// The take-off.
  void ChangeToJump();
  /// The bounce.
  void JumpOffTrampoline();
  void SecondSequence() override;
  void ThirdSequence() override;
  void CameraMove() override;
  /// The landing: he rolls, and the cheerleaders dance and jump down.
  void ActiveRun() override;
  void RagdollControl(bool activate) override;
  /// Pushes only the first time.
  void ApplyForce(float force) override;

  void OnFrame() override;

 private:
  void PlayCelebration() override { StopAndComplete(*vCam1); }
  void MoveCheerleader(std::size_t entry, const Path& path);
  void BlowAway(const Colliders& cheerleader, bool isLimp) const;
  void ChicksDown();
  Routine ChicksDownAsync();

  std::array<PathRider, 4> _cheerRiders;  ///< By entry of `chicks`.
  bool isCalledOne = false;
};

}  // namespace Taluvex
