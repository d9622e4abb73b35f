/*
 * Checks how the camera maps between world and screen, both ways, in perspective and orthographic
 * views. A screen position holds pixels from the bottom left and, as z, the depth in front of the
 * camera. The expected numbers rest on a screen of 540 by 960.
 */
#include "platform/render/camera.h"

#include "tests/support/engine_test.h"

namespace {

class CameraTest : public EngineTest {
 protected:
  Ref<Camera> camera = Spawn<Camera>();
};

TEST_F(CameraTest, MapsTheWorldToPixelsWithYUp) {
  camera->fieldOfView = 90;
  camera->transform().SetPosition({1, 2, 3});
  EXPECT_TRUE(IsNear(camera->WorldToScreen({1, 2, 13}), {270, 480, 10}));
  // At depth 10 a 90 degree view is 20 m high, so a metre takes 960 / 20 = 48 pixels.
  EXPECT_TRUE(IsNear(camera->WorldToScreen({2, 12, 13}), {318, 960, 10}));
  EXPECT_LT(camera->WorldToScreen({1, 2, 0}).z, 0);

  camera->orthographic = true;
  // Here 5 m up reaches the top edge at any depth, so a metre takes 96 pixels.
  EXPECT_TRUE(IsNear(camera->WorldToScreen({2, 7, 43}), {366, 960, 40}));
}

TEST_F(CameraTest, ScreenPointsAndRaysLeadBackToTheWorld) {
  const Vec3 point{4, -1, 9};
  camera->transform().SetPosition({1, 2, 3});
  camera->transform().SetRotation(Euler({20, 30, 5}));
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Vec3 pixel = camera->WorldToScreen(point);
    EXPECT_TRUE(IsNear(camera->ScreenToWorld(pixel), point));
    const Ray ray = camera->ScreenRay(pixel);
    // Measured from the ray's own origin, and holds only if its direction has length 1.
    EXPECT_TRUE(IsNear(ray.At(glm::distance(ray.origin, point)), point));
  }
}

TEST_F(CameraTest, ANarrowScreenKeepsTheWidthInViewAndAWideOneTheHeight) {
  // The top right corner of the view, 10 m away.
  const Vec3 corner = camera->ScreenToWorld({540, 960, 10});
  Device::Current().screenSize = {300, 1000};
  EXPECT_NEAR(camera->WorldToScreen(corner).x, 300, 0.01f);
  Device::Current().screenSize = {1000, 300};
  EXPECT_NEAR(camera->WorldToScreen(corner).y, 300, 0.01f);
  Device::Current().screenSize = {0, 0};
  EXPECT_TRUE(IsFinite(camera->WorldToScreen(corner)));
  EXPECT_TRUE(IsFinite(camera->ScreenRay({0, 0}).direction));
}

TEST_F(CameraTest, TheNextCameraTakesOverWhenTheMainOneGoes) {
  const Ref<Camera> spare = Spawn<Camera>();
  EXPECT_EQ(Camera::Main(), camera);
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), spare);
  spare->object().Destroy();
  RunFrames();
  EXPECT_FALSE(Camera::Main());
}

}  // namespace
