/*
 * Draws sprites, text and trails through an orthographic camera and reads single pixels back. The
 * fixture sets the screen size before it spawns the camera, and SeenAt maps a world point to a
 * pixel through that camera. It captures the screen anew on each call, so a changed sprite shows
 * without a frame being run.
 */
#include "platform/render/camera.h"
#include "platform/render/drawables/sprite_renderer.h"
#include "platform/render/drawables/text_mesh.h"
#include "platform/render/drawables/trail_renderer.h"
#include "platform/render/screen.h"
#include "tests/support/engine_test.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};

class SpriteTest : public EngineTest {
 protected:
  SpriteTest() {
    Device::Current().screenSize = {90, 160};
    Spawn<Camera>([](Camera& camera) { camera.orthographic = true; })->transform().SetPosition({0, 0, -10});
  }

  static Color SeenAt(Vec2 point) {
    const Vec3 pixel = Camera::Main()->WorldToScreen({point, 0});
    return screen::Capture().GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }

  Ref<SpriteRenderer> Square(Color color) {
    const Sprite sprite{.texture = std::make_shared<Texture>(2, 2, color), .pixelsPerUnit = 1};
    return SceneObject::Create("Square")->Add<SpriteRenderer>(sprite);
  }
};

TEST_F(SpriteTest, SortingOrderBeatsDepthAndPaintShows) {
  const Ref<SpriteRenderer> far = Square(kRed);
  far->transform().SetPosition({0, 0, 5});
  // With its pivot in the corner, the red square of 2 / 1 = 2 units covers 0 to 2 on both axes,
  // while the green one covers -1 to 1. They overlap at 0.5, where the nearer green would win
  // without the sorting order.
  far->sprite.pivot = {0, 0};
  far->sortingOrder = 1;
  Square(kGreen);
  EXPECT_EQ(SeenAt({0.5f, 0.5f}), kRed);
  EXPECT_EQ(SeenAt({-0.5f, 0.5f}), kGreen);

  far->sprite.texture->SetPixel(1, 1, kBlack);
  EXPECT_EQ(SeenAt({1.75f, 1.75f}), kBlack);
}

TEST_F(SpriteTest, TextStandsInTheWorld) {
  const Ref<TextMesh> letter = Spawn<TextMesh>();
  letter->text = "I";
  letter->fontSize = 5;
  letter->color = kRed;
  letter->transform().SetPosition({1, 2, 0});
  EXPECT_EQ(SeenAt({1, 2}), kRed);
}

TEST_F(SpriteTest, ATrailFollowsItsObjectAndDiesAway) {
  const Color sky = SeenAt({0, 1.5f});
  const Ref<TrailRenderer> trail = Spawn<TrailRenderer>();
  trail->color = kRed;
  trail->width = 1;
  for (const float height : {0, 1, 2}) {
    trail->transform().SetPosition({0, height, 0});
    RunFrames();
  }
  // This point lies between the last two positions, so what covers it is the stretch drawn behind
  // the object.
  EXPECT_LT(SeenAt({0, 1.5f}).g, 0.1f);
  RunSeconds(0.5f);
  EXPECT_EQ(SeenAt({0, 1.5f}), sky);
}

}  // namespace
