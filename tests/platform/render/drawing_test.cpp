/*
 * Draws small scenes and reads single pixels back to check meshes, light, sky, flat pieces, text
 * and saved pictures. The fixture supplies a camera, a black sky and a list of flat pieces; a test
 * changes these, and each capture draws the scene anew. Pixel rows count from the bottom, and
 * colours are compared with a small tolerance wherever blending or lighting takes part.
 */
#include <stb/stb_image.h>

#include "platform/render/camera.h"
#include "platform/render/drawables/directional_light.h"
#include "platform/render/drawables/environment.h"
#include "platform/render/drawables/mesh_renderer.h"
#include "platform/render/geometry/mesh_builder.h"
#include "platform/render/gl/shared_renderer.h"
#include "platform/render/screen.h"
#include "tests/support/engine_test.h"

namespace {

constexpr Color kPureRed{1, 0, 0};
constexpr Color kPureGreen{0, 1, 0};
constexpr Color kPureBlue{0, 0, 1};

// Leaves out alpha, so that colours compare as vectors by what is seen.
Vec3 Channels(Color color) {
  return {color.r, color.g, color.b};
}

struct Flats final : Drawable {
  std::vector<FlatDraw> pieces;

  // Copies the pieces at each draw, so a test can change them between two captures.
  void Draw(DrawList& list) override { list.flats.insert(list.flats.end(), pieces.begin(), pieces.end()); }
};

/// A camera ten metres behind the origin, under a black sky.
class DrawingTest : public EngineTest {
 protected:
  // The members below are initialised before this body runs, so the camera and the atmosphere
  // already exist here.
  DrawingTest() {
    Device::Current().screenSize = {180, 320};
    camera->transform().SetPosition({0, 0, -10});
    air.skyTop = air.horizon = kBlack;
  }

  Ref<MeshRenderer> Show(const MeshBuilder& shapes) {
    return SceneObject::Create("Shapes")->Add<MeshRenderer>(shapes.Build());
  }

  testing::AssertionResult Shows(Vec2 pixel, Color color) {
    return IsNear(Channels(screen::Capture().GetPixel(pixel.x, pixel.y)), Channels(color), 0.03f);
  }

  Color ColorAt(Vec3 point) {
    // Goes through the camera's own mapping, so a wrong pixel can mean that drawing and camera
    // disagree.
    const Vec3 pixel = camera->WorldToScreen(point);
    return screen::Capture().GetPixel(pixel.x, pixel.y);
  }

