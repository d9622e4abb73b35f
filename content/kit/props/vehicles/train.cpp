/*
 * Builds a toy train and its track as meshes, and boxes to go with the train. Train merges copies
 * of one carriage into the locomotive, which has already taken in its boiler and funnel. Wheels
 * and rails share the rail height and gauge, and the meshes and boxes share CarriageZ, so they
 * stay lined up. Most of the locomotive's box sizes are written out by hand, so a change to its
 * shape needs a matching change in TrainBounds.
 */
#include "content/kit/props/vehicles/train.h"

#include "content/kit/palette.h"

namespace kit::props {
namespace {

constexpr float kRailHeight = 0.2f;
constexpr float kHalfGauge = 0.8f;
// The tip of the wedge in front: 0.9 + 0.6 / 2. Carriages are counted back from here.
constexpr float kNose = 1.2f;
constexpr float kBoilerHeight = 1.7f;
constexpr float kBoilerRadius = 0.75f;

constexpr Color kIron = Rgb(0x353b4d);
constexpr Color kBrass = palette::kGold;
constexpr Color kSignalRed = Rgb(0xe2443a);
constexpr Color kCream = Rgb(0xfff3d9);

const Vec3 kAlongX{0, 0, 90};
const Vec3 kAlongZ{90, 0, 0};

/// One wheel of the right side.
void AddWheel(MeshBuilder& car, float z, float radius, Color color) {
  // The hub is one radius above the rail, so the rim rests on it: 0.2 + 0.52 = 0.72 for a large
  // wheel.
  const Vec3 hub{kHalfGauge, kRailHeight + radius, z};
  car.Cylinder({.at = hub, .radius = radius, .height = 0.2f, .turn = kAlongX, .color = kIron, .segments = 12})
      .Cylinder({.at = hub,
                 .radius = radius * 0.72f,
                 .height = 0.26f,
                 .turn = kAlongX,
                 .color = color,
                 .segments = 10});
}

MeshBuilder Boiler(Color paint) {
  const auto ring = [](float z, float radius, float length, Color color) {
    return shape::Cylinder{
        .at = {0, kBoilerHeight, z}, .radius = radius, .height = length, .turn = kAlongZ, .color = color};
  };
  // The paint ends at z = -0.3 and the iron starts at -0.4 and is 2 cm larger in radius, so the
  // joint shows no gap.
  return MeshBuilder()
      .Cylinder(ring(-1.4f, kBoilerRadius, 2.2f, paint))
      .Cylinder(ring(0.1f, kBoilerRadius + 0.02f, 1, kIron))
      .Cylinder(ring(-0.45f, kBoilerRadius + 0.04f, 0.12f, kBrass))
      .Cylinder(ring(-1.8f, kBoilerRadius + 0.04f, 0.12f, kBrass))
      .Dome({.at = {0, kBoilerHeight, 0.6f}, .size = {1.3f, 0.2f, 1.3f}, .turn = kAlongZ, .color = paint})
      .Cylinder(ring(0.8f, 0.27f, 0.2f, kBrass))
      .Cylinder(ring(0.82f, 0.2f, 0.2f, kCream.Shaded(1.3f)))
      .Dome({.at = {0, 2.35f, -1.2f}, .size = {0.6f, 0.5f, 0.6f}, .color = kBrass, .segments = 10});
}

MeshBuilder Funnel() {
  // Taken from the public bounds, 3.55 and 0.4, so that a change there moves the mesh too. The
  // foot starts at 2.35, sunk into the boiler, whose top is at 2.45.
  const float top = kFunnelBounds.at.y + kFunnelBounds.size.y / 2;
  const float rim = kFunnelBounds.size.x / 2;
  return MeshBuilder()
      .Lathe({.profile = {{0.3f, 2.35f}, {0.22f, 2.55f}, {0.24f, 2.85f}, {rim, top - 0.2f}}, .color = kIron})
      .Cylinder({.at = {0, top - 0.11f, 0}, .radius = rim + 0.02f, .height = 0.2f, .color = kBrass})
      .Disc({.at = {0, top, 0}, .radius = rim - 0.08f, .color = kIron.Shaded(0.5f)});
}

MeshBuilder Locomotive(Color paint) {
  MeshBuilder engine;
  AddWheel(engine, 0, 0.34f, kSignalRed);
  for (const float z : {-1.1f, -2.25f, -3.4f}) AddWheel(engine, z, 0.52f, kSignalRed);
  // What is added before MirrorX is on the right side and gets its twin there; what follows is
  // centred. This rod starts at x = 0.94, just outside the wheels, which end at 0.93.
  return engine.Box({.at = {0.97f, 0.6f, -2.25f}, .size = {0.06f, 0.1f, 2.5f}, .color = kCream})
      .Box({.at = {0.95f, 2.3f, -3.3f}, .size = {0.06f, 0.65f, 0.9f}, .color = palette::kGlass})
      .Box({.at = {0.62f, 2.48f, -2.5f}, .size = {0.42f, 0.42f, 0.06f}, .color = palette::kGlass})
      .Cylinder(
          {.at = {0.7f, 0.9f, 0.95f}, .radius = 0.15f, .height = 0.2f, .turn = kAlongZ, .color = kCream})
      .MirrorX()
      .Box({.at = {0, 0.9f, -1.7f}, .size = {1.5f, 0.4f, 5.2f}, .color = kIron})
      .Box({.at = {0, 0.9f, 0.75f}, .size = {2, 0.4f, 0.25f}, .color = kSignalRed})
      .Wedge({.at = {0, 0.47f, 0.9f}, .size = {1.8f, 0.46f, 0.6f}, .turn = {0, 180, 0}, .color = kSignalRed})
      .Box({.at = {0, 1.95f, -3.3f}, .size = {1.9f, 1.8f, 1.6f}, .color = paint})
      .Box({.at = {0, 2.9f, -3.3f}, .size = {kTrainWidth, 0.2f, 2}, .color = kIron, .round = 0.08f})
      .Add(Boiler(paint))
      .Add(Funnel());
}

MeshBuilder Carriage(Color paint) {
  MeshBuilder carriage;
  for (const float z : {-1.9f, -1.1f, 1.1f, 1.9f}) AddWheel(carriage, z, 0.34f, kCream);
  for (const float z : {-1.8f, -0.6f, 0.6f, 1.8f}) {
    carriage.Box({.at = {1, 2.2f, z}, .size = {0.06f, 0.65f, 0.85f}, .color = palette::kGlass});
  }
  // The bar is 5.6 m long and the body 5 m, so the bars of neighbouring carriages meet and their
  // bodies stay 0.6 m apart.
  return carriage.MirrorX()
      .Box({.at = {0, 0.8f, 0}, .size = {0.4f, 0.2f, kCarLength}, .color = kIron})
      .Box({.at = {0, 1.3f, 0}, .size = {2, 0.9f, 5}, .color = paint})
      .Box({.at = {0, 2.25f, 0}, .size = {2, 1, 5}, .color = kCream})
      .Box({.at = {0, kCarriageHeight - 0.15f, 0},
            .size = {kTrainWidth, 0.3f, 5.2f},
            .color = paint.Shaded(0.75f),
            .round = 0.14f});
}

/// The middle of a carriage, counted from 1.
float CarriageZ(int place) {
  // Place 1 is at 1.2 - 1.5 * 5.6 = -7.2, so it reaches from -10 to -4.4, where the locomotive's
  // own 5.6 m end.
  return kNose - (place + 0.5f) * kCarLength;
}

}  // namespace

MeshBuilder Train(int carriages, Color paint, Color carriagePaint) {
  MeshBuilder train = Locomotive(paint);
  const MeshBuilder carriage = Carriage(carriagePaint);
  for (int place = 1; place <= carriages; ++place) train.Add(carriage, {.at = {0, 0, CarriageZ(place)}});
  return train;
}

std::vector<shape::Box> TrainBounds(int carriages) {
  constexpr float kBoilerTop = kBoilerHeight + kBoilerRadius;
  // These stand on the ground, so they take in the wheels: the frame, the boiler and the cab. With
  // no carriages they are the whole list.
  std::vector<shape::Box> bounds{
      {.at = {0, 0.55f, -1.7f}, .size = {2, 1.1f, 5.2f}},
      {.at = {0, kBoilerTop / 2, -0.85f}, .size = {2 * kBoilerRadius, kBoilerTop, 3.3f}},
      {.at = {0, kCarriageHeight / 2, -3.3f}, .size = {kTrainWidth, kCarriageHeight, 1.8f}}};
  for (int place = 1; place <= carriages; ++place) {
    bounds.push_back(
        {.at = {0, kCarriageHeight / 2, CarriageZ(place)}, .size = {kTrainWidth, kCarriageHeight, 5.2f}});
  }
  return bounds;
}

MeshBuilder Railway(float length) {
  MeshBuilder railway;
  railway
      .Box({.at = {kHalfGauge, kRailHeight / 2, 0},
            .size = {0.12f, kRailHeight, length},
            .color = Rgb(0xc9d1de)})
      .MirrorX()
      .Plane({.at = {0, 0.02f, 0}, .size = {3, length}, .color = Rgb(0xa59d96)});
  // Sleepers are 1 m apart, with none at the far end: a length of 4 puts them at -2, -1, 0 and 1.
  // They lie 3 cm above the gravel, so the planes do not flicker.
  for (float z = -length / 2; z < length / 2; ++z) {
    railway.Plane({.at = {0, 0.05f, z}, .size = {2.3f, 0.35f}, .color = Rgb(0x6f4a30)});
  }
  return railway;
}

}  // namespace kit::props
