/*
 * Checks the particles, cameras and body of the car flip level against the moments of the stunt.
 * Dust and rocks burst twice, once before the stunt point and once after the continue, and the
 * fire follows the second burst. Camera changes are read as priorities, where the highest one is
 * live.
 */
#include "levels/pose/car_flip.h"

#include <array>

#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;

class CarFlipTest : public LevelScriptTest<LevelCarFlipDodge> {
 protected:
  // Both effects need live particles, so a false result means that at least one of them has none.
  static bool IsSpraying() {
    return Level().dustParticle->ParticleCount() > 0 && Level().rockParticle->ParticleCount() > 0;
  }
  static std::array<int, 3> Priorities() {
    return {Level().vCam1->priority, Level().vCam2->priority, Level().vCam3->priority};
  }
  /// From the ground under the car to the dust's holder.
  static Vec3 DustOffset() {
    // The car's height is dropped, so the offset is measured on the ground. It is zero at first
    // and one unit back once the dust trails the car.
    const Vec3 car = Level().carTransform->Child(0).Position();
    return Level().dustParticle->transform().Parent()->Position() - Vec3(car.x, 0, car.z);
  }
};

TEST_F(CarFlipTest, DustBurstsAsTheCarTripsAndTrailsItFromTheStuntPointOn) {
  Open("car_flip");
  RunFrames(2);
  EXPECT_TRUE(IsNear(DustOffset(), kZero));
  Do("tap\nwait 0.9");
  EXPECT_FALSE(IsSpraying());
  RunSeconds(0.4f);
  EXPECT_TRUE(IsSpraying());
  Do("wait handles\nwait 1");
  EXPECT_FALSE(IsSpraying());
  EXPECT_TRUE(IsNear(DustOffset(), kBack));
}

TEST_F(CarFlipTest, AfterContinueTheCarRaisesDustAgainAndThenBurns) {
  PlayToContinue("car_flip.pass");
  RunSeconds(1.9f);
  EXPECT_FALSE(IsSpraying());
  RunSeconds(1);
  EXPECT_TRUE(IsSpraying());
  EXPECT_FALSE(Level().burnParticle->IsPlaying());
  // The fire starts between 2.9 and 3.1 s after the continue.
  RunSeconds(0.2f);
  EXPECT_TRUE(Level().burnParticle->IsPlaying());
}

TEST_F(CarFlipTest, TheEndOfTheDodgeStopsHisRunAndHandsOverToTheThirdCamera) {
  PlayToContinue("car_flip.pass");
  ASSERT_TRUE(RunUntil([] { return LiveCamera() == Level().vCam3; }));
  EXPECT_EQ(Priorities(), (std::array{2, 1, 3}));
  EXPECT_TRUE(Stuntman().GetBool("run"));
  EXPECT_FALSE(Stuntman().GetBool("interact"));

  // Once the resume is over, only the run would move him on.
  RunSeconds(2);
  const float stoppedAt = Level().DistanceTravelled();
  Level().ActiveRun();
  // The animation is back at full speed, yet the distance must stay exactly the same.
  EXPECT_EQ(Stuntman().speed, 1);
  RunSeconds(0.5f);
  EXPECT_EQ(Level().DistanceTravelled(), stoppedAt);
}

TEST_F(CarFlipTest, AFallSwapsTheSecondAndThirdCamerasOnceAndThrowsHimUpAndBack) {
  Open("car_flip");
  Level().RagdollControl(true);
  Level().ApplyForce(3);
  EXPECT_EQ(Priorities(), (std::array{3, 1, 2}));
  EXPECT_TRUE(IsNear(LeadBody(Level().object().Get<Rig>()->colliders).Velocity(), {0, 3, -3}));

  // The swap has to happen once: a second one would turn {3, 1, 2} back into {3, 2, 1}.
  Level().RagdollControl(true);
  Level().ActiveRun();
  EXPECT_EQ(Priorities(), (std::array{3, 1, 2}));
}

}  // namespace