  static constexpr Vec2 kMiddle{90, 160};
  Ref<Camera> camera = Spawn<Camera>();
  // This and the list below refer into spawned components and are valid only while those live.
  Atmosphere& air = Spawn<Environment>()->atmosphere;
  std::vector<FlatDraw>& flats = Spawn<Flats>()->pieces;
};

TEST_F(DrawingTest, AThingShowsWhereTheCameraSaysAndNearOnesHideFarOnes) {
  const Vec3 place{1.5f, 3, 0};
  const auto near = Show(MeshBuilder().Sphere({.at = place, .color = kPureRed}));
  Show(MeshBuilder().Box({.at = {2, 3.5f, 2}, .size = {3, 3, 1}, .color = kPureGreen}));
  EXPECT_GT(ColorAt(place).r, 0.6f);
  EXPECT_EQ(ColorAt(-place), kBlack);

  // Mirroring on all three axes moves the ball to the opposite point and reverses the winding of
  // its triangles, which must not make its front faces vanish.
  near->transform().SetLocalScale({-1, -1, -1});
  EXPECT_GT(ColorAt(-place).r, 0.6f);
  EXPECT_GT(ColorAt(place).g, 0.6f);
  near->object().SetActive(false);
  EXPECT_EQ(ColorAt(-place), kBlack);
}

TEST_F(DrawingTest, AThingCastsAShadowOnOtherwiseEvenGround) {
  air.sunDirection = {1, -1, 0};
  camera->transform().SetPosition({0, 7, -7});
  camera->transform().LookAt(kZero);
  Show(MeshBuilder().Box({.at = {0, -0.5f, 0}, .size = {40, 1, 40}, .color = Rgb(0x808080)}));
  const auto ball = Show(MeshBuilder().Sphere({.at = {-1, 2, 0}}));
  const float sunlit = ColorAt({-1, 0, 0}).r;
  // The light moves 1 sideways for each 1 down, so the ball at (-1, 2) throws its shadow on (1,
  // 0).
  EXPECT_LT(ColorAt({1, 0, 0}).r, sunlit * 0.75f);

  ball->SetEnabled(false);
  const Texture ground = screen::Capture();
  // Walks a slanted line across the ground to catch speckles or bands, which appear when a surface
  // wrongly shadows itself.
  for (int y = 0; y < 200; ++y) ASSERT_NEAR(ground.GetPixel(y / 2, y).r, sunlit, 0.01f);
  ball->SetEnabled(true);
  ball->castsShadow = false;
  EXPECT_NEAR(ColorAt({1, 0, 0}).r, sunlit, 0.01f);
}

TEST_F(DrawingTest, ADirectionalLightTakesThePlaceOfTheSun) {
  Show(MeshBuilder().Box({.size = Vec3(4)}));
  const auto light = Spawn<DirectionalLight>();
  light->color = kPureRed;
  light->intensity = 0.5f;
  Spawn<Environment>()->atmosphere = {.ambientSky = kBlack, .ambientGround = kBlack};
  const Color lit = ColorAt(kZero);

  light->transform().LookAt(kBack);
  // The light first shines straight at the face that the camera sees, then away from it.
  // Subtracting the two leaves its own share, 1 * 0.5 of red, whatever else lights the box.
  EXPECT_TRUE(IsNear(Channels(lit) - Channels(ColorAt(kZero)), {0.5f, 0, 0}, 0.03f));
}

TEST_F(DrawingTest, TheSkyRisesFromTheHorizonIntoWhichFarThingsFade) {
  air = {.skyTop = kPureBlue, .horizon = kPureGreen};
  Show(MeshBuilder().Box({.at = {0, 0, 200}, .size = Vec3(30), .color = kPureRed}));
  EXPECT_TRUE(Shows({90, 319}, kPureBlue));
  // The red box stands in the middle, but at 200 m it has taken on the colour of the horizon.
  EXPECT_TRUE(Shows(kMiddle, kPureGreen));
}

TEST_F(DrawingTest, TintEmissionGlassAndEditsShow) {
  const auto wall = Show(MeshBuilder().Plane({.size = {4, 4}, .turn = {-90, 0, 0}}));
  wall->unlit = true;
  wall->color = kPureRed.WithAlpha(0.5f);
  wall->emission = kPureBlue;
  // Colour and emission add up to (1, 0, 1), and half opacity over black halves both.
  EXPECT_TRUE(Shows(kMiddle, {0.5f, 0, 0.5f}));

  const auto texture = std::make_shared<Texture>(2, 2, kPureRed);
  wall->color = kWhite;
  wall->emission = kBlack;
  wall->texture = texture;
  EXPECT_TRUE(Shows(kMiddle, kPureRed));
  // The texture has been drawn already, so the edit has to reach the copy in graphics memory.
  texture->SetPixel(1, 1, kPureGreen);
  EXPECT_EQ(ColorAt({1.5f, 1.5f, 0}), kPureGreen);

  // The wall reached from -2 to 2 and now spans 1 to 5, which clears the middle of the picture.
  for (Vec3& position : wall->mesh->positions) position.y += 3;
  // No vertex has the last index. The broken triangle must neither crash the drawing nor smear
  // across the middle.
  wall->mesh->indices.insert(wall->mesh->indices.end(), {0, 1, 1'000'000});
  wall->mesh->MarkChanged();
  EXPECT_TRUE(Shows(kMiddle, kBlack));
}

TEST_F(DrawingTest, TextStaysInItsRectangle) {
  const TextLayout layout = font::Layout("Jump!", {.size = 40});
  const Vec2 center{100, 250};
  flats.push_back({.content = FlatText{.layout = layout, .center = center}});
  const Texture picture = screen::Capture();
  float ink = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // How far the pixel lies outside the rectangle on each axis, negative inside. One pixel is
      // allowed for soft edges.
      const Vec2 beyond = glm::abs(Vec2(x, y) - center) - layout.size / 2.f;
      ASSERT_TRUE(picture.GetPixel(x, y) == kBlack || std::max(beyond.x, beyond.y) <= 1) << x << ", " << y;
      ink += picture.GetPixel(x, y).r;
    }
  }
  // The text is white on black, so red measures coverage. Missing glyphs would give too small a
  // share and solid blocks too large a one.
  EXPECT_NEAR(ink / (layout.size.x * layout.size.y), 0.3f, 0.1f);
}

