/*
 * Runs whole small scenes and checks where bodies end up, how fast they are and which contacts
 * they report. Most tests let a body settle, disturb it through a carrier, a collider setting or a
 * force, and look again after some time. An exactly zero velocity stands for a body that sleeps,
 * so those checks allow no tolerance. Physics steps last 0.02 s and need not match the frames,
 * which several tests lengthen or shorten on purpose.
 */
#include "tests/platform/physics/physics_test.h"

namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FallsOntoTheFloorRestsThereAndFallsOnWhenThatTurnsIntoATrigger) {
  const Ref<Collider> floor = Floor();
  const Ref<Rigidbody> ball = Ball("ball", {0, 1.5f, 0});
  const Ref<ContactDiary> diary = ball->object().Add<ContactDiary>();
  RunSeconds(2);
  EXPECT_TRUE(IsNear(ball->transform().Position(), {0, 0.5f, 0}, 0.01f));
  EXPECT_EQ(ball->Velocity(), kZero);
  EXPECT_EQ(diary->lines, Lines{"hit floor"});
  EXPECT_TRUE(IsNear(diary->impact.normal, kUp));
  // A drop of 1 m ends at about sqrt(2 * 9.8 * 1) = 4.4 m/s. The sign is positive because this is
  // the floor's velocity less the ball's.
  EXPECT_TRUE(IsNear(diary->impact.relativeVelocity, {0, 4.4f, 0}, 0.2f));

  // The contact must end before the trigger is entered. The ball then falls the 2 m that it takes
  // to clear the floor's underside, which is well within the second.
  floor->SetTrigger(true);
  RunSeconds(1);
  EXPECT_EQ(diary->lines, (Lines{"hit floor", "left floor", "enter floor", "exit floor"}));
}

TEST_F(RigidbodyTest, EachForceModeCountsFromTheMomentThatTheBodyIsLetGo) {
  // Speeds for a push of 10 on a mass of 4: over one step, 10 * 0.02 / 4 = 0.05 as a force and 10
  // * 0.02 = 0.2 as an acceleration; at once, 10 / 4 = 2.5 as an impulse and 10 as a velocity
  // change.
  const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.05f},
                                               {ForceMode::Acceleration, 0.2f},
                                               {ForceMode::Impulse, 2.5f},
                                               {ForceMode::VelocityChange, 10}};
  for (const auto& [mode, speed] : cases) {
    Restart();
    const Ref<Rigidbody> ball = KinematicBall("ball", kZero);
    ball->mass = 4;
    ball->angularDrag = 0;
    ball->SetGravity(false);
    // This push comes while the body is kinematic and must not be saved up: any trace of it would
    // show as upward speed after the release.
    ball->AddForce(kUp * 99.f, mode);
    RunFrames();
    ball->SetKinematic(false);
    ball->AddForce(kRight * 10.f, mode);
    ball->AddTorque(kUp * 10.f, mode);
    // A second frame shows that a push counts for one step and is not applied again.
    RunFrames(2);
    EXPECT_TRUE(IsNear(ball->Velocity(), kRight * speed));
    const bool feelsInertia = mode == ForceMode::Force || mode == ForceMode::Impulse;
    // A solid sphere's inertia is 0.4 * 4 * 0.5² = 0.4, a tenth of its mass, so modes that divide
    // by inertia turn it ten times as fast as they move it.
    EXPECT_TRUE(IsNear(ball->AngularVelocity(), kUp * speed * (feelsInertia ? 10.f : 1.f)));
  }
}

TEST_F(RigidbodyTest, AnExplosionFadesWithDistanceAndLifts) {
  const auto push = [](Vec3 at, float lift) {
    const Ref<Rigidbody> ball = Ball("ball", at);
    ball->AddExplosionForce(10, kZero, 6, lift, ForceMode::Impulse);
    // Read before any frame runs, so neither gravity nor the balls of earlier calls can change it.
    return ball->Velocity();
  };
  // At half the radius of 6 half the strength is left: 10 * (1 - 3 / 6) = 5.
  EXPECT_TRUE(IsNear(push({3, 0, 0}, 0), {5, 0, 0}));
  // The lift lowers the point that the push comes from by 4, so it points along (3, 4, 0) / 5. The
  // fading still goes by the true distance of 3, which keeps the strength at 5.
  EXPECT_TRUE(IsNear(push({3, 0, 0}, 4), {3, 4, 0}));
  EXPECT_TRUE(IsNear(push({7, 0, 0}, 0), kZero));
  // At the very centre there is no direction to push in, so up is taken.
  EXPECT_TRUE(IsNear(push(kZero, 0), {0, 10, 0}));
}

