/*
 * Hands a limb to its IK constraints and takes it back by moving their weights, and shows or hides
 * the handle to match. Both directions go through the same list of constraints, so a limb with
 * one, two or none is treated alike.
 */
#include "game/sequencer/stuntman_limb.h"

#include "game/stunt/rig.h"
#include "game/stunt/stunt_tweens.h"
#include "platform/tween/transform_tweens.h"

namespace ostaryn {
namespace {

constexpr float kChangeSeconds = 0.5f;

std::vector<Ref<IkConstraint>> ConstraintsOf(const StuntmanLimb& limb) {
  std::vector<Ref<IkConstraint>> constraints;
  if (limb.BoneIK()) constraints.push_back(limb.BoneIK());
  if (limb.ChainIK()) constraints.push_back(limb.ChainIK());
  return constraints;
}

std::function<void(float)> WeightOf(Ref<IkConstraint> constraint) {
  // Holds the constraint itself and not the limb, so the setter does not depend on the limb's
  // lifetime.
  return [constraint](float weight) { constraint->weight = weight; };
}

}  // namespace

void StuntmanLimb::Open() const {
  for (const Ref<IkConstraint>& constraint : ConstraintsOf(*this)) {
    // Placed before the weight rises, so that the limb is drawn to the focus point and not to
    // wherever the target was left.
    constraint->target->SetPosition(_IKFocusPoint->Position());
    stunt_tweens::TakePose(constraint, WeightOf(constraint));
  }
  Taluvex::MarkerOf(*_hitBox).SetActive(true);
  tween::Scale(_hitBox, 1, kChangeSeconds).SetEase(Ease::OutSine);
}

void StuntmanLimb::Close() const {
  for (const Ref<IkConstraint>& constraint : ConstraintsOf(*this)) {
    tween::Float(constraint, 1, 0, kChangeSeconds, WeightOf(constraint));
  }
  // The marker goes at once, while the weights take half a second to fade.
  Taluvex::MarkerOf(*_hitBox).SetActive(false);
}

}  // namespace ostaryn
