/*
 * Follows a truck that slides towards negative z, through recorded takes, hand-written drags and a
 * fall forced by direct calls. Truck position and the direction of one wheel serve as the evidence
 * of motion, sampled before and after a stretch of run time. Outcomes tell whether the stuntman
 * got through.
 */
#include "levels/scripted/truck_slide.h"

#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;
using playtest::Outcomes;

class TruckSlideTest : public LevelScriptTest<LevelThreeTest> {
 protected:
  static float TruckZ() { return Level().truckTransform->Position().z; }
  // The up axis swings round as a wheel turns, so two equal readings a moment apart mean that it
  // stands still.
  static Vec3 Spoke() { return Level().wheels.back()->Up(); }
};

TEST_F(TruckSlideTest, TheTruckAndItsWheelsStayFrozenUntilWellAfterContinue) {
  PlayToContinue("truck_slide.pass");
  const float z = TruckZ();
  const Vec3 spoke = Spoke();
  RunSeconds(1.4f);
  EXPECT_EQ(TruckZ(), z);
  EXPECT_TRUE(IsNear(Spoke(), spoke));

  RunSeconds(0.5f);
  EXPECT_LT(TruckZ(), z);
  EXPECT_FALSE(IsNear(Spoke(), spoke));
}

TEST_F(TruckSlideTest, TheTruckArrivesOnlyAfterTheLevelIsWonAndThenItsWheelsStop) {
  Open("truck_slide");
  // The null goes in front because `Spoke` reads the last wheel, which must remain a real one.
  Level().wheels.insert(Level().wheels.begin(), nullptr);
  Do(TakeOf("truck_slide.pass"));
  EXPECT_GT(TruckZ(), LevelThreeTest::kTruckEndZ);

  // The comparison is exact: the truck has to land on its end value, not merely come close.
  ASSERT_TRUE(RunUntil([] { return TruckZ() == LevelThreeTest::kTruckEndZ; }, 10));
  const Vec3 spoke = Spoke();
  RunSeconds(0.1f);
  EXPECT_TRUE(IsNear(Spoke(), spoke));
}

TEST_F(TruckSlideTest, OnASlowDeviceTheTruckStillStopsShortOfHim) {
  frameSeconds = 0.1f;
  Open("truck_slide");
  Do(TakeOf("truck_slide.pass"));
  EXPECT_EQ(Outcomes(), Lines{"complete"});
}

TEST_F(TruckSlideTest, ALegLeftInTheAirCatchesTheBumperThoughTheRestOfHimIsFlat) {
  Open("truck_slide");
  Do("tap\nwait handles\nwait 0.5\ndrag left_arm -0.04 -0.12\ndrag right_arm -0.04 -0.12");
  Do("drag head -0.11 -0.1\nwait continue\nclick continue\nwait panel");
  EXPECT_EQ(Outcomes(), Lines{"fail"});
}

TEST_F(TruckSlideTest, AFallSendsTheTruckOnAndPushesHimAgainstTheObstacle) {
  Open("truck_slide");
  Do("tap\nwait handles");
  const float z = Level().transform().Position().z;
  Level().RagdollControl(true);
  Level().ApplyForce(4);
  EXPECT_TRUE(IsNear(LeadBody(Level().colliders).Velocity(), {0, 1, -4}));
  RunSeconds(1.6f);
  // `z` is the stuntman's place, not the truck's, so the truck must end 20 units past him.
  EXPECT_NEAR(TruckZ(), z - 20, 0.01f);
}

}  // namespace