TEST_F(RigidbodyTest, MovesEvenlyInEveryFrameWhateverItsParentDoesUntilItIsPutSomewhere) {
  // A frame of 0.0083 s is shorter than a step, so some frames run no step and the shown position
  // has to be blended between steps.
  frameSeconds = 1 / 120.f;
  const Ref<Rigidbody> ball = Ball("ball", kZero);
  ball->SetGravity(false);
  ball->SetVelocity(kRight * 1.2f);
  const Ref<SceneObject> runner = Place("runner", kZero);
  ball->transform().SetParent(runner->transform());
  RunFrames(6);
  runner->Add<Carrier>(kForward * 5.f);
  for (int frame = 0; frame < 10; ++frame) {
    const Vec3 before = ball->transform().Position();
    RunFrames();
    // 1.2 m/s / 120 = 0.01 m a frame, with nothing of the parent's own movement along z.
    EXPECT_TRUE(IsNear(ball->transform().Position() - before, {0.01f, 0, 0}));
  }

  // Setting the position must drop the blending, or the ball would be drawn back towards its old
  // path. The velocity stays, which gives 1.2 m in the next second; the tolerance covers a lag of
  // up to two and a half steps.
  ball->transform().SetPosition({0, 7, 0});
  RunSeconds(1);
  EXPECT_TRUE(IsNear(ball->transform().Position(), {1.2f, 7, 0}, 0.06f));
}

TEST_F(RigidbodyTest, StandsOnTheCollidersBelowItAndPassesThroughLayersItIgnores) {
  Floor();
  Box("net", {0, 2, 0}, {9, 0.2f, 9})->object().layer = 3;
  physics::SetTouchedLayers(3, 0);
  const Ref<SceneObject> bench = Place("bench", {0, 4, 0});
  bench->Add<Rigidbody>();
  // The body has no collider of its own and stands on those of its children. Their undersides are
  // 1.5 below it, hence the final height.
  for (const float x : {-1.f, 1.f}) bench->CreateChild("leg", {x, -1, 0})->Add<BoxCollider>();
  RunSeconds(3);
  EXPECT_TRUE(IsNear(bench->transform().Position(), {0, 1.5f, 0}, 0.05f));
}

TEST_F(RigidbodyTest, ABodyFallsFreelyButDoesNotRollOnOnceItLingers) {
  Floor();
  const Ref<Rigidbody> ball = Ball("ball", {0, 20, 0});
  ball->SetVelocity(kForward * 0.3f);
  // After 1.8 s the ball has fallen about 15.9 of its 19.5 m, so it is still in the air and must
  // have lost none of its sideways speed.
  RunSeconds(1.8f);
  EXPECT_TRUE(IsNear(ball->Velocity(), {0, -physics::kGravity * 1.8f, 0.3f}, 0.05f));

  // It lands at about 2 s, which leaves 2 s on the floor for a slow roll to die out completely.
  RunSeconds(2.2f);
  EXPECT_EQ(ball->Velocity(), kZero);
}

TEST_F(RigidbodyTest, ASettledBodyThatIsShovedSlowlyOutOfItsPlaceStaysSettled) {
  Floor();
  const Ref<Rigidbody> ball = Ball("ball", {0, 0.5f, 0});
  RunSeconds(1.5f);
  // The press's face starts 0.01 behind the ball. In 2 s it advances 0.6 m, so it takes the ball
  // about 0.59 m along.
  const Ref<Collider> press = Box("press", {0, 0.5f, -1.01f});
  press->object().Add<Carrier>(kForward * 0.3f);
  RunSeconds(2);
  ASSERT_GT(ball->transform().Position().z, 0.55f);

  press->object().Get<Carrier>()->velocity = kZero;
  const float shoved = ball->transform().Position().z;
  RunSeconds(1);
  // Rolling on at the press's 0.3 m/s would take the ball 0.3 m further.
  EXPECT_LT(ball->transform().Position().z - shoved, 0.05f);
}

