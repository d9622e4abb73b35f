#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/kit/figure/clips.h"
#include "content/kit/figure/look.h"
#include "platform/animation/animator.h"
#include "platform/animation/ik_constraint.h"
#include "platform/physics/collider.h"

namespace kit {

/// The parts of a figure that can be posed, in the order of `Figure::limbs`.
enum class FigureLimb { LeftLeg, RightLeg, LeftArm, RightArm, Head };

struct FigureSettings {
  std::string name = "Figure";
  Vec3 at{0};            ///< Local to the parent.
  float turn = 0;        ///< Degrees to the right from facing +z.
  bool ragdoll = true;   ///< Without one it touches nothing and cannot fall, which suits an extra.
  bool posable = false;  ///< Gives it `Figure::limbs`.
};

/// The handles of one cartoon human. It faces +z with its feet at y = 0.
struct Figure {
  struct LimbRig {
    Ref<SceneObject> object;       ///< Carries the constraint.
    Ref<IkConstraint> constraint;  ///< A `ChainIk` for the head, else a `TwoBoneIk`; at weight 0.
    Ref<Transform> target;         ///< A child of the figure's object, so that it travels with it.
    Ref<Transform> bone;           ///< The foot, hand or head: a target that is put there changes nothing.
  };

  const LimbRig& Rig(FigureLimb limb) const { return limbs[static_cast<int>(limb)]; }
  /// The bone's object, to attach a prop to. Each hand's and the head's origin is its middle. A limb runs
  /// down its bones' -y, and a thumb or the nose points along +z. All bones have the scale of the look.
  SceneObject& Bone(HumanBone bone) const { return bones[bone]->object(); }

  Ref<SceneObject> object;  ///< Carries the animator.
  Ref<Animator> animator;
  PerBone<Ref<Transform>> bones;

  /// The ragdoll: solid colliders, each with a kinematic body on its object. In order: 0 hips, 1 and 2 left
  /// thigh and shin, 3 and 4 right, 5 and 6 left upper arm and forearm with the hand, 7 and 8 right, 9 torso,
  /// 10 head, 11 left foot, 12 right foot. It weighs about 70 kg, a third of that in the hips.
  std::vector<Ref<Collider>> colliders;

  std::array<LimbRig, 5> limbs;  ///< Empty handles unless the figure is posable.
};

/// Makes a figure as a child of `parent`.
///
///     const Figure granny = MakeFigure(porch, looks::Granny(),
///                                      AnimatorController(clips::Idle()).When("Celebrate", clips::Clap()),
///                                      {.name = "Granny", .turn = 180, .ragdoll = false});
///
/// Its joints measure from the pose that it has when the scene is whole, so a scene's builder must leave the
/// bones at rest and not call `Animator::WritePose`.
Figure MakeFigure(SceneObject& parent, const Look& look,
                  AnimatorController controller = AnimatorController(clips::Idle()),
                  const FigureSettings& settings = {});

}  // namespace kit
