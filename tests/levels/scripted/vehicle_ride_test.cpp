#include "levels/scripted/vehicle_ride.h"

#include "content/kit/set/referee.h"
#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;

class VehicleRideTest : public LevelScriptTest<level11> {
 protected:
  static Transform& Bike() { return *Level().carTransform; }
  static float GapToTheBike() {
    return glm::distance(Level().transform().Parent()->Position(), Bike().Position());
  }

  bool AreTheWheelsTurning() { return IsTurning(*Level().wheels.front()); }
};

TEST_F(VehicleRideTest, HeLeavesTheBikeForTheHoopAndLandsBackInTheSaddle) {
  PlayToContinue("vehicle_ride.pass");
  EXPECT_GT(GapToTheBike(), 1);
  Do("wait panel");
  EXPECT_LT(GapToTheBike(), 0.02f);
}

TEST_F(VehicleRideTest, TheWheelsTurnFromTheStartAndThroughTheStandstillUntilAFall) {
  Open("vehicle_ride");
  EXPECT_TRUE(AreTheWheelsTurning());
  Do("tap\nwait handles\nwait 2");
  EXPECT_TRUE(AreTheWheelsTurning());
  Level().RagdollControl(true);
  EXPECT_FALSE(AreTheWheelsTurning());
}

TEST_F(VehicleRideTest, AFallSetsTheBikeAlightAndThePushGoesToItAlone) {
  Open("vehicle_ride");
  Level().RagdollControl(true);
  Level().ApplyForce(3);
  EXPECT_TRUE(Level().firePrefab->IsPlaying());
  EXPECT_TRUE(IsNear(Bike().object().Get<Rigidbody>()->Velocity(), {-3, 1, 0}));
  EXPECT_TRUE(IsNear(LeadBody(Level().colliders).Velocity(), kZero));
}

TEST_F(VehicleRideTest, InTheSceneAFallPushesTheBikeAndLeavesHimToGravityUntilHeLiesInTheDip) {
  PlayToContinue("vehicle_ride.fail");
  Vec3 his;
  Vec3 bikes;
  // Heard after the scene's own listeners.
  scenes::Find<kit::Referee>()->fell.Add([&] {
    his = LeadBody(Level().colliders).Velocity();
    bikes = Bike().object().Get<Rigidbody>()->Velocity();
  });
  Do("wait panel");
  ASSERT_TRUE(Level().HasFallen());
  EXPECT_LT(bikes.x, -0.5f);
  EXPECT_LT(std::abs(his.x), 0.1f);

  const Rigidbody& body = LeadBody(Level().colliders);
  EXPECT_LT(body.transform().Position().y, 0.4f);
  EXPECT_LT(glm::length(body.Velocity()), 0.2f);
}

}  // namespace
