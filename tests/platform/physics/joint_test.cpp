/*
 * Hangs capsules from each other by hinges and cone joints and checks that the joints keep their
 * limits and hold together under contacts. Limb makes a kinematic body and records it with its
 * offset; the tests pose the bodies, LetGo hands them to the simulation, and WidestGap measures
 * how far the joints have come apart. Joints are made inside Build while the limbs are still
 * straight, because their limits count from that pose.
 */
#include <algorithm>

#include "platform/engine/random.h"
#include "tests/platform/physics/physics_test.h"

namespace {

class JointTest : public PhysicsTest {
 protected:
  /// A kinematic limb that hangs down from `offset` on `parent`.
  Ref<Rigidbody> Limb(Ref<Rigidbody> parent, Vec3 offset, float length, float radius, float mass) {
    const Ref<SceneObject> bone =
        parent ? parent->object().CreateChild("limb", offset) : Place("trunk", offset);
    // The limb's origin is its joint, and the capsule reaches half a radius beyond both ends. With
    // length 0.4 and radius 0.07 it runs from 0.035 above the origin to 0.435 below.
    bone->Add<CapsuleCollider>(radius, length + radius)->center = kDown * (length / 2);
    const Ref<Rigidbody> body = bone->Add<Rigidbody>();
    body->mass = mass;
    // Held like this, the limb keeps the pose that a test gives it until it is let go.
    body->SetKinematic(true);
    // Both lists grow together, since WidestGap pairs them by index.
    limbs.push_back(body);
    offsets.push_back(offset);
    return body;
  }

  static void Hinge(Ref<Rigidbody> limb, Ref<Rigidbody> parent, float minAngle, float maxAngle) {
    const Ref<HingeJoint> joint = limb->object().Add<HingeJoint>();
    joint->connectedBody = parent;
    joint->minAngle = minAngle;
    joint->maxAngle = maxAngle;
  }

  // An empty parent ties the limb to the world. The axis points down because that is the way along
  // the limb.
  static Ref<ConeTwistJoint> Socket(Ref<Rigidbody> limb, Ref<Rigidbody> parent, float swingLimit) {
    const Ref<ConeTwistJoint> joint = limb->object().Add<ConeTwistJoint>();
    joint->connectedBody = parent;
    joint->axis = kDown;
    joint->swingLimit = swingLimit;
    return joint;
  }

  /// A trunk with four two-part limbs, every joint bent at random, far beyond its limits too.
  void BuildContortedDoll() {
    // Tests build several dolls in a row, and limbs of the last one must not stay in the lists.
    limbs.clear();
    offsets.clear();
    Build([&] {
      const Ref<Rigidbody> trunk = Limb({}, {0, 1.4f, 40}, 0.55f, 0.15f, 25);
      for (const Vec3 root :
           {Vec3(-0.22f, 0, 0), Vec3(0.22f, 0, 0), Vec3(-0.1f, -0.6f, 0), Vec3(0.1f, -0.6f, 0)}) {
        const Ref<Rigidbody> upper = Limb(trunk, root, 0.4f, 0.07f, 5);
        Socket(upper, trunk, 70);
        Hinge(Limb(upper, kDown * 0.4f, 0.4f, 0.06f, 3), upper, 0, 130);
      }
    });
    // Bending comes after the joints are made; done earlier, the bent pose would become the one
    // that limits are measured from. Angles reach 150 degrees, where a knee allows 130 and a hip
    // 70.
    for (const Ref<Rigidbody>& limb : limbs)
      limb->transform().SetLocalRotation(Euler(rng::InsideUnitSphere() * 150.f));
  }

  void LetGo() {
    for (const Ref<Rigidbody>& limb : limbs) limb->SetKinematic(false);
  }

  float WidestGap() const {
    float widest = 0;
    // The trunk at index 0 hangs from nothing and may go anywhere. The others are children of the
    // body they hang from, so their local position equals their offset as long as the joint holds.
    for (std::size_t index = 1; index < limbs.size(); ++index) {
      widest = std::max(widest, glm::distance(limbs[index]->transform().LocalPosition(), offsets[index]));
    }
    return widest;
  }

