/*
 * Checks that 2D triggers and rays judge shapes by their outline in the XY plane and ignore depth.
 * The trigger test moves a ball about, lets frames run after each move and compares the log that
 * the gate's two callbacks fill; the ray test needs no frames.
 */
#include "platform/physics/physics_2d.h"

#include "tests/support/engine_test.h"

namespace {

using Physics2DTest = EngineTest;

TEST_F(Physics2DTest, ATriggerNoticesShapesInItsPlaneAtAnyDepth) {
  const Ref<BoxCollider2D> gate = Spawn<BoxCollider2D>();
  gate->isTrigger = true;
  gate->transform().SetLocalScale({6, 1, 1});
  // The turn makes the gate 1 wide and 6 high: x from -0.5 to 0.5, y from -3 to 3.
  gate->transform().SetRotation(Euler({0, 0, 90}));
  Lines heard;
  gate->triggerEntered.Add([&](Collider2D&) { heard.push_back("enter"); });
  gate->triggerExited.Add([&](Collider2D&) { heard.push_back("exit"); });

  const Ref<CircleCollider2D> ball = Spawn<CircleCollider2D>();
  const auto moveTo = [&](Vec3 position) {
    ball->transform().SetPosition(position);
    RunFrames(3);
  };
  moveTo({1.1f, 0, 0});
  EXPECT_EQ(heard, Lines{});
  moveTo({0.9f, 2.5f, 50});
  EXPECT_EQ(heard, Lines{"enter"});
  // The gate's corner is at (0.5, 3), so the ball's centre is 0.4 off on both axes, 0.57 in all,
  // beyond its radius of 0.5.
  moveTo({0.9f, 3.4f, 0});
  EXPECT_EQ(heard, (Lines{"enter", "exit"})) << "the ball is round, and clears the corner";
}

TEST_F(Physics2DTest, ARayFindsTheNearestShapeOnItsLayers) {
  const Ref<BoxCollider2D> box = Spawn<BoxCollider2D>();
  box->transform().SetPosition({6, 0, -20});
  const Ref<CircleCollider2D> ball = Spawn<CircleCollider2D>();
  ball->offset = {3, 0};
  ball->object().layer = 4;

  EXPECT_NEAR(physics::Raycast2D({0, 0}, {9, 0}).value().point.x, 2.5, 1e-3);
  EXPECT_NEAR(physics::Raycast2D({0, 0}, {1, 0}, layers::MaskOf(0)).value().distance, 5.5, 1e-3);
  // A ray without direction still finds the shape that it starts in.
  EXPECT_EQ(physics::Raycast2D({6, 0.2f}, {0, 0}).value().collider.Get(), box.Get());
  EXPECT_FALSE(physics::Raycast2D({0, 0}, {1, 0}, layers::kAll, 2));
  EXPECT_FALSE(physics::Raycast2D({0, 0}, {0, 1}));
}

}  // namespace