TEST_F(RigidbodyTest, ASettledBodyWhoseShelfDropsAwayFallsToTheFloorRatherThanFallingAsleepInTheAir) {
  Floor();
  const Ref<Collider> shelf = Box("shelf", {0, 1.5f, 0}, {2, 0.2f, 2});
  shelf->object().Add<Rigidbody>()->SetKinematic(true);
  const Ref<Rigidbody> ball = Ball("ball", {0, 2.1f, 0});
  RunSeconds(2.5f);
  ASSERT_EQ(ball->Velocity(), kZero);

  // The shelf outruns the ball from the start, since gravity needs about 0.4 s to reach 4 m/s. The
  // ball is then nearly still with nothing below it, so low speed alone must not count as rest.
  shelf->object().Add<Carrier>(kDown * 4.f);
  RunSeconds(3);
  EXPECT_NEAR(ball->transform().Position().y, 0.5f, 0.01f);
}

TEST_F(RigidbodyTest, ASettledBodyThatABlowWakesWhereItLiesSettlesAgainAsSoon) {
  Floor();
  const Ref<Rigidbody> ball = Ball("ball", {0, 0.5f, 0});
  ball->SetVelocity(kForward * 0.9f);
  auto& bat = *Box("bat", {0, 0.5f, -0.8f}, Vec3(0.4f))->object().Add<Carrier>(kZero);
  RunSeconds(3);
  // It has come to rest most of the way to where it would stop counting as the same place.
  ASSERT_EQ(ball->Velocity(), kZero);
  const float restedAt = ball->transform().Position().z;
  ASSERT_GT(restedAt, 0.3f);

  // In 0.36 s the bat's face moves 0.72 m, from z = -0.6 to 0.12. The ball's rear is at restedAt -
  // 0.5, so the blow lands as long as the ball came to rest short of 0.62.
  bat.velocity = kForward * 2.f;
  RunSeconds(0.36f);
  bat.velocity = kZero;
  ASSERT_GT(ball->Velocity().z, 1);
  RunSeconds(0.6f);
  EXPECT_EQ(ball->Velocity(), kZero);
  EXPECT_LT(ball->transform().Position().z, restedAt + 0.5f);
}

TEST_F(RigidbodyTest, ABodyAtRestStaysPutWhenItsParentMovesAndFeelsAtOnceWhatIsDoneToItsCollider) {
  frameSeconds = 0.04f;  // Two steps a frame.
  Floor();
  const Ref<SceneObject> stand = Place("stand", kZero);
  const Ref<Rigidbody> ball = Ball("ball", {0, 0.5f, 0});
  ball->transform().SetParent(stand->transform());
  RunSeconds(2);
  ASSERT_EQ(ball->Velocity(), kZero);

  // The ball is a child of the stand, yet a body keeps its place in the world when its parent
  // moves.
  stand->transform().SetPosition({5, 0, 0});
  RunFrames();
  EXPECT_TRUE(IsNear(ball->transform().Position(), {0, 0.5f, 0}, 0.01f));

  SphereCollider& shape = *ball->object().Get<SphereCollider>();
  // The larger sphere now reaches 0.5 into the floor, which has to wake the ball and lift it to a
  // height of 1.
  shape.radius = 1;
  RunSeconds(1);
  EXPECT_NEAR(ball->transform().Position().y, 1, 0.01f);
  // The sphere's centre must stay 1 above the floor, so the object itself sinks to 0.
  shape.center = kUp;
  RunSeconds(1);
  EXPECT_NEAR(ball->transform().Position().y, 0, 0.01f);
  shape.SetTrigger(true);
  RunFrames();
  EXPECT_LT(ball->Velocity().y, 0);
}

TEST_F(RigidbodyTest, ACapsuleLiesOnAFaceButTipsOverAnEdgeAndIsNotPressedThroughTheFloor) {
  const auto log = [](Vec3 position) {
    const Ref<SceneObject> object = Place("log", position);
    object->Add<CapsuleCollider>(0.2f, 2.f, CapsuleCollider::Axis::X);
    object->Add<Rigidbody>();
    return Ref<Transform>(object->transform());
  };
  Floor();
  Box("table", {0, 1.5f, 0}, {4, 3, 4});
  const Ref<Transform> onTop = log({0, 3.5f, 1});
  // The centre is 0.4 beyond the table's edge at x = 2, so the part that lies on top cannot hold
  // the log.
  const Ref<Transform> overEdge = log({2.4f, 3.5f, -1});
  const Ref<Transform> pressed = log({10, 0.2f, 0});
  // The press's underside goes from 0.5 to 0.1, lower than the log's top at 0.4. The log cannot
  // escape downwards, so the two solids must be allowed to overlap it.
  Box("press", {10, 1.5f, 0}, {3, 2, 3})->object().Add<Carrier>(kDown * 0.2f);
  RunSeconds(2);
  EXPECT_NEAR(onTop->Position().y, 3.2f, 0.01f);
  EXPECT_LT(overEdge->Position().y, 2);
  EXPECT_GT(pressed->Position().y, 0.15f);
}

