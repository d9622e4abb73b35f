/*
 * Models plants, stones and distant land out of a few low-polygon primitives per model. The
 * functions share no state and use no randomness, so equal arguments give equal meshes. Variety
 * within a model comes from shading one base colour and from fixed offsets, and parts overlap on
 * purpose to hide their seams.
 */
#include "content/kit/props/scenery/nature.h"

#include <cmath>

#include "content/kit/palette.h"

namespace kit::props {

// Cones are placed by their middle, so the trunk spans 0 to 2.2 m. The main sphere starts at 1.9 m
// and swallows the trunk's top; it ends at 4.5 m.
MeshBuilder Tree(Color leaves) {
  return MeshBuilder()
      .Cone({.at = {0, 1.1f, 0},
             .radius = 0.26f,
             .topRadius = 0.17f,
             .height = 2.2f,
             .color = palette::kWood,
             .segments = 7})
      .Sphere({.at = {0, 3.2f, 0}, .radius = 1.3f, .color = leaves, .segments = 10})
      .Sphere({.at = {0.9f, 2.6f, 0.3f}, .radius = 0.85f, .color = leaves.Shaded(0.92f), .segments = 8})
      .Sphere({.at = {-0.8f, 2.7f, -0.4f}, .radius = 0.9f, .color = leaves.Shaded(1.08f), .segments = 8});
}

MeshBuilder Pine() {
  MeshBuilder pine;
  pine.Cylinder({.at = {0, 0.5f, 0}, .radius = 0.2f, .height = 1, .color = palette::kWood, .segments = 6});
  // Tiers are 2 m tall but rise by 1.05 m, so each sinks 0.95 m into the next. The last spans 3 to
  // 5 m, which sets the height of the tree.
  for (int tier = 0; tier < 3; ++tier) {
    pine.Cone({.at = {0, 1.9f + tier * 1.05f, 0},
               .radius = 1.4f - tier * 0.33f,
               .height = 2,
               .color = Rgb(0x2e9a5c).Shaded(1 + tier * 0.08f),
               .segments = 9});
  }
  return pine;
}

MeshBuilder Bush(Color leaves) {
  return MeshBuilder()
      .Dome({.size = {1.4f, 1, 1.3f}, .color = leaves, .segments = 9})
      .Dome({.at = {0.65f, 0, 0.2f}, .size = {1, 0.65f, 1}, .color = leaves.Shaded(1.1f), .segments = 8});
}

// Both boxes reach below the ground, so that their tilt leaves no gap under the rock.
MeshBuilder Rock(Color color) {
  return MeshBuilder()
      .Box({.at = {0, 0.2f, 0},
            .size = {0.9f, 0.7f, 0.8f},
            .turn = {8, 25, 10},
            .color = color,
            .round = 0.2f})
      .Box({.at = {0.5f, 0.08f, 0.3f},
            .size = Vec3(0.4f),
            .turn = {0, 60, 15},
            .color = color,
            .round = 0.1f});
}

MeshBuilder Saguaro() {
  constexpr Color kGreen = Rgb(0x4fa857);
  MeshBuilder cactus;
  cactus.Limb({.to = {0, 2.7f, 0}, .radius = 0.3f, .color = kGreen, .segments = 8});
  // An arm goes level from the trunk's axis to the elbow and then 0.75 m straight up. Rod and limb
  // share a radius, so they join without a step.
  for (const Vec3 elbow : {Vec3(0.75f, 1.2f, 0), Vec3(-0.7f, 1.6f, 0)}) {
    cactus.Rod({.from = {0, elbow.y, 0}, .to = elbow, .radius = 0.19f, .color = kGreen, .segments = 7})
        .Limb({.from = elbow, .to = elbow + kUp * 0.75f, .radius = 0.19f, .color = kGreen, .segments = 7});
  }
  return cactus;
}

// The snow starts at 15 m, where the lower cone ends, with the same radius of 8 and the same 7
// segments. Change these together or a ledge appears.
MeshBuilder Mountain() {
  return MeshBuilder()
      .Cone({.at = {0, 7.5f, 0},
             .radius = 24,
             .topRadius = 8,
             .height = 15,
             .color = Rgb(0x7f93bd),
             .segments = 7})
      .Cone({.at = {0, 18.5f, 0}, .radius = 8, .height = 7, .color = Rgb(0xf4f9ff), .segments = 7});
}

MeshBuilder Tuft(Color color) {
  MeshBuilder tuft;
  for (const Vec3 tip : {Vec3(0, 0.25f, 0), Vec3(0.13f, 0.17f, 0.03f), Vec3(-0.11f, 0.19f, 0.06f)}) {
    tuft.Rod({.to = tip, .radius = 0.04f, .endRadius = 0, .color = color, .segments = 3});
  }
  return tuft;
}

MeshBuilder Pebble(Color color) {
  return MeshBuilder().Cone({.at = {0, 0.03f, 0},
                             .radius = 0.1f,
                             .topRadius = 0.055f,
                             .height = 0.06f,
                             .color = color,
                             .segments = 5});
}

MeshBuilder Hills(Color color) {
  constexpr int kCount = 14;
  MeshBuilder hills;
  for (int hill = 0; hill < kCount; ++hill) {
    // One wave drives distance, height and shade together, so farther hills are also taller and
    // lighter. Hill 1 gets about 0.68: 87 m away and nearly 12 m tall.
    const float variation = std::sin(hill * 2.4f);
    // Neighbours stand some 37 m apart on the ring and are 46 m wide, so they overlap into a
    // closed skyline.
    hills.Dome({.at = Euler({0, hill * 360.f / kCount, 0}) * kForward * (82 + 8 * variation),
                .size = {46, 9 + 4 * variation, 40},
                .color = color.Shaded(1 + 0.05f * variation),
                .segments = 12});
  }
  return hills;
}

MeshBuilder Daisy(Color petals) {
  MeshBuilder daisy;
  // Steps of 72 degrees give five petals, and the loop ends before 360 would repeat the first.
  for (float heading = 0; heading < 360; heading += 72) {
    daisy.Disc(
        {.at = Euler({0, heading, 0}) * kForward * 0.07f, .radius = 0.05f, .color = petals, .segments = 5});
  }
  return daisy.Disc({.at = kUp * 0.01f, .radius = 0.04f, .color = palette::kGold, .segments = 5});
}

}  // namespace kit::props
