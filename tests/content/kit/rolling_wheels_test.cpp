/*
 * Moves a cart by hand, a frame at a time, and reads the roll of its wheel from where the wheel's
 * up direction points.
 */
#include "content/kit/props/vehicles/rolling_wheels.h"

#include "platform/math/scalar.h"
#include "tests/support/engine_test.h"

namespace {

using RollingWheelsTest = EngineTest;

TEST_F(RollingWheelsTest, WheelsRollOnlyByTheWayTravelledAlongTheVehicle) {
  constexpr float kRadius = 0.5f;
  const Ref<SceneObject> cart = SceneObject::Create("Cart");
  cart->transform().SetPosition({3, 0, 7});
  cart->transform().SetRotation(Euler({0, 90, 0}));
  const Ref<Transform> wheel = cart->CreateChild("Wheel")->transform();
  cart->Add<kit::RollingWheels>(std::vector{wheel}, kRadius);
  const auto moveBy = [&](Vec3 step) {
    cart->transform().SetPosition(cart->transform().Position() + step);
    RunFrames();
  };

  moveBy(kZero);
  // The cart is turned by 90 degrees and faces along world right, so this step is upward and
  // sideways to it and must roll nothing.
  moveBy(kUp + kForward);
  EXPECT_TRUE(IsNear(wheel->Up(), kUp));
  // A quarter of a turn brings the top of the wheel to the front.
  moveBy(kRight * (kRadius * kPi / 2));
  EXPECT_TRUE(IsNear(wheel->Up(), kRight));
}

}  // namespace