  std::vector<Ref<Rigidbody>> limbs;
  std::vector<Vec3> offsets;
};

TEST_F(JointTest, AHingeTurnsAboutItsAxisAsFarAsItsLimitsFromThePoseItWasMadeIn) {
  Build([&] {
    const Ref<Rigidbody> thigh = Limb({}, kUp, 0.4f, 0.1f, 5);
    Hinge(Limb(thigh, kDown * 0.4f, 0.4f, 0.1f, 3), thigh, -10, 100);
  });
  const Ref<Rigidbody> shin = limbs[1];
  // The shin starts 40 degrees bent, yet the limits below are still 100 and -10 from the straight
  // pose.
  shin->transform().SetLocalRotation(Euler({40, 0, 0}));
  shin->SetKinematic(false);
  shin->SetGravity(false);
  for (const auto& [spin, limit] : {std::pair{9.f, 100.f}, {-9.f, -10.f}}) {
    for (int frame = 0; frame < 50; ++frame) {
      // The torque about the other two axes must have no effect, or the final direction would be
      // off.
      shin->AddTorque({spin, 3, 3});
      RunFrames();
    }
    EXPECT_TRUE(IsNear(shin->transform().Up(), AngleAxis(limit, kRight) * kUp, 0.03f)) << limit;
  }

  // The thigh is still kinematic and drags the shin along by the joint, to 4 across and 1 - 0.4 =
  // 0.6 up.
  limbs[0]->object().Add<Carrier>(kRight * 4.f);
  RunSeconds(1);
  EXPECT_TRUE(IsNear(shin->transform().Position(), {4, 0.6f, 0}, 0.1f));
}

TEST_F(JointTest, ALimbSwingsNoFartherThanTheSideOfItsCone) {
  // Hanging down is 90 degrees from the cone's centre, so the limb starts 60 degrees outside and
  // must be brought in. Gravity then keeps it on the rim.
  Build([&] { Socket(Limb({}, kUp, 0.5f, 0.1f, 3), {}, 30)->coneCenter = kForward; });
  LetGo();
  RunSeconds(3);
  EXPECT_NEAR(AngleBetween(-limbs[0]->transform().Up(), kForward), 30, 2);
  EXPECT_TRUE(IsNear(limbs[0]->transform().Position(), kUp, 0.01f));
}

TEST_F(JointTest, AContortedDollInsideABarHoldsTogetherIsNotLaunchedAndComesToRest) {
  // The device's seed is the loop variable itself, so each restart bends the doll differently.
  for (device.randomSeed = 1; device.randomSeed <= 8; ++device.randomSeed) {
    SCOPED_TRACE(device.randomSeed);
    Restart();
    Floor();
    // The trunk hangs from 1.4 down past 0.85, so the bar starts inside it.
    const Ref<Collider> bar = Box("bar", {0, 1.1f, 40}, {3, 0.1f, 0.1f});
    BuildContortedDoll();
    LetGo();
    limbs[0]->AddForce({0, 1, 4}, ForceMode::VelocityChange);
    for (int frame = 0; frame < 200; ++frame) {
      RunFrames();
      // With the bar gone, whatever still lies on it can drop to the floor and come to rest there.
      if (frame == 25) bar->SetEnabled(false);
      ASSERT_LT(WidestGap(), 0.04f) << frame;
      // The trunk starts at 1.4 with only 1 a second upwards. Half a metre of climb would mean
      // that being pushed out of the bar had thrown it.
      ASSERT_LT(limbs[0]->transform().Position().y, 1.9f);
    }
    for (const Ref<Rigidbody>& limb : limbs) {
      EXPECT_LT(glm::length(limb->Velocity()), 0.1f);
      EXPECT_GT(limb->transform().Position().y, 0);
    }
  }
}

TEST_F(JointTest, ALoadLetGoAcrossANeckLeavesItOnOneSideAndNeverComesBetweenItsParts) {
  Build([&] {
    const Ref<Rigidbody> head = Limb({}, {0, 2.4f, 0}, 0.35f, 0.12f, 5);
    Socket(Limb(head, kDown * 0.4f, 0.6f, 0.15f, 25), head, 40);
  });
  // The load spans 1.7 to 2.2, with the neck joint at 2.0 inside it. Head and body could be pushed
  // out on opposite sides, which would tear the neck.
  const Ref<SceneObject> load = Place("load", {0, 1.95f, 0});
  load->Add<BoxCollider>(Vec3(1, 0.5f, 1));
  const Ref<Rigidbody> body = load->Add<Rigidbody>();
  body->mass = 200;
  LetGo();
  // Without gravity, only the contacts and the joint decide where the parts go.
  for (const Ref<Rigidbody>& part : {limbs[0], limbs[1], body}) part->SetGravity(false);
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames();
    ASSERT_LT(WidestGap(), 0.02f) << frame;
  }
  // The top of the head is the highest point of the figure.
  EXPECT_LT(limbs[0]->transform().Position().y, load->transform().Position().y - 0.25f);
}

