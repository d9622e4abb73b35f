/*
 * Builds a vineyard that is symmetrical about a lane along z. Vineyard models the planting on the
 * +x side only and mirrors it as a last step, while the lane, the hills and the villa go into a
 * separate backdrop that is not mirrored. GrapeVat is independent of this and can be placed
 * anywhere; it returns its object so that the caller can go on working with it.
 */
#include "content/kit/places/country/vineyard.h"

#include "content/kit/palette.h"
#include "content/kit/props/scenery/nature.h"
#include "content/kit/props/scenery/scatter.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr Color kVine = Rgb(0x5aa63c);
constexpr Color kTile = Rgb(0xb9683f);

MeshBuilder Bunch() {
  return MeshBuilder()
      .Sphere({.at = {0, 0, 0.08f}, .radius = 0.11f, .color = kGrape, .segments = 5})
      .Sphere({.at = {0, 0, -0.08f}, .radius = 0.11f, .color = kGrape.Shaded(1.2f), .segments = 5})
      .Sphere({.at = {0, -0.15f, 0}, .radius = 0.1f, .color = kGrape, .segments = 5});
}

/// 31 m long. Only the rows beside the lane are seen closely enough to need fruit, on their side towards -x.
MeshBuilder VineRow(bool hasFruit) {
  MeshBuilder row;
  const MeshBuilder bunch = Bunch();
  for (int plant = 0; plant < 13; ++plant) {
    // Plants stand from z = -18 to 10.8. Each crown is 3 m long at a spacing of 2.4 m, so they
    // overlap into an unbroken row.
    const float z = plant * 2.4f - 18;
    row.Box({.at = {0, 0.4f, z}, .size = {0.1f, 0.8f, 0.1f}, .color = palette::kWood.Shaded(0.7f)})
        .Ellipsoid({.at = {0, 1, z},
                    .size = {0.8f, 0.9f, 3},
                    .color = kVine.Shaded(plant % 2 ? 1 : 1.12f),
                    .segments = 8});
    if (hasFruit) row.Add(bunch, {.at = {-0.36f, 0.85f, z + 0.3f}, .scale = Vec3(1.2f)});
  }
  return row;
}

/// A cart track 7 m wide, littered by the harvest.
MeshBuilder Lane() {
  constexpr Color kEarth = Rgb(0xe6c88f);
  const Vec3 middle{0, 0, 12};
  const Vec2 littered{6.6f, 36};
  MeshBuilder lane;
  // The rut is mirrored to x = -0.85 before the road is added, and lies 0.01 m higher so that it
  // is not hidden.
  lane.Plane({.at = {0.85f, 0.02f, 10}, .size = {0.4f, 100}, .color = kEarth.Shaded(0.93f)})
      .MirrorX()
      .Plane({.at = {0, 0.01f, 10}, .size = {7, 100}, .color = kEarth});
  const MeshBuilder windfall =
      MeshBuilder().Add(Bunch(), {.at = kUp * 0.05f, .scale = Vec3(0.6f), .turn = {0, 0, 90}});
  return lane
      .Add(props::Scatter(props::Tuft(kVine.Shaded(1.15f)), {.at = middle, .size = littered, .count = 23}))
      .Add(props::Scatter(props::Pebble(kEarth.Shaded(0.85f)), {.at = middle, .size = littered, .count = 47}))
      .Add(props::Scatter(windfall, {.at = middle, .size = littered, .count = 11}));
}

MeshBuilder Villa() {
  const Color plaster = Rgb(0xffe2a8);
  MeshBuilder villa;
  for (const Vec3 at : {Vec3(2.2f, 1.5f, 0), Vec3(2.2f, 3.6f, 0), Vec3(4, 1.5f, 0), Vec3(4, 3.6f, 0)}) {
    villa.Box({.at = at, .size = {0.8f, 1.1f, 0.1f}, .color = Rgb(0x3f7f6a)});
  }
  // The four windows at +x become eight; the walls, door and roof are centred, so they come after
  // the mirroring.
  return villa.MirrorX()
      .Box({.at = {0, 2.4f, -3}, .size = {10, 4.8f, 6}, .color = plaster})
      .Box({.at = {0, 1.2f, 0}, .size = {1.5f, 2.4f, 0.1f}, .color = palette::kWood})
      .Extrude({.at = {0, 4.8f, -3},
                .outline = {{-5.6f, 0}, {5.6f, 0}, {0, 1.8f}},
                .depth = 6.8f,
                .color = kTile});
}

}  // namespace

Atmosphere HarvestSun() {
  return {.skyTop = Rgb(0x3f9af2),
          .horizon = Rgb(0xffeccb),
          .sunDirection = {0.45f, -0.65f, -0.6f},
          .sunColor = {0.45f, 0.36f, 0.2f}};
}

void Vineyard(Scene& scene) {
  Ground(scene, Rgb(0xa9c257));
  MeshBuilder land = props::Hills(Rgb(0x93b653));
  land.Add(Lane()).Add(Villa(), {.at = {9, 0, -36}});
  Backdrop(scene, "Land", land);

  MeshBuilder planting;
  // The fruit hangs at the -x side of a row, which faces the lane here. Mirroring keeps it facing
  // the lane on the other side as well.
  planting.Add(VineRow(true), {.at = {4.4f, 0, 0}}).Add(VineRow(false), {.at = {7, 0, 0}});
  planting.Add(VineRow(false), {.at = {4.4f, 0, 40}});
  for (const Vec3 at : {Vec3(4.5f, 3, -22), Vec3(4.5f, 3, -29), Vec3(11, 3, -24), Vec3(17, 3, -18)}) {
    planting.Ellipsoid({.at = at, .size = {1.5f, 6.4f, 1.5f}, .color = Rgb(0x2f7a4a), .segments = 8});
  }
  // Whatever is added to `planting` before this appears on both sides, so it belongs at positive
  // x.
  Prop(scene, "Vines", planting.MirrorX());
}

Ref<SceneObject> GrapeVat(Scene& scene, Vec3 at) {
  MeshBuilder vat;
  // The profile goes up the outside, over the rim and a little way down the inside. It can stop at
  // 0.45 m because the disc at 0.5 m covers the rest; the disc's edge is buried in the wall.
  vat.Lathe({.profile = {{1.05f, 0}, {1.15f, 0.65f}, {1.05f, 0.65f}, {1.03f, 0.45f}},
             .color = palette::kWood,
             .segments = 14})
      .Disc({.at = {0, 0.5f, 0}, .radius = 1.06f, .color = kGrape.Shaded(0.8f)});
  for (const float height : {0.15f, 0.5f}) {
    vat.Torus({.at = {0, height, 0},
               .radius = 1.05f + 0.15f * height,
               .thickness = 0.07f,
               .color = Rgb(0x5b5560),
               .segments = 14});
  }
  for (int grape = 1; grape <= 36; ++grape) {
    vat.Sphere({.at = props::SunflowerSpot(grape, 0.155f) + kUp * 0.54f,
                .radius = 0.13f,
                .color = kGrape.Shaded(1 + grape % 3 * 0.15f),
                .segments = 6});
  }
  const Ref<SceneObject> object = Prop(scene, "Grape vat", vat, at);
  // A box stands in for the round tub. Its top is at 0.6 m, while the grapes reach 0.67 m, so
  // whatever stands on it sinks slightly into them.
  Solid(*object, shape::Box{.at = {0, 0.3f, 0}, .size = {2, 0.6f, 2}});
  return object;
}

}  // namespace kit::places
