/*
 * Draws the splash screen from shapes and text, with a generated sky as its one texture. Parts are
 * added from back to front: sky, turning rays, stars, title and progress bar. The title and the
 * rays share `kTitleAt`, so the rays seem to burst from behind the title. The bar's fill goes to
 * the splash component, which is the only link between the picture and the loading.
 */
#include "content/start_up/start_up_scene.h"

#include <cmath>

#include "platform/math/gradient.h"
#include "platform/math/scalar.h"
#include "platform/scene/scene.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/widgets.h"
#include "sdk/start_up/kelvane_splash.h"

namespace {

constexpr Color kInk = Rgb(0x1d2145);
constexpr Color kGold = Rgb(0xffd23f);
constexpr Color kRed = Rgb(0xf5433c);
const Vec2 kTitleAt{0, 70};

/// A pale glow that deepens to sky blue at the edges.
std::shared_ptr<const Texture> Glow() {
  constexpr int kSize = 128;
  const Gradient outwards{{0, Rgb(0x9cecff)}, {0.45f, Rgb(0x38b6ff)}, {1, Rgb(0x1f6fe5)}};
  auto texture = std::make_shared<Texture>(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Dividing by 127 makes the pixels run from exactly 0 to 1. Vertical distance counts 1.7
      // times, so the bottom edge is 0.57 * 1.7 = 0.97 from the centre, near the darkest blue,
      // while the sides are at 0.5.
      const Vec2 fromCentre = Vec2(x, y) / (kSize - 1.f) - Vec2(0.5f, 0.57f);
      texture->SetPixel(x, y, outwards.Evaluate(glm::length(fromCentre * Vec2(1, 1.7f))));
    }
  }
  return texture;
}

/// The outline of a star whose notches lie at `depth` of the way to its tips.
std::vector<Vec2> Burst(int tips, float depth) {
  std::vector<Vec2> corners;
  // Tips and notches alternate, starting with a tip at the top. With 14 tips there are 28 corners
  // about 12.9 degrees apart, and a depth of 0.76 puts the notches at 0.38 from the middle,
  // against 0.5 for the tips.
  for (int corner = 0; corner < 2 * tips; ++corner) {
    const float angle = kPi * corner / tips;
    const float radius = corner % 2 == 0 ? 0.5f : 0.5f * depth;
    corners.push_back(Vec2(0.5f) + radius * Vec2(-std::sin(angle), std::cos(angle)));
  }
  return corners;
}

void AddBackdrop(Ref<Canvas> canvas) {
  constexpr int kRays = 12;
  constexpr float kSecondsPerTurn = 40;
  ui::AddImage(canvas, "Sky", {}, {.texture = Glow()});
  const auto rays = ui::AddRect(canvas, "Rays", {.at = kTitleAt, .size = Vec2(1)});
  for (int ray = 0; ray < kRays; ++ray) {
    // Each ray is a triangle that turns about its point, at the bottom of its box. It is about 15
    // degrees wide and the rays are 30 degrees apart, so the gaps match the rays.
    ui::AddImage(rays, "Ray", {.size = {420, 1600}, .pivot = {0.5f, 0}, .turn = 360.f * ray / kRays},
                 {.color = kWhite.WithAlpha(0.13f), .polygon = {{0.5f, 0}, {1, 1}, {0, 1}}});
  }
  // Linear easing keeps the speed the same where one turn runs into the next.
  tween::RotateBy(rays->transform(), {0, 0, -360}, kSecondsPerTurn)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever);
}

void AddStars(Ref<Canvas> canvas) {
  const ui::Box places[] = {{.at = {-185, 340}, .size = Vec2(64), .turn = 15},
                            {.at = {190, 375}, .size = Vec2(40), .turn = -20},
                            {.at = {205, -165}, .size = Vec2(56), .turn = -10},
                            {.at = {-200, -190}, .size = Vec2(36), .turn = 25}};
  for (const ui::Box& place : places) ui::AddImage(canvas, "Star", place, {.polygon = outline::Star()});
}

/// One black and white bar of a clapperboard, which turns about its left end.
void AddClapperBar(Ref<UiRect> board, float height, float turn) {
  const auto bar = ui::AddImage(
      board, "Bar",
      {.anchor = anchor::kTopLeft, .at = {0, height}, .size = {170, 28}, .pivot = {0, 0}, .turn = turn},
      {.color = kInk, .cornerRadius = 5});
  // The stripes are 36 apart and 30 wide, so some of the dark bar shows between them.
  for (const float across : {-54.f, -18.f, 18.f, 54.f}) {
    ui::AddImage(bar, "Stripe", {.at = {across, 0}, .size = {30, 20}},
                 {.polygon = {{0, 0}, {0.6f, 0}, {1, 1}, {0.4f, 1}}});
  }
}

void AddClapperboard(Ref<UiRect> title) {
  const auto slate = ui::AddImage(title, "Clapperboard", {.at = {0, 135}, .size = {170, 92}, .turn = -12},
                                  {.color = kInk, .cornerRadius = 8});
  ui::AddLabel(slate, "TAKE 1", {}, {.fontSize = 32});
  // The bars are 28 high and hinged 28 apart, so the upper one rests on the lower at its left end
  // and opens by 20 degrees.
  AddClapperBar(ui::RectOf(slate), -6, 0);
  AddClapperBar(ui::RectOf(slate), 22, 20);
}

void AddTitle(Ref<Canvas> canvas) {
  // A tiny rectangle that serves as a pivot: its turn of 6 tilts everything in the title together.
  const auto title = ui::AddRect(canvas, "Title", {.at = kTitleAt, .size = Vec2(1), .turn = 6});
  ui::AddImage(title, "Blast", {.size = {530, 440}},
               {.color = kRed, .polygon = Burst(14, 0.76f), .shadow = {{0, -10}, kInk.WithAlpha(0.3f)}});
  // Smaller than the red burst by 80 each way, which leaves a red rim around the gold.
  ui::AddImage(title, "Flash", {.size = {450, 360}}, {.color = kGold, .polygon = Burst(14, 0.76f)});
  AddClapperboard(title);
  // The dark copy comes first and 9 lower, so the white one covers it and leaves a thick lower
  // edge.
  for (const auto& [height, color] : {std::pair{-19.f, kInk}, {-10.f, kWhite}}) {
    ui::AddLabel(title, "STUNT!", {.at = {0, height}, .size = {520, 180}},
                 {.fontSize = 120, .color = color, .outlineWidth = 8, .outlineColor = kInk});
  }
}

Ref<Image> AddProgressBar(Ref<Canvas> canvas) {
  const auto track = ui::AddImage(canvas, "Progress", {.at = {0, -300}, .size = {380, 40}},
                                  {.color = kInk, .cornerRadius = Image::kRound, .borderWidth = 4});
  // Leaves 10 of the track free on every side, enough to clear its border of 4.
  const auto fill =
      ui::AddImage(track, "Fill", {.size = {360, 20}}, {.color = kGold, .cornerRadius = Image::kRound});
  fill->fillAmount = 0;
  return fill;
}

}  // namespace

void StartUpScene(Scene& scene) {
  const Ref<SceneObject> splash = scene.Create("Splash");
  const Ref<Canvas> canvas = ui::AddCanvas(*splash);
  AddBackdrop(canvas);
  AddStars(canvas);
  AddTitle(canvas);
  // The right side of an assignment is evaluated first, so the bar is built before the splash
  // component is added.
  splash->Add<KelvaneSDK::KelvaneSplash>()->progressImage = AddProgressBar(canvas);
}
