/*
 * Builds a railway halt that is crossed by a broken footbridge. The tracks, both platforms, the
 * station house and the passenger are placed relative to the layout's `railway`, while peaks and
 * pines have fixed coordinates. BridgeHalf runs once for each side of the gap and works out its
 * direction from the order of its two arguments. The platforms and the decks also get solid
 * shapes, made from the very boxes that are drawn.
 */
#include "content/kit/places/country/mountain_station.h"

#include <cmath>

#include "content/kit/figure/figure.h"
#include "content/kit/palette.h"
#include "content/kit/props/scenery/nature.h"
#include "content/kit/props/scenery/street.h"
#include "content/kit/props/vehicles/train.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr Color kMeadow = Rgb(0x86cf62);
constexpr Color kGirder = Rgb(0x3a6fc4);

void Valley(Scene& scene, float railwayZ) {
  Ground(scene, kMeadow);
  MeshBuilder valley;
  valley.Add(props::Railway(130), {.at = {-15, 0, railwayZ}, .turn = {0, 90, 0}});
  for (const Vec3 at : {Vec3(-105, -4, 8), Vec3(-95, 0, 55), Vec3(-52, 0, 88), Vec3(-8, 0, 105),
                        Vec3(-85, 0, -40), Vec3(-48, 0, -70), Vec3(-5, 0, -85)}) {
    valley.Add(props::Mountain(), {.at = at, .turn = {0, at.z * 3, 0}});
  }
  const MeshBuilder pine = props::Pine();
  // These do not move with the railway. No pine stands between z = 6 and z = 27, which leaves room
  // for the tracks, platforms and station.
  for (const Vec3 at :
       {Vec3(-7, 0, 2), Vec3(-13, 0, 5), Vec3(-21, 0, 6), Vec3(-6, 0, -8), Vec3(-14, 0, -6), Vec3(-24, 0, 27),
        Vec3(-6, 0, 31), Vec3(-14, 0, 34), Vec3(6, 0, 33), Vec3(5, 0, -5)}) {
    valley.Add(pine, {.at = at});
  }
  Backdrop(scene, "Valley", valley);
}

/// A chalet with a clock in its gable.
MeshBuilder StationHouse() {
  const Color roof = Rgb(0x8a4b38);
  const Vec3 facing{90, 0, 0};
  return MeshBuilder()
      .Box({.at = {1.7f, 3.85f, -2}, .size = {3.9f, 0.2f, 5}, .turn = {0, 0, -30}, .color = roof})
      .Box({.at = {1.8f, 1.7f, 0}, .size = {1, 1, 0.1f}, .color = palette::kGlass})
      .MirrorX()
      .Extrude({.at = {0, 0, -2},
                .outline = {{-3, 0}, {3, 0}, {3, 3}, {0, 4.75f}, {-3, 3}},
                .depth = 4,
                .color = Rgb(0xffe7b8)})
      .Box({.at = {0, 1.3f, 0}, .size = {1.2f, 2, 0.1f}, .color = kGirder})
      .Cylinder({.at = {0, 3.4f, 0}, .radius = 0.55f, .height = 0.1f, .turn = facing, .color = roof})
      .Cylinder({.at = {0, 3.4f, 0}, .radius = 0.45f, .height = 0.16f, .turn = facing})
      .Box({.at = {0, 3.55f, 0.1f}, .size = {0.06f, 0.36f, 0.02f}, .color = roof})
      .Box({.at = {0.11f, 3.4f, 0.1f}, .size = {0.26f, 0.06f, 0.02f}, .color = roof});
}

void Platforms(Scene& scene, float railwayZ) {
  for (const float side : {-1, 1}) {
    const shape::Box slab{
        .at = {0, kPlatformHeight / 2, 0}, .size = {28, kPlatformHeight, 6}, .color = Rgb(0xdcd6cc)};
    const MeshBuilder model = MeshBuilder().Box(slab).Plane(
        {.at = {0, kPlatformHeight + 0.01f, -2.6f * side}, .size = {28, 0.2f}, .color = palette::kGold});
    Solid(*Prop(scene, "Platform", model, {-4, 0, railwayZ + 4.15f * side}), slab);
  }
  Prop(scene, "Station house", StationHouse(), {-9, 0, railwayZ + 7.2f}, {0, 180, 0});

  // The object's origin lies above the tracks at platform height; the figure's offset of 3.6 m
  // along z puts it on the platform at the +z side.
  SceneObject& crowd = *scene.Create("Passengers", {0, kPlatformHeight, railwayZ});
  MakeFigure(crowd, looks::Granny(), AnimatorController(clips::Wave()),
             {.at = {-4.6f, 0, 3.6f}, .turn = 120, .ragdoll = false});
}

/// One half of the footbridge, between two z coordinates, with cones at its open end and a ramp at the other.
void BridgeHalf(Scene& scene, float farEnd, float openEnd) {
  const float length = std::abs(openEnd - farEnd);
  const float middle = (farEnd + openEnd) / 2;
  // Points from the gap back over the deck. With farEnd = 4 and openEnd = 10 it is -1, so the
  // cones stand at z = 9.6, the posts at 8.5 and 4.5, and the ramp covers 4 down to -5, beyond the
  // deck.
  const float inwards = farEnd < openEnd ? -1 : 1;
  const shape::Box deck{
      .at = {0, kFootbridgeHeight - 0.1f, middle}, .size = {2.6f, 0.2f, length}, .color = Rgb(0xd9a766)};

  MeshBuilder bridge;
  bridge
      .Box({.at = {1.3f, kFootbridgeHeight - 0.1f, middle}, .size = {0.16f, 0.44f, length}, .color = kGirder})
      .Add(props::TrafficCone(),
           {.at = {0.95f, kFootbridgeHeight, openEnd + 0.4f * inwards}, .scale = Vec3(0.7f)});
  for (float along = 1.5f; along < length; along += 4) {
    bridge.Box({.at = {1.2f, deck.at.y / 2, openEnd + along * inwards},
                .size = {0.25f, deck.at.y, 0.25f},
                .color = kGirder});
  }
  // Girder, cone and posts were added at +x only and are copied here. The deck and its seams are
  // centred, so they follow.
  bridge.MirrorX().Box(deck);
  for (float along = 0.6f; along < length; along += 0.6f) {
    bridge.Plane({.at = {0, kFootbridgeHeight + 0.01f, openEnd + along * inwards},
                  .size = {2.5f, 0.04f},
                  .color = palette::kWood});
  }
  constexpr float kRampLength = 9;
  bridge.Wedge({.at = {0, kFootbridgeHeight / 2, farEnd + inwards * kRampLength / 2},
                .size = {deck.size.x, kFootbridgeHeight, kRampLength},
                .turn = {0, 90 + 90 * inwards, 0},
                .color = deck.color});
  // The solid shape is the deck alone; the ramp and the cones are not part of it.
  Solid(*Prop(scene, "Footbridge", bridge), deck);
}

}  // namespace

void MountainStation(Scene& scene, const MountainStationLayout& layout) {
  Valley(scene, layout.railway);
  Platforms(scene, layout.railway);
  BridgeHalf(scene, layout.bridgeStart, layout.gapStart);
  // The far end comes first here too. As it is now the greater z, the half is built facing the
  // other way.
  BridgeHalf(scene, layout.bridgeEnd, layout.gapEnd);
}

Atmosphere MountainAir() {
  return {.skyTop = Rgb(0x2f8ff0), .sunDirection = {-0.6f, -0.75f, 0.15f}, .hazeEnd = 220};
}

}  // namespace kit::places