TEST_F(RigidbodyTest, ALogLiesOnARailOfARackAndTipsOverItsEnd) {
  struct Case {
    const char* name;
    Vec3 at;
    CapsuleCollider::Axis axis;
    float length;
    float height;  ///< Of the log at the end; 0 for one that must have tipped off.
    Lines contacts;
  };
  // The rails run along x at z = -0.5 and 0.5 (the front one), and their tops are at 0.5.
  const Case cases[] = {
      {"along a rail", {0, 0.8f, 0.5f}, CapsuleCollider::Axis::X, 1, 0.6f, {"hit front rail"}},
      {"across both rails",
       {0.5f, 0.8f, 0},
       CapsuleCollider::Axis::Z,
       1.6f,
       0.6f,
       {"hit back rail", "hit front rail"}},
      {"against a rail's side",
       {0, 0.3f, 0.7f},
       CapsuleCollider::Axis::X,
       1,
       0.1f,
       {"hit front rail", "hit floor"}},
      {"over a rail's end",
       {2.2f, 0.8f, 0.5f},
       CapsuleCollider::Axis::X,
       1,
       0,
       {"hit front rail", "hit floor"}}};
  for (const Case& test : cases) {
    Restart();
    Floor();
    const Ref<SceneObject> rack = Place("rack", {0, 0.25f, 0});
    for (const auto& [name, side] : {std::pair{"back rail", -0.5f}, std::pair{"front rail", 0.5f}}) {
      rack->CreateChild(name, {0, 0, side})->Add<BoxCollider>(Vec3{4, 0.5f, 0.2f});
    }
    // Heavy enough that the log's fall does not shift or tip the rack, which is a free body
    // itself.
    rack->Add<Rigidbody>()->mass = 100;
    const Ref<SceneObject> log = Place("log", test.at);
    log->Add<CapsuleCollider>(0.1f, test.length, test.axis);
    const Ref<Rigidbody> body = log->Add<Rigidbody>();
    const Ref<ContactDiary> diary = log->Add<ContactDiary>();
    RunSeconds(2);

    const Vec3 position = body->transform().Position();
    EXPECT_TRUE(IsNear(rack->transform().Position(), {0, 0.25f, 0}, 0.01f)) << test.name;
    EXPECT_LT(glm::length(body->Velocity()), 0.01f) << test.name;
    // The diary would also record a contact that ended, so an exact match shows that the log never
    // bounced off or lost its hold, even where it leans on both rail and floor.
    EXPECT_EQ(diary->lines, test.contacts) << test.name;
    if (test.height == 0) {
      // A log that still lay on the rail would be at 0.6.
      EXPECT_LT(position.y, 0.45f) << test.name;
    } else {
      EXPECT_TRUE(IsNear(position, {test.at.x, test.height, test.at.z}, 0.01f)) << test.name;
    }
  }
}

TEST_F(RigidbodyTest, APlankLiesOnTheRoundRailsOfARack) {
  Floor();
  const Ref<SceneObject> rack = Place("rack", {0, 0.25f, 0});
  for (const float side : {-0.5f, 0.5f}) {
    rack->CreateChild("rail", {0, 0, side})->Add<CapsuleCollider>(0.25f, 4, CapsuleCollider::Axis::X);
  }
  rack->Add<Rigidbody>()->mass = 100;
  const Ref<Collider> plank = Box("plank", {0, 0.8f, 0}, {4, 0.1f, 1.6f});
  const Ref<Rigidbody> body = plank->object().Add<Rigidbody>();
  RunSeconds(2);
  // The rails' tops are at 0.25 + 0.25 = 0.5, and half the plank's thickness adds 0.05.
  EXPECT_TRUE(IsNear(body->transform().Position(), {0, 0.55f, 0}, 0.01f));
  EXPECT_LT(glm::length(body->Velocity()), 0.01f);
  EXPECT_TRUE(IsNear(rack->transform().Position(), {0, 0.25f, 0}, 0.01f));
}

