/*
 * Fits a figure's bones with capsules, shoe boxes, kinematic bodies and limited joints.
 * `AddRagdoll` runs a short-lived `RagdollBuilder`, which works outwards from the hips, because a
 * joint looks up the body of its parent bone. Sizes are the skeleton's measures times the build's
 * proportions; `scale` is not applied here. Head and hands get no collider of their own: the
 * capsules of neck and forearms reach over them.
 */
#include "content/kit/figure/ragdoll.h"

#include "content/kit/figure/head_mesh.h"
#include "platform/physics/joint.h"

namespace kit {
namespace {

using namespace skeleton;
using enum HumanBone;

// Degrees from straight. Knees take 0 to 150 and elbows -150 to 0, so they fold opposite ways
// about the same default axis.
constexpr float kMaxBend = 150;

/// A capsule along the bone, from tip to tip.
Ref<Collider> AddCapsule(Transform& bone, float radius, float bottom, float top) {
  // A slim thigh of radius 0.088 runs from -0.414 to 0.088, which makes a length of 0.502 centred
  // 0.163 below the bone.
  const auto capsule = bone.object().Add<CapsuleCollider>(radius, top - bottom);
  capsule->center = kUp * ((bottom + top) / 2);
  return capsule;
}

// A kinematic body goes where its bone goes, so the joints leave the animation alone until that is
// switched off. The masses are the same for every build and add up to 71, more than half of it in
// the trunk.
void AddBody(Transform& bone, float mass) {
  const auto body = bone.object().Add<Rigidbody>();
  body->mass = mass;
  body->drag = 0.05f;
  body->angularDrag = 1.5f;
  body->SetKinematic(true);
}

/// A joint takes its measurements when it is created, which on an inactive object waits until it is set up.
template <class JointType, class SetUp>
void AddJoint(Transform& bone, SetUp setUp) {
  bone.object().SetActive(false);
  const Ref<JointType> joint = bone.object().Add<JointType>();
  joint->connectedBody = bone.Parent()->object().Get<Rigidbody>();
  setUp(*joint);
  bone.object().SetActive(true);
}

void AddHinge(Transform& bone, float minAngle, float maxAngle) {
  AddJoint<HingeJoint>(bone, [=](HingeJoint& hinge) {
    hinge.minAngle = minAngle;
    hinge.maxAngle = maxAngle;
  });
}

void AddBallJoint(Transform& bone, Vec3 axis, Vec3 coneCenter, float swing, float twist) {
  AddJoint<ConeTwistJoint>(bone, [=](ConeTwistJoint& joint) {
    joint.axis = axis;
    joint.coneCenter = glm::normalize(coneCenter);
    joint.swingLimit = swing;
    joint.twistLimit = twist;
  });
}

class RagdollBuilder {
 public:
  RagdollBuilder(const PerBone<Ref<Transform>>& bones, const Look& look)
      : _bones(bones), _proportions(ProportionsOf(look.build)), _head(ExtentOfHead(look)) {}

  std::vector<Ref<Collider>> Build() {
    // The trunk goes first: thighs hang from `Hips` and upper arms from `Spine`, and a joint made
    // before these have bodies would find nothing to connect to.
    AddTrunk();
    AddLeg(LeftUpperLeg, LeftLowerLeg, LeftFoot, -1);
    AddLeg(RightUpperLeg, RightLowerLeg, RightFoot, 1);
    AddArm(LeftUpperArm, LeftLowerArm, -1);
    AddArm(RightUpperArm, RightLowerArm, 1);

    // The list sets the order that the caller gets, which is not the order of creation. A bone
    // missing here would still collide, but `Tumble`, which goes by the figure's colliders, would
    // leave it behind.
    std::vector<Ref<Collider>> colliders;
    for (const HumanBone bone :
         {Hips, LeftUpperLeg, LeftLowerLeg, RightUpperLeg, RightLowerLeg, LeftUpperArm, LeftLowerArm,
          RightUpperArm, RightLowerArm, Spine, Neck, LeftFoot, RightFoot}) {
      colliders.push_back(_bones[bone]->object().Get<Collider>());
    }
    return colliders;
  }

