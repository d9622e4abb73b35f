/*
 * Covers a ride in which the stuntman leaves his bike, passes a hoop and lands back on it, and
 * what becomes of both when he falls. The first fixture runs the real scene, by recorded takes or
 * direct calls. The second builds a small set in code, so that his path or the vehicle's can be
 * left out, and drives the script through path updates and its first sequence.
 */
#include "levels/scripted/vehicle_ride.h"

#include "content/kit/set/referee.h"
#include "content/kit/set/set.h"
#include "tests/game/level_flow_test.h"
#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;

class VehicleRideTest : public LevelScriptTest<level11> {
 protected:
  static Transform& Bike() { return *Level().carTransform; }
  // Measured from his parent, which carries him along the path, so the movement of his own body
  // does not count.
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
  // The two velocities are read before another frame runs, so gravity has had no time to add to
  // his.
  EXPECT_TRUE(IsNear(LeadBody(Level().colliders).Velocity(), kZero));
}

TEST_F(VehicleRideTest, InTheSceneAFallPushesTheBikeAndLeavesHimToGravityUntilHeLiesInTheDip) {
  PlayToContinue("vehicle_ride.fail");
  Vec3 his;
  Vec3 bikes;
  // Heard after the scene's own listeners.
  scenes::Find<kit::Referee>()->fell.Add([&] {
    // The velocities are taken at the moment of the fall, since by the time the panel shows both
    // bodies have moved on. The listener writes to locals of this test, so it must not be raised
    // after the test returns.
    his = LeadBody(Level().colliders).Velocity();
    bikes = Bike().object().Get<Rigidbody>()->Velocity();
  });
  Do("wait panel");
  // Without a fall the listener would not have run, and the two vectors would hold nothing worth
  // checking.
  ASSERT_TRUE(Level().HasFallen());
  EXPECT_LT(bikes.x, -0.5f);
  EXPECT_LT(std::abs(his.x), 0.1f);

  const Rigidbody& body = LeadBody(Level().colliders);
  EXPECT_LT(body.transform().Position().y, 0.4f);
  EXPECT_LT(glm::length(body.Velocity()), 0.2f);
}

/// A ride on a set of its own, on which either path may be missing.
class RideWithoutAPathTest : public LevelFlowTest {
 protected:
  void Stage(bool withRiderPath, bool withVehiclePath) {
    // The flags are captured by value because the scene keeps this function after `Stage` returns.
    // The fixture itself is captured by pointer, and `level` is filled in when the scene is built.
    application.scenes[1].build = [=, this](Scene& scene) {
      kit::Set set(scene, {});
      level = set.Cast<level11>({.path = BezierPath::Straight({kZero, {0, 0, 40}})});
      level->carTransform = scene.Create("Vehicle", {2, 0, 0})->transform();
      if (withVehiclePath) {
        level->rampCarPath = scene.Create("Ramp")->Add<Path>(BezierPath::Straight({{2, 0, 0}, {2, 0, 40}}));
      }
      // The script is cast with a path, which is then taken away again, so that the rest of the
      // set is the same in each case.
      if (!withRiderPath) level->pathCreator = {};
    };
    Launch();
  }

  /// Where his distance along his path stands after his carrier is moved 10 m on and the path changes.
  float DistanceAfterThePathChanges() {
    // The path runs straight from the origin along z, so a carrier at z = 10 stands at distance
    // 10. A script that measures again reports 10, one that ignores the change stays at 0.
    level->transform().Parent()->SetPosition({0, 0, 10});
    if (level->pathCreator) level->pathCreator->updated.Raise();
    return level->DistanceTravelled();
  }

  Ref<level11> level;
};

TEST_F(RideWithoutAPathTest, OnlyWithBothPathsDoesAChangedPathPutHimBackOnIt) {
  Stage(true, true);
  EXPECT_EQ(DistanceAfterThePathChanges(), 10);
  Stage(true, false);
  EXPECT_EQ(DistanceAfterThePathChanges(), 0);
}

TEST_F(RideWithoutAPathTest, WithoutHisPathTheVehicleStaysWhereItIs) {
  // The vehicle has its own path here, so only the lack of his can be what holds it at its
  // starting place.
  Stage(false, true);
  level->FirstSequence();
  RunSeconds(1);
  EXPECT_TRUE(IsNear(level->carTransform->Position(), {2, 0, 0}));
}

}  // namespace