TEST_F(DrawingTest, ShapesHaveRoundCornersBordersAndFills) {
  FlatShape disc{.center = kMiddle, .color = kPureRed, .cornerRadius = 50, .borderWidth = 10};
  flats = {{.content = disc}};
  EXPECT_TRUE(Shows(kMiddle, kPureRed));
  // The border covers the outer 10 of the radius of 50, so 45 to the side falls on it, while 45
  // both ways is 64 from the centre and outside the disc.
  EXPECT_TRUE(Shows(kMiddle + Vec2(45, 0), kWhite));
  EXPECT_TRUE(Shows(kMiddle + Vec2(45, 45), kBlack));

  using enum FlatFill::Method;
  // The quarters run clockwise from the top right.
  const std::pair<FlatFill, std::string> cases[] = {
      {{Horizontal, 0.5f}, "..##"}, {{Vertical, 0.5f}, ".##."},      {{Vertical, 0.5f, true}, "#..#"},
      {{Radial, 0.25f}, "#..."},    {{Radial, 0.75f, true}, ".###"}, {{Radial, 0}, "...."}};
  for (const auto& [fill, expected] : cases) {
    disc.fill = fill;
    flats = {{.content = disc}};
    std::string quarters;
    // Goes through the quarters in the order of the expected strings: top right, bottom right,
    // bottom left, top left. So "..##" means that the left half is filled. Each point is 28 from
    // the centre, well inside the border.
    for (const Vec2 offset : {Vec2(20, 20), Vec2(20, -20), Vec2(-20, -20), Vec2(-20, 20)}) {
      quarters += Shows(kMiddle + offset, kPureRed) ? '#' : '.';
    }
    EXPECT_EQ(quarters, expected);
  }
}

TEST_F(DrawingTest, FlatPiecesInTheWorldAreHiddenUnlessOnTopAndTheScreenCoversAll) {
  Show(MeshBuilder().Box({.at = {0, 0, -2}, .color = kPureRed}))->unlit = true;
  flats = {{.space = FlatSpace::World, .content = FlatShape{.size = {4, 4}, .color = kPureGreen}}};
  EXPECT_TRUE(Shows(kMiddle, kPureRed));
  // The box is only 1 wide, so the flat piece behind it shows beside it.
  EXPECT_EQ(ColorAt({1.5f, 0, 0}), kPureGreen);
  flats[0].space = FlatSpace::WorldOnTop;
  EXPECT_TRUE(Shows(kMiddle, kPureGreen));
  // Put first in the list, yet it must cover the others: pieces on the screen go over those in the
  // world whatever their order.
  flats.insert(flats.begin(), {.content = FlatTriangles{{{{0, 0}}, {{180, 0}}, {{90, 320}}}}});
  EXPECT_TRUE(Shows(kMiddle, kWhite));
}

TEST_F(DrawingTest, GraphicsMemoryIsTakenOnlyByDrawingAndGivenBackWithTheScene) {
  Show(MeshBuilder().Box({}))->texture = std::make_shared<Texture>(1, 1);
  RunFrames(3);
  const gl::SharedRenderer& renderer = EngineState<gl::SharedRenderer>();
  EXPECT_EQ(screen::Describe().meshes.size(), 1u);
  // Running frames and describing the scene create no renderer; the first capture does.
  EXPECT_FALSE(renderer);

  screen::Capture();
  // One copy for the mesh and one for its texture.
  EXPECT_EQ(renderer->CopyCount(), 2);
  scenes::Load("second");
  RunFrames();
  screen::Capture();
  EXPECT_EQ(renderer->CopyCount(), 0);
}

TEST_F(DrawingTest, SavesAnUprightPngAndReportsWhenItCannot) {
  air.skyTop = kPureRed;
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "/shot.png";
  ASSERT_TRUE(screen::SavePng(path));
  glm::ivec2 size;
  const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(path.c_str(), &size.x, &size.y, nullptr, 4),
                                                        stbi_image_free);
  ASSERT_EQ(size, glm::ivec2(180, 320));
  // The first byte is the red of the top left pixel. Only the top of the sky is red, so a picture
  // saved upside down would begin with the black horizon.
  EXPECT_GT(bytes.get()[0], 240);
  EXPECT_EQ(bytes.get()[3], 255);

  EXPECT_FALSE(screen::SavePng(folder.Path() + "/missing/shot.png"));
  Device::Current().screenSize = {0, 0};
  EXPECT_FALSE(screen::SavePng(path));
}

}  // namespace
