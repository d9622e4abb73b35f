/*
 * Checks collider shapes, ray casts and trigger messages. Shapes and rays are queried directly and
 * must answer for the transforms as they stand at that moment, while triggers report during
 * frames. ContactDiary collects their enter and exit lines in order, and Carrier moves objects at
 * a steady velocity.
 */
#include "tests/platform/physics/physics_test.h"

namespace {

using ColliderTest = PhysicsTest;

TEST_F(ColliderTest, ShapesFollowTheirTransformWithItsScale) {
  const Ref<SceneObject> object = Place("shapes", {10, 0, 0});
  object->transform().SetLocalScale({1, 2, 3});
  object->transform().SetRotation(Euler({0, 90, 0}));
  const Ref<Collider> box = object->Add<BoxCollider>();
  box->center = kUp;

  // The centre is scaled too: 1 up times 2 gives y = 2. The quarter turn swaps the sizes along x
  // and z.
  EXPECT_TRUE(IsNear(box->WorldBounds().Center(), {10, 2, 0}));
  EXPECT_TRUE(IsNear(box->WorldBounds().Size(), {3, 2, 1}));
  EXPECT_TRUE(IsNear(box->ClosestPoint({0, 9, 0}), {8.5f, 3, 0}));
  // A point inside the shape is its own closest point.
  EXPECT_TRUE(IsNear(box->ClosestPoint({11, 2, 0.2f}), {11, 2, 0.2f}));
  // A sphere stays round under uneven scale and takes the largest factor, 3. The capsule below
  // widens by 3 but lengthens by 2.
  EXPECT_TRUE(IsNear(object->Add<SphereCollider>(1)->ClosestPoint({10, 9, 0}), {10, 3, 0}));
  EXPECT_TRUE(IsNear(object->Add<CapsuleCollider>(0.1f, 2)->WorldBounds().Size(), {0.6f, 4, 0.6f}));
}

TEST_F(ColliderTest, ARayMeetsTheNearestColliderOnItsLayersWhereThatIsNow) {
  const Ref<Collider> wall = Box("wall", {0, 0, 5});
  const Ref<Collider> handle = Place("handle", {9, 9, 9})->Add<SphereCollider>(1);
  handle->SetTrigger(true);
  handle->object().layer = 8;
  RunFrames();
  // No frame runs between this move and the rays, so an answer from the last frame's positions
  // would be wrong.
  handle->transform().SetPosition({0.6f, 0, 10});

  EXPECT_EQ(physics::Raycast(kZero, kForward).value().collider, wall);
  const RaycastHit hit = physics::Raycast(kZero, kForward * 20.f, layers::MaskOf(8)).value();
  EXPECT_EQ(hit.collider, handle);
  // The ray passes 0.6 beside the centre of a sphere of radius 1, so it enters sqrt(1 - 0.36) =
  // 0.8 before z = 10. The direction's length of 20 plays no part.
  EXPECT_TRUE(IsNear(hit.point, {0, 0, 9.2f}));

  // The wall's near face is at 4.5, beyond the reach of 4.
  EXPECT_FALSE(physics::Raycast(kZero, kForward, layers::kAll, 4));
  EXPECT_FALSE(physics::Raycast(kZero, kBack));
  EXPECT_FALSE(physics::Raycast(kZero, kZero));
  // The sphere ends at 0.6 + 1 = 1.6, a hundredth short of the ray.
  EXPECT_FALSE(physics::Raycast({1.61f, 0, 0}, kForward));
  EXPECT_EQ(physics::Raycast({0, 0, 5}, kForward).value().collider, handle) << "it starts inside the wall";

  wall->SetEnabled(false);
  // Scaled to nothing, the handle can no longer be hit, not even through its centre.
  handle->transform().SetLocalScale(0);
  EXPECT_FALSE(physics::Raycast(kZero, kForward));
  EXPECT_FALSE(physics::Raycast({0.6f, 0, 0}, kForward));
}

TEST_F(ColliderTest, AKinematicLimbEntersAndLeavesATriggerOnceAndBothSidesHear) {
  const Ref<ContactDiary> hazard = Trigger("hazard", {0, 0, 3})->object().Add<ContactDiary>();
  const Ref<SceneObject> arm = Place("arm", kZero);
  arm->Add<Rigidbody>()->SetKinematic(true);
  const Ref<SceneObject> hand = arm->CreateChild("hand");
  hand->Add<CapsuleCollider>(0.1f, 0.4f);
  const Ref<ContactDiary> onBody = arm->Add<ContactDiary>();
  const Ref<ContactDiary> onCollider = hand->Add<ContactDiary>();
  arm->Add<Carrier>(kForward * 3.f);

  // At 3 a second the hand is in the middle of the hazard after one second and well past it after
  // two.
  RunSeconds(1);
  EXPECT_EQ(hazard->lines, Lines{"enter hand"});
  RunSeconds(1);
  EXPECT_EQ(hazard->lines, (Lines{"enter hand", "exit hand"}));
  // The body's object and the collider's object each hear of the contact, while the hazard hears
  // once, with the collider's name.
  EXPECT_EQ(onBody->lines, (Lines{"enter hazard", "exit hazard"}));
  EXPECT_EQ(onCollider->lines, onBody->lines);
}

TEST_F(ColliderTest, ATriggerNoticesOnlyBodiesOfOtherFiguresOnLayersThatItTouches) {
  const Ref<SceneObject> figure = Place("figure", kZero);
  figure->Add<Rigidbody>()->SetKinematic(true);
  const Ref<SceneObject> fist = figure->CreateChild("fist");
  fist->Add<Rigidbody>()->SetKinematic(true);
  fist->Add<SphereCollider>()->SetTrigger(true);
  const Ref<ContactDiary> diary = fist->Add<ContactDiary>();
  // The hat overlaps the fist but hangs on the same figure, so it stays unnoticed until it moves
  // to another one.
  const Ref<Collider> hat = figure->CreateChild("hat")->Add<BoxCollider>();
  Box("scenery", kZero);
  KinematicBall("ghost", kZero)->object().layer = 9;
  physics::SetTouchedLayers(9, 0);
  KinematicBall("tiny", kZero)->transform().SetLocalScale(0);
  // This ball's centre is 1.061 from the fist's and the next one's 0.990, so the touching distance
  // must fall between the two.
  KinematicBall("near", {0.75f, 0.75f, 0});
  KinematicBall("first", {0.7f, 0.7f, 0});
  const Ref<Rigidbody> second = KinematicBall("second", kZero);
  RunFrames(3);
  EXPECT_EQ(diary->lines, (Lines{"enter first", "enter second"}));

  diary->lines.clear();
  hat->transform().SetParent(second->transform());
  RunFrames();
  // The hat now hangs on this body and goes with it, so the diary could have gained two exits.
  second->object().Destroy();
  RunFrames(3);
  EXPECT_EQ(diary->lines, Lines{"enter hat"}) << "and what is destroyed gives no exit";
}

TEST_F(ColliderTest, AThinBarIsNeverJumpedAndANearMissNeverCountsAtAnyFrameRate) {
  for (const float framesPerSecond : {10.f, 20.f, 30.f, 60.f, 144.f}) {
    Restart();
    frameSeconds = 1 / framesPerSecond;
    const Ref<Collider> bar = Trigger("bar", {0, 0, 9.37f}, {4, 0.02f, 0.02f});
    // Bar and balls close in at 12 + 8 = 20 a second. At 10 frames a second that is 2 metres a
    // frame past a bar 0.02 thick, so comparing positions at the ends of frames would miss the
    // meeting.
    bar->object().Add<Carrier>(kBack * 12.f);
    const Ref<ContactDiary> diary = bar->object().Add<ContactDiary>();
    KinematicBall("wrist", {0, 0.05f, 0}, 0.05f)->object().Add<Carrier>(kForward * 8.f);
    // The bar's half height and the ball's radius add up to 0.06: the wrist passes 0.05 above the
    // bar's middle and touches, the ankle at 0.07 does not.
    KinematicBall("ankle", {1, 0.07f, 0}, 0.05f)->object().Add<Carrier>(kForward * 8.f);
    RunSeconds(1);
    EXPECT_EQ(diary->lines, (Lines{"enter wrist", "exit wrist"})) << framesPerSecond;
  }
}

TEST_F(ColliderTest, WhatIsPutFarAwayDoesNotPassThroughTheTriggersBetween) {
  const Ref<ContactDiary> diary = Trigger("gate", {0, 0, 10})->object().Add<ContactDiary>();
  const Ref<Rigidbody> ball = KinematicBall("ball", kZero);
  RunFrames();
  // The jump leads right across the gate in one frame, but counts as a new place and not as a
  // movement through what lies between.
  ball->transform().SetPosition({0, 0, 20});
  RunFrames(2);
  EXPECT_EQ(diary->lines, Lines{});
}

}  // namespace