TEST_F(RigidbodyTest, EasesOutOfWhatItOverlaps) {
  Floor();
  const Ref<Rigidbody> ball = Ball("ball", {0, -0.3f, 0});
  for (int frame = 0; frame < 100; ++frame) {
    RunFrames();
    // The ball has to rise 0.8 m. Checking each frame shows that it is eased out and not flung up
    // by a speed made from the depth of the overlap.
    ASSERT_LT(glm::length(ball->Velocity()), 1);
  }
  EXPECT_NEAR(ball->transform().Position().y, 0.5f, 0.01f);
}

TEST_F(RigidbodyTest, AMovingSolidShovesASleepingBodyAtItsOwnSpeedAtAnyFrameRate) {
  for (const float framesPerSecond : {20.f, 60.f}) {
    Restart();
    // At 20 frames a second the truck jumps 0.3 m a frame, which spans two and a half steps.
    // Counting the whole jump in one step would make 15 m/s of its 6.
    frameSeconds = 1 / framesPerSecond;
    Floor();
    const Ref<Rigidbody> crate = Box("crate", {0, 0.5f, 0})->object().Add<Rigidbody>();
    const Ref<Collider> truck = Box("truck", {0, 1, -12}, {2, 2, 4});
    truck->object().Add<Carrier>(kForward * 6.f);
    // The truck's front needs about 1.6 s for the 9.5 m to the crate, so the crate has time to
    // fall asleep first.
    RunSeconds(2.5f);
    EXPECT_NEAR(crate->Velocity().z, 6, 1) << framesPerSecond;
    EXPECT_NEAR(crate->transform().Position().z - truck->transform().Position().z, 2.5f, 0.3f);
  }
}

TEST_F(RigidbodyTest, ASolidThatComesDownOnABodySqueezesItOutSideways) {
  Floor();
  const Ref<Rigidbody> ball = Ball("ball", {0.1f, 0.3f, 0.05f}, 0.3f);
  const Ref<Collider> press = Box("press", {0, 1.5f, 0}, {2, 0.3f, 0.4f});
  press->object().Add<Carrier>(kDown * 2.f);
  // The press's underside comes down to 0.15, far too low for a ball 0.6 high.
  RunSeconds(0.6f);
  press->object().Get<Carrier>()->velocity = kZero;
  RunSeconds(2);
  EXPECT_FALSE(press->WorldVolume().Overlaps(ball->object().Get<Collider>()->WorldVolume()));
  EXPECT_NEAR(ball->transform().Position().y, 0.3f, 0.01f);
  // The press reaches only 0.2 from its middle along z but 1 along x, and the ball starts slightly
  // on the positive z side. At its level it is clear of the press from z = 0.2 + 0.3 = 0.5.
  EXPECT_GT(ball->transform().Position().z, 0.45f);
}

TEST_F(RigidbodyTest, AStillPropLetsGoOfWhatIsCaughtInsideItWhereTheGroundAndAMovingPropHoldOn) {
  enum class Kind { Ground, StillProp, MovingProp };
  const std::pair<Kind, bool> cases[] = {
      {Kind::Ground, false}, {Kind::StillProp, true}, {Kind::MovingProp, false}};
  for (const auto& [kind, letsGo] : cases) {
    Restart();
    const Ref<Collider> solid = Box("solid", {0, -0.5f, 0}, {4, 1, 4});
    if (kind != Kind::Ground) solid->object().Add<Rigidbody>()->SetKinematic(true);
    if (kind == Kind::MovingProp) solid->object().Add<Carrier>(kForward * 0.5f);
    // Well inside its top, sliding along it.
    const Ref<Rigidbody> ball = Ball("ball", {0, -0.05f, 0}, 0.2f);
    ball->SetVelocity(kRight * 2.f);
    RunSeconds(0.25f);
    // Friction from a solid that holds on takes away more than a tenth of the ball's 2 m/s; one
    // that lets go leaves it almost all.
    EXPECT_EQ(ball->Velocity().x > 1.8f, letsGo)
        << static_cast<int>(kind) << ": " << ball->Velocity().x << " m/s";
  }
}

