/*
 * Builds each preset as a fresh `ParticleEffect` value, so a caller can adjust its copy freely.
 * The helpers supply the size curves and the heart's outline. A preset names just the fields it
 * sets, in the order the struct declares them, as designated initialisers require; the others keep
 * their defaults. `Steady` reworks a finished effect into an endless stream.
 */
#include "platform/particles/stock_effects.h"

#include <cmath>

#include "platform/math/scalar.h"
#include "platform/render/geometry/mesh_builder.h"

namespace effects {
namespace {

// Particles come and go by size: that suits solid toys, and is cheaper to draw than fading.

Curve SwellAndShrink() {
  return {{0, 0.3f, 0, 6}, {0.25f, 1}, {1, 0, -2}};
}

Curve ShrinkAtTheEnd() {
  return {{0.75f, 1}, {1, 0}};
}

// Goes once round a heart about one unit wide and stops short of repeating the first point. At i =
// 0, y is 13 - 5 - 2 - 1 = 5, so the notch lies at (0, 5 / 32); at i = 12 the tip lies near (0,
// -17 / 32).
std::vector<Vec2> HeartOutline() {
  constexpr int kPoints = 24;
  std::vector<Vec2> outline;
  for (int i = 0; i < kPoints; ++i) {
    const float t = 2 * kPi * i / kPoints;
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    outline.push_back(Vec2(16 * std::pow(std::sin(t), 3.f), y) / 32.f);
  }
  return outline;
}

}  // namespace

ParticleEffect Confetti() {
  return {
      .burst = 90,
      .radius = 0.2f,
      .spread = 40,
      .speed = {4, 11},
      .lifetime = {2, 3},
      .gravity = 4,
      .drag = 2.2f,
      .mesh = MeshBuilder().Box({.size = {1, 0.6f, 0.04f}}).Build(),
      .size = {0.12f, 0.2f},
      .sizeOverLife = ShrinkAtTheEnd(),
      .colors = {Rgb(0xff4d6d), Rgb(0xffd53d), Rgb(0x3ddc84), Rgb(0x38b6ff), Rgb(0xb56bff), Rgb(0xff9438)},
      .spin = {250, 700},
      .unlit = true};
}

ParticleEffect Puff(Color color) {
  return {.burst = 14,
          .duration = 0.1f,
          .radius = 0.15f,
          .spread = 110,
          .speed = {1.5f, 3.5f},
          .lifetime = {0.5f, 0.9f},
          .gravity = -1.5f,
          .drag = 4,
          .size = {0.25f, 0.55f},
          .sizeOverLife = SwellAndShrink(),
          .colors = {color, color.Shaded(0.93f)}};
}

ParticleEffect Sparks(Color color) {
  return {.burst = 28,
          .duration = 0.1f,
          .spread = 180,
          .speed = {3, 8},
          .lifetime = {0.3f, 0.6f},
          .gravity = 6,
          .drag = 3,
          .mesh = MeshBuilder().Ellipsoid({.size = {0.16f, 0.16f, 1}, .segments = 4}).Build(),
          .size = {0.25f, 0.5f},
          .sizeOverLife = {{0.3f, 1}, {1, 0}},
          .colors = {color, color, kWhite},
          .facing = ParticleFacing::Travel,
          .unlit = true};
}

// The burst of 4 and 7 a second for 2 seconds make about 18 hearts in all.
ParticleEffect Hearts() {
  return {.burst = 4,
          .rate = 7,
          .duration = 2,
          .radius = 0.25f,
          .spread = 45,
          .speed = {0.8f, 1.6f},
          .lifetime = {1.2f, 1.8f},
          .gravity = -0.6f,
          .drag = 1,
          .mesh = MeshBuilder().Extrude({.outline = HeartOutline(), .depth = 0.15f}).Build(),
          .size = {0.22f, 0.4f},
          .sizeOverLife = SwellAndShrink(),
          .colors = {Rgb(0xff3b6b), Rgb(0xff7aa8)},
          .facing = ParticleFacing::Camera,
          .spin = {-25, 25},
          .unlit = true};
}

// With no burst set here, the rate feeds the fire: 40 a second, living 0.5 to 0.9 seconds, keep
// some 20 to 36 flames alight.
ParticleEffect Fire() {
  return {.rate = 40,
          .looping = true,
          .radius = 0.25f,
          .spread = 15,
          .speed = {0.6f, 1.4f},
          .lifetime = {0.5f, 0.9f},
          .gravity = -2,
          .size = {0.3f, 0.55f},
          .sizeOverLife = SwellAndShrink(),
          .colorOverLife = {{0, Rgb(0xfff08a)},
                            {0.35f, Rgb(0xffa72e)},
                            {0.7f, Rgb(0xf4512c)},
                            {1, Rgb(0x6b4a48)}},
          .unlit = true};
}

// `effect` is a copy, so the caller's own stays as it was. Fields not set here, such as `duration`
// and the colours, carry over.
ParticleEffect Steady(ParticleEffect effect, float rate) {
  effect.burst = 0;
  effect.rate = rate;
  effect.looping = true;
  return effect;
}

}  // namespace effects
