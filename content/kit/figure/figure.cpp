/*
 * Builds one figure as a small tree of scene objects and gathers the handles to it. Under the
 * figure's own object hangs a scaled body that carries the bones, and beside that body the
 * constraints and targets that pose the limbs. The bones have to exist first, since the ragdoll
 * and the limb rigs are both made from them.
 */
#include "content/kit/figure/figure.h"

#include <utility>

#include "content/kit/figure/body_meshes.h"
#include "content/kit/figure/ragdoll.h"
#include "platform/animation/chain_ik.h"
#include "platform/animation/two_bone_ik.h"
#include "platform/render/drawables/mesh_renderer.h"

namespace kit {
namespace {

using enum HumanBone;

PerBone<Ref<Transform>> MakeBody(SceneObject& root, const Look& look) {
  const Proportions proportions = ProportionsOf(look.build);
  const Ref<SceneObject> body = root.CreateChild("Body");
  body->transform().SetLocalScale(proportions.scale * look.size);

  const auto meshes = BodyMeshes(look);
  PerBone<Ref<Transform>> bones;
  // A parent has to come before its children in this list, as each bone is created on its parent's
  // object. The hips hang on the body instead.
  for (const auto& [bone, parent, offset] : skeleton::Bones(proportions)) {
    SceneObject& carrier = bone == Hips ? *body : bones[parent]->object();
    // The name ties the bone to the clips, whose tracks take their target from the same `NameOf`.
    const Ref<SceneObject> object = carrier.CreateChild(std::string(NameOf(bone)), offset);
    if (meshes[bone]) object->Add<MeshRenderer>(meshes[bone]);
    bones[bone] = object->transform();
  }
  return bones;
}

template <class Constraint>
Ref<Constraint> AddRig(Figure& figure, FigureLimb limb, HumanBone tip) {
  const std::string name(NameOf(tip));
  const Ref<SceneObject> object = figure.object->CreateChild(name + "Ik");
  const Ref<Constraint> constraint = object->Add<Constraint>();
  constraint->weight = 0;
  constraint->tip = figure.bones[tip];
  constraint->target = figure.object->CreateChild(name + "Target")->transform();
  constraint->target->SetPosition(constraint->tip->Position());
  // The enum's value is the index, so a further limb needs a larger array in `Figure` too.
  figure.limbs[static_cast<int>(limb)] = {object, constraint, constraint->target, constraint->tip};
  return constraint;
}

void AddLimbRig(Figure& figure, FigureLimb limb, HumanBone tip, Vec3 hingeAxis, Vec3 easyDirection) {
  const Ref<TwoBoneIk> constraint = AddRig<TwoBoneIk>(figure, limb, tip);
  // Relies on the tip that `AddRig` has set: from a foot, the two steps up lead to the shin and
  // the thigh.
  constraint->mid = constraint->tip->Parent();
  constraint->root = constraint->mid->Parent();
  constraint->hingeAxis = hingeAxis;
  constraint->easyDirection = easyDirection;
}

void MakePosable(Figure& figure) {
  // The spine comes first, as it carries the shoulders that the arms reach from.
  AddRig<ChainIk>(figure, FigureLimb::Head, Head)->root = figure.bones[Spine];
  // Each easy direction is oblique: no drag seen from the side, the front or above crosses its opposite.
  AddLimbRig(figure, FigureLimb::LeftLeg, LeftFoot, kRight, {-0.15f, -0.9f, 0.3f});
  AddLimbRig(figure, FigureLimb::RightLeg, RightFoot, kRight, {0.15f, -0.9f, 0.3f});
  // Elbows fold the other way from knees, hence the opposite axis. Left and right differ only in
  // the sign of x.
  AddLimbRig(figure, FigureLimb::LeftArm, LeftHand, kLeft, {-0.7f, -0.3f, 0.6f});
  AddLimbRig(figure, FigureLimb::RightArm, RightHand, kLeft, {0.7f, -0.3f, 0.6f});
}

}  // namespace

Figure MakeFigure(SceneObject& parent, const Look& look, AnimatorController controller,
                  const FigureSettings& settings) {
  Figure figure;
  figure.object = parent.CreateChild(settings.name, settings.at);
  figure.object->transform().SetLocalRotation(AngleAxis(settings.turn, kUp));
  figure.bones = MakeBody(*figure.object, look);
  if (settings.ragdoll) figure.colliders = AddRagdoll(figure.bones, look);
  if (settings.posable) MakePosable(figure);
  figure.animator = figure.object->Add<Animator>(std::move(controller));
  return figure;
}

}  // namespace kit