 private:
  void AddTrunk() {
    const float halfWidth = kTrunkRadius * _proportions.girth;
    const float halfDepth = halfWidth * _proportions.depth;
    const float seat = 0.75f * halfDepth + 0.03f;
    const auto hips =
        _bones[Hips]->object().Add<CapsuleCollider>(seat, 1.95f * halfWidth, CapsuleCollider::Axis::X);
    // Keeps the underside 0.15 below the bone whatever the girth: a slim seat of 0.153 is centred
    // at 0.003, a heavy one of 0.278 at 0.128.
    hips->center = kUp * (seat - 0.15f);
    AddBody(*_bones[Hips], 22);

    AddCapsule(*_bones[Spine], (halfWidth + halfDepth) / 2, -0.06f, kTorso + 0.02f);
    AddBody(*_bones[Spine], 14);
    // The cone leans about 19 degrees towards +z, where the shoes point, so the back bends further
    // forwards than backwards.
    AddBallJoint(*_bones[Spine], kUp, {0, 1, 0.35f}, 50, 30);

    const float middle = _bones[Head]->LocalPosition().y;
    const float size = _proportions.head;
    // With the head's offset from `Bones`, the lower end falls 0.015 below the neck bone for any
    // head size.
    AddCapsule(*_bones[Neck], _head.radius * size, middle - kHeadRadius * size, middle + _head.top * size);
    AddBody(*_bones[Neck], 5);
    AddBallJoint(*_bones[Neck], kUp, kUp, 40, 45);
  }

  void AddLeg(HumanBone thigh, HumanBone shin, HumanBone foot, float side) {
    const float radius = kLegRadius * _proportions.limbs;
    AddCapsule(*_bones[thigh], radius, -kThigh - radius * 0.95f, radius);
    AddBody(*_bones[thigh], 5);
    // `side` mirrors the cone so that it opens outwards. Its middle is about 35 degrees from
    // straight down, so a standing leg is off centre but within the limit.
    AddBallJoint(*_bones[thigh], kDown, {0.35f * side, -1, 0.6f}, 75, 40);

    // The top lies one radius above the knee, which centres the round end on the joint and keeps
    // it overlapping the thigh at any bend.
    AddCapsule(*_bones[shin], radius * 0.87f, -kShin - 0.05f, radius * 0.87f);
    AddBody(*_bones[shin], 3.5f);
    AddHinge(*_bones[shin], 0, kMaxBend);

    _bones[foot]->object().Add<BoxCollider>(kShoeSize * Vec3(0.9f * _proportions.limbs, 1, 0.95f))->center =
        kShoeCentre;
    AddBody(*_bones[foot], 2);
    AddHinge(*_bones[foot], -35, 50);
  }

  void AddArm(HumanBone upperArm, HumanBone forearm, float side) {
    const float radius = kArmRadius * _proportions.limbs;
    AddCapsule(*_bones[upperArm], radius, -kUpperArm - radius, radius);
    AddBody(*_bones[upperArm], 2.5f);
    // The middle of the cone is about 74 degrees from a hanging arm, so a much smaller swing would
    // shut out the rest pose.
    AddBallJoint(*_bones[upperArm], kDown, {side, -0.3f, 0.4f}, 110, 90);

    AddCapsule(*_bones[forearm], radius * 1.05f, -kForearm - kHandRadius, radius * 0.9f);
    AddBody(*_bones[forearm], 2);
    AddHinge(*_bones[forearm], -kMaxBend, 0);
  }

  // Borrowed from the caller, so the builder must not outlive that call.
  const PerBone<Ref<Transform>>& _bones;
  Proportions _proportions;
  HeadExtent _head;
};

}  // namespace

std::vector<Ref<Collider>> AddRagdoll(const PerBone<Ref<Transform>>& bones, const Look& look) {
  return RagdollBuilder(bones, look).Build();
}

}  // namespace kit