TEST_F(RigidbodyTest, ABallThatRestsAgainstTheSideOfASolidThatSlidesUpAndDownStaysAtRest) {
  // A slope down to a wall, which the ball rolls against.
  Box("slope", {0, -0.5f, 2}, {4, 1, 6})->transform().SetRotation(AngleAxis(-20, kRight));
  const Ref<Collider> wall = Box("wall", {0, 0, -0.5f}, {4, 4, 1});
  wall->object().Add<Rigidbody>()->SetKinematic(true);
  const Ref<Rigidbody> ball = Ball("ball", {0, 1, 0.6f}, 0.3f);
  RunSeconds(2);
  const Vec3 resting = ball->transform().Position();
  // It pounds as a gate does.
  auto& carrier = *wall->object().Add<Carrier>(kUp * 1.f);
  float fastest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    // Turns at frame 0 too, so the wall first goes down, and each 20 frames bring it back to where
    // it was.
    if (frame % 10 == 0) carrier.velocity = -carrier.velocity;
    RunFrames();
    fastest = std::max(fastest, glm::length(ball->Velocity()));
  }
  EXPECT_LT(fastest, 0.01f);
  EXPECT_TRUE(IsNear(ball->transform().Position(), resting, 0.001f));
  // Asleep, as it would be beside a wall that stood still.
  EXPECT_EQ(ball->Velocity(), kZero);
}

TEST_F(RigidbodyTest, ASolidThatMovesCloseByWithoutTouchingABodyLetsItSleep) {
  Floor();
  const Ref<Rigidbody> crate = Box("crate", {0, 0.25f, 0}, Vec3(0.5f))->object().Add<Rigidbody>();
  // The press's underside is at 0.53, just 0.03 above the crate, and it stays overhead since it
  // drifts only 0.3 m.
  const Ref<Collider> press = Box("press", {0, 0.58f, 0}, {3, 0.1f, 1});
  press->object().Add<Carrier>(kRight * 0.1f);
  RunSeconds(3);
  EXPECT_EQ(crate->Velocity(), kZero);
}

TEST_F(RigidbodyTest, StepsThatFallDueWhileTimeStandsStillDoNoHarm) {
  Floor();
  const auto ball = Ball("ball", {0, 0.5f, 0});
  // One step of 0.02 fits and 0.01 s is left over. With the shorter step set below, ten steps fall
  // due in a frame that itself lasts no time, where a distance divided by the frame's length would
  // be no number.
  engine->Step(0.03f);
  timing::SetScale(0);
  timing::SetPhysicsStep(0.001f);
  RunFrames();
  EXPECT_TRUE(IsNear(ball->transform().Position(), {0, 0.5f, 0}, 0.01f));
}

TEST_F(RigidbodyTest, AFrameOfSeveralSecondsOrSettingsThatAreNoNumbersStillLandIt) {
  Floor();
  const std::array balls{Ball("plain", {0, 3, 0}), Ball("dragged", {2, 3, 0}), Ball("heavy", {4, 3, 0})};
  // A NaN spreads through every sum and product it enters, so one that reached the velocity would
  // also spoil the position.
  balls[1]->drag = balls[1]->angularDrag = NAN;
  balls[2]->mass = INFINITY;
  // The fall takes only about 0.7 s of this single frame, so it must be worked through in steps
  // small enough to meet the floor.
  engine->Step(5);
  for (const auto& ball : balls)
    EXPECT_NEAR(ball->transform().Position().y, 0.5f, 0.01f) << ball->object().name;
}

TEST_F(RigidbodyTest, TakesOverTheCollidersOfASwitchedOffBodyBelowItThatIsDestroyed) {
  Floor();
  const auto ball = Ball("ball", {0, 2, 0});
  const auto foot = ball->object().CreateChild("foot", {0, -0.5f, 0});
  foot->Add<BoxCollider>();
  const auto footBody = foot->Add<Rigidbody>();
  footBody->SetEnabled(false);
  RunFrames();
  footBody->Destroy();
  RunFrames();
  ball->mass = 2;
  RunSeconds(2);
  // The foot's underside is 1 below the ball's centre. On its own sphere alone the ball would rest
  // at 0.5.
  EXPECT_NEAR(ball->transform().Position().y, 1, 0.01f);
}

}  // namespace
