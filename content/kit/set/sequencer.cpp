/*
 * Casts a stuntman whose limbs are driven by a sequencer component instead of a level script. The
 * set puts him on his path first, because the rig is read from the figure that this makes. The rig
 * itself is a local: its bones, solvers, hit boxes and colliders are handed over to the
 * sequencer's own fields, and the set's events then hide the markers and make him go limp.
 */
#include "content/kit/set/sequencer.h"

namespace kit {
namespace {

using namespace Taluvex;
using ostaryn::StuntmanBehaviour;

ostaryn::StuntmanLimb LimbOf(const Rig& rig, Limb limb, SceneObject& hitBox) {
  const SceneObject& constraints = rig.Constraint(limb).object();
  return {._enableLimb = true,
          ._controlPoint = MarkerOf(hitBox.transform()).Get<Image>(),
          ._IKFocusPoint = rig.Bone(limb),
          ._hitBox = hitBox.transform(),
          ._chainIK = constraints.Get<ChainIk>(),
          ._boneIK = constraints.Get<TwoBoneIk>()};
}

}  // namespace

Ref<StuntmanBehaviour> CastOnSequencer(Set& set, const Role& role, const Limbs& limbs) {
  const auto sequencer = set.BringOnStuntman(role).Add<StuntmanBehaviour>();
  Rig rig;
  set.FillRig(rig, limbs);
  // `FillRig` appends one hit box for each entry of `limbs`, in the same order, so one index
  // serves both lists.
  for (std::size_t index = 0; index < limbs.size(); ++index) {
    SceneObject& hitBox = *rig.hitBoxs[index];
    sequencer->_stuntmanLimbs.push_back(LimbOf(rig, limbs[index], hitBox));
    // The set takes no drags after Continue, while the limbs stay open until a later step.
    set.OnContinue().Add(Ref(&MarkerOf(hitBox.transform())), &SceneObject::SetActive, false);
  }
  sequencer->_effectorManagerReference = set.posing;
  sequencer->_animator = set.stuntman.animator;
  sequencer->_ragdollCollider = rig.colliders;
  sequencer->_runningSpeed = role.speed;
  sequencer->_pathCreator = set.path;
  sequencer->_continueRectTransform = set.hud.continueRect;
  sequencer->_continueButton = set.hud.continueButton;
  set.OnFall().Add(sequencer, &StuntmanBehaviour::RagdollController, true);
  return sequencer;
}

}  // namespace kit
