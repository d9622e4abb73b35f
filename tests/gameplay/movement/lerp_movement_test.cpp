/*
 * Moves objects along rows of waypoints and checks the resulting pose, first by setting values
 * directly, then by dragging a finger. A value between 0 and 1 is a share of the whole route's
 * length, which the route turns into a leg and a fraction of that leg. LerpTouchController keeps
 * one value for horizontal and one for vertical drags and passes them to its routes. The global
 * touch controller is enabled first, as the drags go through it.
 */
#include "gameplay/movement/lerp_touch_controller.h"
#include "services/touch/global_touch_controller.h"
#include "tests/support/engine_test.h"

namespace quorin::gameplay {
namespace {

class LerpMovementTest : public EngineTest {
 protected:
  LerpMovementTest() { Spawn<service::GlobalTouchController>()->EnableTouchController(); }

  /// A route along x, on which each waypoint is turned 60 degrees further than the last.
  Ref<LerpWaypointController> Route(std::vector<float> xs, float lerpingSpeed = 0.25f) {
    return Spawn<LerpWaypointController>([&](LerpWaypointController& route) {
      // The route moves its own object, so tests can read the result from the route's transform.
      route.objectTransform = route.transform();
      route.lerpingSpeed = lerpingSpeed;
      for (const float x : xs) {
        Transform& point = SceneObject::Create("Waypoint")->transform();
        point.SetPosition({x, 0, 0});
        // The size is read before the point is added, so the turns are 0, 60, 120 degrees and so
        // on.
        point.SetRotation(Euler({0, 60.f * route.waypoints.size(), 0}));
        route.waypoints.push_back({point});
      }
    });
  }

  static float X(Ref<LerpWaypointController> route) { return route->transform().Position().x; }
};

TEST_F(LerpMovementTest, TheValueIsAShareOfTheRoutesLengthAndAlwaysGivesAFinitePose) {
  struct Case {
    std::vector<float> xs;
    float value, x, yaw, fraction;
  };
  // In the first case two thirds of length 3 is 2, halfway along the leg from 1 to 3, hence a yaw
  // of 90 between 60 and 120. Legs without length must not divide by zero: at value 0 the first
  // one is passed over, giving the second waypoint's yaw of 60. If the whole route has no length,
  // the value still blends the turn. A single waypoint leaves the object where it was.
  for (const Case& test : {Case{{0, 1, 3}, 2 / 3.f, 2, 90, 0.5f},
                           {{0, 1, 3}, 1, 3, 120, 1},
                           {{0, 0, 4}, 0, 0, 60, 0},
                           {{0, 4, 4}, 1, 4, 120, 1},
                           {{2, 2}, 0.5f, 2, 30, 0.5f},
                           {{5}, 0.5f, 0, 0, 0}}) {
    const auto route = Route(test.xs);
    route->SnapToLerpPoint(test.value);
    EXPECT_NEAR(X(route), test.x, 1e-4f);
    EXPECT_TRUE(IsNear(route->transform().Forward(), Euler({0, test.yaw, 0}) * kForward));
    EXPECT_NEAR(route->GetCurrentLerpedValue(), test.fraction, 1e-4f);
  }
}

TEST_F(LerpMovementTest, EasesTowardsValidValuesAndSnapsInversely) {
  const auto route = Route({0, 1});
  for (const float expected : {0.25f, 0.4375f, 0.578125f}) {
    // Each valid call covers a quarter of what remains: 0.25, then 0.25 + 0.75 / 4 = 0.4375.
    // Values outside 0 to 1 and NaN must not move the object, or the three extra calls would spoil
    // these figures.
    for (const float value : {1.f, 1.5f, -0.1f, NAN}) route->LerpThroughPositions(value);
    EXPECT_FLOAT_EQ(X(route), expected);
  }
  route->isLerpInverse = true;
  route->SnapToLerpPoint(0.1f);
  EXPECT_FLOAT_EQ(X(route), 0.9f);
}

TEST_F(LerpMovementTest, ARouteFollowsTheFingerWhileItsMovementIsEnabled) {
  const auto route = Route({0, 540}, 1);
  route->useOnTouchControl = true;
  route->initialValueOfLerp = 0.5f;
  route->EnableMovement(true);
  EXPECT_FLOAT_EQ(X(route), 270);
  // The finger ends at 135 of 540, a quarter of the route, which is 135 again.
  Drag({0, 0}, {135, 0});
  route->DisableMovement();
  Drag({0, 0}, {500, 0});
  EXPECT_FLOAT_EQ(X(route), 135);
}

TEST_F(LerpMovementTest, EachFrameOfADragStepsTheTwoValues) {
  const auto across = Route({0, 100}, 1), upwards = Route({0, 100}, 1);
  const auto drags = Spawn<LerpTouchController>([&](LerpTouchController& it) {
    it.lerpEventControllerForHorizontal = {across};
    it.lerpEventControllerForVertical = {upwards};
  });
  const auto isAt = [&](float x, float y) { return IsNear({X(across), X(upwards), 0}, {x, y, 0}); };
  drags->EnableLerpTouchController();
  Drag({100, 100}, {400, 90});
  // Both values start at 0.5. The drag goes 300 to the right and 10 down, yet each value changes
  // by 0.05, so the direction counts and not the distance.
  EXPECT_TRUE(isAt(55, 45));

  drags->ChangeScrollSpeed(0.3f);
  Drag({100, 100}, {100, 200});
  // The faster vertical steps stop at the end of the route, and a drag straight up leaves the
  // horizontal value alone.
  EXPECT_TRUE(isAt(55, 100));
  drags->ResetScrollSpeed();
  Drag({100, 100}, {0, 0});
  drags->DisableLerpTouchController();
  Drag({100, 100}, {0, 0});
  EXPECT_TRUE(isAt(50, 95));

  drags->ResetLerpValue(0.2f);
  // Out of range, so it is reported and the 0.2 from the line before stays. Neither call moves the
  // routes; the snap below does.
  drags->ResetLerpValue(1.5f);
  EXPECT_EQ(TakeErrors(), Lines{"Invalid Request of lerp point"});
  EXPECT_TRUE(isAt(50, 95));
  drags->SnapToLerpPoint();
  EXPECT_TRUE(isAt(20, 20));
}

}  // namespace
}  // namespace quorin::gameplay
