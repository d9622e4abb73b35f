/*
 * Builds a resort around the line x = 0, walked towards +z with the sea at the far end. The
 * layout's z coordinates drive the castle, the boards and the waterline, which lies 4 m beyond the
 * showers; the huts and one parasol have fixed places. The ground-level scenery is merged into one
 * backdrop, and the things that stand on the sand into one prop.
 */
#include "content/kit/places/country/bathing_beach.h"

#include <array>

#include "content/kit/palette.h"
#include "content/kit/props/scenery/beach.h"
#include "content/kit/props/scenery/decorations.h"
#include "content/kit/props/scenery/scatter.h"
#include "content/kit/set/prop.h"

namespace kit::places {
namespace {

constexpr Color kSand = Rgb(0xefd59c);
constexpr Color kDriftwood = Rgb(0xc79a68);
constexpr std::array kPaints{Rgb(0x2fb5e8), palette::kGold, Rgb(0xff8fb1), Rgb(0x3fcf9a)};

MeshBuilder Sandcastle() {
  const Color damp = Rgb(0xe2b873);
  MeshBuilder castle;
  for (const float z : {-0.4f, 0.4f}) {
    castle.Cone({.at = {0.55f, 0.25f, z}, .radius = 0.22f, .topRadius = 0.16f, .height = 0.5f, .color = damp})
        .Cone({.at = {0.55f, 0.6f, z}, .radius = 0.2f, .height = 0.2f, .color = damp.Shaded(0.9f)});
  }
  // The corner towers exist only at +x until this call copies them to -x. The middle parts follow
  // it so that they are not doubled. The masonry ends at 0.7 m, so it is the pennant that brings
  // the castle to 0.9 m.
  return castle.MirrorX()
      .Box({.at = {0, 0.17f, 0}, .size = {1.1f, 0.34f, 0.8f}, .color = damp})
      .Cone({.at = {0, 0.45f, 0}, .radius = 0.28f, .topRadius = 0.2f, .height = 0.4f, .color = damp})
      .Add(props::Pennant({.height = 0.9f, .flag = {0.26f, 0.16f}, .color = kPaints[0], .pole = kWhite}));
}

MeshBuilder Hut(Color paint) {
  MeshBuilder hut;
  // Seven planks make a wall 1.96 m wide. An odd negative number has remainder -1, which still
  // counts as true, so planks -3, -1, 1 and 3 are painted and both edges match.
  for (int plank = -3; plank <= 3; ++plank)
    hut.Box({.at = {plank * 0.28f, 1.1f, 0}, .size = {0.28f, 2.2f, 2}, .color = plank % 2 ? paint : kWhite});
  return hut.Box({.at = {0, 0.9f, 1}, .size = {0.8f, 1.8f, 0.08f}, .color = paint.Shaded(0.7f)})
      .Extrude(
          {.at = kUp * 2.2f, .outline = {{-1.2f, 0}, {1.2f, 0}, {0, 0.8f}}, .depth = 2.3f, .color = paint});
}

/// With a towel in its shade.
MeshBuilder Parasol(Color cloth) {
  return MeshBuilder()
      .Rod({.to = kUp * 2.1f, .radius = 0.03f})
      .Cone(
          {.at = kUp * 2.f, .radius = 1.2f, .topRadius = 0.6f, .height = 0.3f, .color = cloth, .segments = 8})
      .Cone({.at = kUp * 2.25f, .radius = 0.6f, .height = 0.2f, .segments = 8})
      .Box({.at = {0.7f, 0, 0}, .size = {0.8f, 0.04f, 1.7f}, .color = cloth});
}

MeshBuilder SailingBoat() {
  // The outlines lie in the x-y plane, so the boat shows its whole side to somebody looking along
  // z from the beach.
  return MeshBuilder()
      .Extrude(
          {.outline = {{-1.5f, 0}, {1.5f, 0}, {2.2f, 0.7f}, {-2, 0.7f}}, .depth = 1, .color = Rgb(0x1d3f8b)})
      .Extrude({.outline = {{0, 0.9f}, {0, 5}, {-1.9f, 0.9f}}})
      .Extrude({.outline = {{0.2f, 0.9f}, {0.2f, 4}, {1.8f, 0.9f}}, .color = kPaints[1]});
}

MeshBuilder Sea(float shore) {
  MeshBuilder sea;
  // The shallows cover `shore` to shore + 6 and the deep water shore + 6 to shore + 206. They
  // share one height, so they have to meet without overlapping, or they would flicker.
  sea.Plane({.at = {0, 0.02f, shore + 3}, .size = {400, 6}, .color = Rgb(0x5fdde0)})
      .Plane({.at = {0, 0.02f, shore + 106}, .size = {400, 200}, .color = Rgb(0x1fa8d8)});
  // Foam hides the straight edge of the water. The domes are 3 m wide but only 2.4 m apart, so
  // they overlap into one line.
  for (int wave = -14; wave <= 8; ++wave)
    sea.Dome({.at = {wave * 2.4f, 0, shore}, .size = {3, 0.08f, wave % 2 ? 0.7f : 1.1f}, .segments = 8});
  for (const Vec3 at : {Vec3(5, 0, 38), Vec3(-14, 0, 48), Vec3(-30, 0, 30)})
    sea.Add(SailingBoat(), {.at = at + kForward * shore});
  return sea;
}

/// Shells and starfish, from the start of the run to the `shore`.
MeshBuilder Flotsam(float shore) {
  const auto all = [shore](int count) {
    // The patch reaches from z = -3 to 1 m before the shore: with a shore of 40, its centre is 18
    // and its length 42. The counts are fixed, so a longer beach is littered more thinly.
    return props::Patch{.at = kForward * (shore / 2 - 2), .size = {12, shore + 2}, .count = count};
  };
  const MeshBuilder shell =
      MeshBuilder().Dome({.size = {0.17f, 0.06f, 0.13f}, .color = Rgb(0xffe6ea), .segments = 5});
  const MeshBuilder starfish = props::Starfish(Rgb(0xff8a5c));
  return props::Scatter(shell, all(110)).Add(props::Scatter(starfish, all(36)));
}

MeshBuilder BucketAndRing() {
  return MeshBuilder()
      .Cone({.at = kUp * 0.14f, .radius = 0.12f, .topRadius = 0.17f, .height = 0.28f, .color = kPaints[0]})
      .Torus({.at = {0.3f, 0.1f, -1.1f},
              .radius = 0.36f,
              .thickness = 0.2f,
              .color = kPaints[2],
              .segments = 14});
}

MeshBuilder Duckboards(float from, float to) {
  MeshBuilder boards;
  // Each z is computed from the plank's number, so no rounding error builds up. The boards stop
  // before `to`: from 10 to 11.5 they lie at 10, 10.4, 10.8 and 11.2. If `from` is not below `to`,
  // the mesh stays empty.
  for (int plank = 0; from + plank * 0.4f < to; ++plank) {
    const float z = from + plank * 0.4f;
    boards.Plane(
        {.at = {0, 0.01f, z}, .size = {1.15f, 0.35f}, .color = kDriftwood.Shaded(plank % 3 ? 1 : 0.93f)});
    // Suds from the showers.
    const Vec3 suds{(plank * 7 % 5 - 2) * 0.24f, 0, z};
    boards.Dome({.at = suds, .size = {0.22f, 0.07f, 0.22f}, .segments = 6})
        .Dome({.at = suds + Vec3(0.11f, 0, 0.08f), .size = {0.14f, 0.05f, 0.14f}, .segments = 6});
  }
  return boards;
}

}  // namespace

void BathingBeach(Scene& scene, const BathingBeachLayout& layout) {
  Ground(scene, kSand);
  // Sea and Flotsam must get the same shore, or the shells would end up in the water or stop short
  // of it.
  Backdrop(scene, "Shore",
           Sea(layout.showers + 4)
               .Add(Duckboards(layout.duckboards, layout.showers - 0.6f))
               .Add(Flotsam(layout.showers + 4)));

  MeshBuilder resort;
  resort.Add(Sandcastle(), {.at = kForward * layout.sandcastle})
      .Add(BucketAndRing(), {.at = {1.2f, 0, layout.sandcastle - 0.8f}});
  // One hut for each of the four paints. The turn of 110 degrees points the doors at the path and
  // slightly back towards those who come along it.
  for (int hut = 0; hut < 4; ++hut)
    resort.Add(Hut(kPaints[hut]), {.at = {-5, 0, 7 + hut * 3.f}, .turn = {0, 110, 0}});
  resort.Add(Parasol(kPaints[1]), {.at = {3.2f, 0, 10}})
      .Add(Parasol(kPaints[2]), {.at = {2.6f, 0, layout.showers + 2}})
      .Add(Parasol(kPaints[3]), {.at = {-5.5f, 0, layout.showers + 1}});
  Prop(scene, "Resort", resort);
}

Atmosphere SeasideSun() {
  return {.skyTop = Rgb(0x1fa9f2), .sunDirection = {0.35f, -0.85f, 0.45f}};
}

}  // namespace kit::places