TEST_F(JointTest, AFigureLyingAcrossAGateThatComesDownLeavesItOnTheSideWhereMostOfItLies) {
  constexpr float kHeadRadius = 0.2f;
  constexpr float kGateHalfThickness = 0.1f;
  constexpr float kGateHalfHeight = 0.13f;
  constexpr float kStart = 0.45f;  // Of the gate's bottom, just above the head.
  // Lying on the floor, the head's top is at 0.4, so the gate ends 0.1 below it and has to push
  // the head aside.
  constexpr float kClosed = 0.3f;
  constexpr float kGateSpeed = 0.5f;  // Metres a second.
  // Mirrored runs show that the outcome follows the trunk and not a preferred direction.
  for (const float side : {-1.f, 1.f}) {
    SCOPED_TRACE(side);
    Restart();
    Floor();
    limbs.clear();
    offsets.clear();
    // A trunk that lies on one side of the gate's line, off its middle, with the head under it just past the
    // middle: on its own, the head would be squeezed out on the far side, and held there by the neck.
    Ref<Rigidbody> head;
    Build([&] {
      const Ref<Rigidbody> trunk = Limb({}, {0.8f, 0.2f, side * 0.85f}, 0.6f, 0.15f, 25);
      trunk->transform().SetRotation(AngleAxis(side * 90, kRight));
      // The trunk lies along z with its origin 0.85 from the gate's line. The head hangs 0.85
      // along it and its capsule is centred 0.025 farther, so its middle starts 0.025 on the far
      // side.
      head = Limb(trunk, kDown * 0.85f, 0.05f, kHeadRadius, 5);
      Socket(head, trunk, 40);
    });
    LetGo();
    // The figure settles before the gate exists, so that its fall does not disturb the result.
    RunSeconds(0.5f);
    const Ref<Collider> gate =
        Box("gate", {0, kStart + kGateHalfHeight, 0}, {4, 2 * kGateHalfHeight, 2 * kGateHalfThickness});
    gate->object().Add<Carrier>(kDown * kGateSpeed);
    RunSeconds((kStart - kClosed) / kGateSpeed);
    // The gate needs 0.15 / 0.5 = 0.3 seconds to close and would otherwise sink on through the
    // floor.
    gate->object().Get<Carrier>()->velocity = kZero;
    RunSeconds(2);

    // Multiplying by the side makes the trunk's side positive in both runs. The collider's own
    // centre counts, not the joint that the head hangs from.
    const float clearance = side * head->object().Get<Collider>()->WorldVolume().pose.position.z;
    // A head fully clear of the gate has its centre at least 0.1 + 0.2 from the line, less a
    // centimetre of slack.
    EXPECT_GT(clearance, kGateHalfThickness + kHeadRadius - 0.01f);
    EXPECT_LT(glm::length(head->Velocity()), 0.05f);
    EXPECT_LT(WidestGap(), 0.02f);
  }
}

TEST_F(JointTest, TheSameFallEndsInTheSamePlaceToTheLastBit) {
  const auto fall = [&] {
    Restart();
    Floor();
    BuildContortedDoll();
    LetGo();
    RunSeconds(1.5f);
    // The last limb sits at the end of a chain, where differences in the bodies above it show as
    // well. The matrices are compared exactly, without a tolerance.
    return limbs.back()->transform().Matrix();
  };
  EXPECT_EQ(fall(), fall());
}

TEST_F(JointTest, ABodyStaysHangingWhileWhatItHangsFromIsNowhere) {
  const auto hook = KinematicBall("hook", {0, 5, 0}, 0.1f);
  const auto ball = Ball("ball", {0, 4, 0}, 0.1f);
  Build([&] {
    const auto joint = ball->object().Add<HingeJoint>();
    joint->connectedBody = hook;
    // One above the ball's centre is where the hook is, so the joint starts without a gap.
    joint->anchor = kUp;
  });
  RunFrames(2);
  // The NaN must not spread through the joint into the ball, which could never recover from it.
  hook->transform().SetPosition(Vec3(NAN));
  RunFrames(2);
  hook->transform().SetPosition({0, 5, 0});
  RunSeconds(1);
  EXPECT_TRUE(IsNear(ball->transform().Position(), {0, 4, 0}, 0.02f));
}

}  // namespace
