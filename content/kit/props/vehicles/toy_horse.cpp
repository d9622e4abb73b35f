/*
 * Puts the horse together from simple shapes as one mesh. ToyHorse starts with the trolley, adds
 * the head and neck to it, then the body, tail and saddle. In both helpers the paired parts are
 * placed at positive x and mirrored, and the parts on the midline follow, so that they are not
 * doubled.
 */
#include "content/kit/props/vehicles/toy_horse.h"

#include "content/kit/palette.h"

namespace kit::props {
namespace {

constexpr Color kPaint = Rgb(0xfff1dc);
constexpr Color kMane = Rgb(0x6b4226);

/// The legs, and the wheeled board that they stand on.
MeshBuilder Trolley() {
  MeshBuilder trolley;
  // At z = 0.5 the foot is at 0.55 and the top at 0.45, so the legs splay. The wheel's middle is
  // as high as its radius, so it stands on the ground, and its inner face at x = 0.33 meets the
  // board's side.
  for (const float z : {-0.5f, 0.5f}) {
    trolley
        .Rod({.from = {0.22f, 0.2f, z * 1.1f},
              .to = {0.15f, 0.7f, z * 0.9f},
              .radius = 0.08f,
              .color = kPaint,
              .segments = 6})
        .Cylinder({.at = {0.38f, 0.17f, z},
                   .radius = 0.17f,
                   .height = 0.1f,
                   .turn = {0, 0, 90},
                   .color = palette::kGold,
                   .segments = 10});
  }
  return trolley.MirrorX().Box({.at = {0, 0.2f, 0}, .size = {0.66f, 0.08f, 1.5f}, .color = palette::kWood});
}

MeshBuilder HeadAndNeck() {
  return MeshBuilder()
      .Sphere({.at = {0.13f, 1.47f, 0.97f}, .radius = 0.04f, .color = palette::kInk, .segments = 6})
      .Cone({.at = {0.09f, 1.65f, 0.82f}, .radius = 0.06f, .height = 0.2f, .color = kPaint, .segments = 5})
      .MirrorX()
      .Limb({.from = {0, 0.85f, 0.55f},
             .to = {0, 1.38f, 0.85f},
             .radius = 0.18f,
             .endRadius = 0.14f,
             .color = kPaint,
             .segments = 8})
      .Limb({.from = {0, 1.42f, 0.87f},
             .to = {0, 1.27f, 1.22f},
             .radius = 0.16f,
             .endRadius = 0.12f,
             .color = kPaint,
             .segments = 8})
      .Limb({.from = {0, 1.08f, 0.5f},
             .to = {0, 1.55f, 0.75f},
             .radius = 0.08f,
             .color = kMane,
             .segments = 6});
}

}  // namespace

MeshBuilder ToyHorse(Color drape) {
  const shape::Rod barrel{
      .from = {0, 0.76f, -0.45f}, .to = {0, 0.76f, 0.45f}, .radius = 0.26f, .color = kPaint, .segments = 10};
  const shape::Rod tail{.from = {0, 0.9f, -0.7f},
                        .to = {0, 0.55f, -0.95f},
                        .radius = 0.06f,
                        .endRadius = 0.11f,
                        .color = kMane,
                        .segments = 6};
  // The last box is 0.58 wide and the barrel 0.52 thick, so the drape wraps it. Its top is at 0.76
  // + 0.275, just over 1 m.
  return Trolley()
      .Add(HeadAndNeck())
      .Limb(barrel)
      .Limb(tail)
      .Box({.at = {0, 0.76f, 0}, .size = {0.58f, 0.55f, 0.85f}, .color = drape.Shaded(0.8f), .round = 0.12f});
}

}  // namespace kit::props
