/*
 * Spawns small behaviours, steps the engine and compares positions, velocities, colours and meshes
 * with values worked out by hand. Most expectations rest on the fixture's step of 0.02 seconds and
 * on defaults that the behaviours bring with them, so a changed default shows up here as a
 * different number.
 */
#include "platform/physics/rigidbody.h"
#include "tests/support/engine_test.h"
#include "toolkit/behaviours/auto_damper.h"
#include "toolkit/behaviours/hdr_color_blink.h"
#include "toolkit/behaviours/instant_mesh_morf.h"
#include "toolkit/behaviours/rotate.h"
#include "toolkit/behaviours/scroll_repeater.h"
#include "toolkit/behaviours/spin_controller.h"

namespace {

using BehavioursTest = EngineTest;

TEST_F(BehavioursTest, ADamperSlowsWhatIsInsideItsTrigger) {
  const auto damper = Spawn<AutoDamper>([](AutoDamper& made) {
    made.object().Add<BoxCollider>(Vec3(4))->SetTrigger(true);
    made.object().Add<OverlapDetection>();
    made.shouldDamp = false;
  });
  const auto ball = Spawn<Rigidbody>([](Rigidbody& made) { made.object().Add<SphereCollider>(); });
  // With gravity and angular drag off, the damper is what changes the ball's speed and spin.
  ball->SetGravity(false);
  ball->angularDrag = 0;
  ball->SetVelocity({10, 0, 0});
  ball->SetAngularVelocity(kUp);
  RunFrames(3);
  EXPECT_TRUE(damper->ovDetect->IsOverLapping());
  EXPECT_TRUE(IsNear(ball->Velocity(), {10, 0, 0}));

  damper->shouldDamp = true;
  RunFrames();
  // One frame of damping keeps 0.65 of the speed: 10 becomes 6.5. The spin is untouched until its
  // own switch is on.
  EXPECT_TRUE(IsNear(ball->Velocity(), {6.5f, 0, 0}));
  EXPECT_TRUE(IsNear(ball->AngularVelocity(), kUp));
  damper->shouldDampRotation = true;
  RunFrames();
  EXPECT_TRUE(IsNear(ball->AngularVelocity(), kUp * 0.65f));

  ball->transform().SetPosition({50, 0, 0});
  RunFrames(2);
  EXPECT_FALSE(damper->ovDetect->IsOverLapping());

  ball->transform().SetPosition(kZero);
  RunFrames(2);
  ball->object().Destroy();
  RunFrames(2);
  // The entry of a collider destroyed inside the trigger stays in the list as a dead reference,
  // which equals an empty one. Code that walks items must expect this.
  EXPECT_EQ(damper->ovDetect->items, std::vector<Ref<Collider>>(1));
}

TEST_F(BehavioursTest, ABlinkIsLowInTheMiddleOfEachPeriod) {
  const auto lamp = Spawn<MeshRenderer>();
  Spawn<HDRColorBlink>([&](HDRColorBlink& blink) {
    blink.renderers = {lamp};
    blink.highColor = {4, 0, 0};
    blink.lowColor = kBlack;
  });
  // The samples are half a second apart. The colour starts high, passes the midpoint 2 at 0.5
  // seconds, reaches the low at 1 and is back at 4 after 2.
  for (const float red : {2, 0, 2, 4, 2}) {
    RunSeconds(0.5f);
    EXPECT_NEAR(lamp->emission.r, red, 0.01f);
  }
}

TEST_F(BehavioursTest, AMorphBlendsIntoAFreshMesh) {
  const auto morph = Spawn<InstantMeshMorf>();
  const auto renderer = morph->object().Add<MeshRenderer>();
  morph->mesh0 = std::make_shared<Mesh>(Mesh{.positions = {kZero}, .normals = {kUp}});
  morph->mesh1 = std::make_shared<Mesh>(Mesh{.positions = {kOne}, .normals = {kRight}});
  morph->progress = 0.25f;
  morph->MorfNow();
  // A quarter of the way from up to right. The blended normal is not scaled back to length 1.
  EXPECT_TRUE(IsNear(renderer->mesh->normals[0], {0.25f, 0.75f, 0}));
  morph->progress = 1.5f;
  morph->MorfNow();

  morph->mesh1 = std::make_shared<Mesh>();
  morph->MorfNow();
  EXPECT_EQ(TakeErrors(), Lines{"mesh vertex count dont match"});
  // Shows two things: progress 1.5 was held to 1, since the position is not 1.5 on each axis, and
  // the refused morph left the earlier mesh in place.
  EXPECT_TRUE(IsNear(renderer->mesh->positions[0], kOne));
}

TEST_F(BehavioursTest, SpinnersTurnAboutTheirOwnAxes) {
  const auto wheel = Spawn<Rotate>();
  const auto top = Spawn<SpinController>([](SpinController& made) { made.spinRate = {0, 180, 0}; });
  wheel->transform().SetRotation(Euler({0, 90, 0}));
  RunSeconds(0.5f);
  // The wheel faces right and makes a half turn about its own forward axis, so only its up
  // direction flips. A half turn about the world's forward axis would have left it facing left.
  EXPECT_TRUE(IsNear(wheel->transform().Forward(), kRight));
  EXPECT_TRUE(IsNear(wheel->transform().Up(), kDown));
  EXPECT_TRUE(IsNear(top->transform().Forward(), kRight));
}

TEST_F(BehavioursTest, AScrollerJumpsBackAndCarriesTheOvershoot) {
  const Ref<Transform> road = scenes::Active().Create("Road", {0, 0, 3})->transform();
  // This one is given no target, and must run without logging an error.
  Spawn<ScrollRepeater>();
  Spawn<ScrollRepeater>([&](ScrollRepeater& made) {
    made.scrollTarget = road;
    made.repeatLength = 1.05f;
  });
  RunSeconds(1.3f);
  // The road moves 1 unit a second. It passes 1.05 at 1.06 seconds and jumps back by the length to
  // -0.01, not to 0; the remaining 0.24 seconds bring it to -0.25.
  EXPECT_TRUE(IsNear(road->Position(), {-0.25f, 0, 3}));
}

}  // namespace
