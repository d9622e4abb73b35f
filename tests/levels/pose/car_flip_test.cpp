#include "levels/pose/car_flip.h"

#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;

class CarFlipTest : public LevelScriptTest<LevelCarFlipDodge> {
 protected:
  static bool IsSpraying() {
    return Level().dustParticle->ParticleCount() > 0 && Level().rockParticle->ParticleCount() > 0;
  }
  /// From the ground under the car to the dust's holder.
  static Vec3 DustOffset() {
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
  RunSeconds(0.2f);
  EXPECT_TRUE(Level().burnParticle->IsPlaying());
}

}  // namespace
