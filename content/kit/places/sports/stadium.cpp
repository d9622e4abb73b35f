/*
 * Builds an athletics ground: a striped field, stands with a scoreboard on one side, hoardings and
 * trees on the other, and hurdles. The track constants fix the field, the end stands and the open
 * side, while `scoreboardZ` moves the scoreboard together with the stands beside it. Stadium
 * merges these with the hills into one backdrop and adds the hurdles as a separate prop.
 */
#include "content/kit/places/sports/stadium.h"

#include <array>

#include "content/kit/palette.h"
#include "content/kit/props/people/grandstand.h"
#include "content/kit/props/scenery/decorations.h"
#include "content/kit/props/scenery/nature.h"
#include "content/kit/props/scenery/striped_rod.h"
#include "content/kit/set/prop.h"
#include "content/kit/star_mesh.h"

namespace kit::places {
namespace {

constexpr float kTrackStart = -12;
constexpr float kTrackEnd = 42;
constexpr float kTrackLength = kTrackEnd - kTrackStart;
constexpr float kTrackMiddle = (kTrackStart + kTrackEnd) / 2;
constexpr float kLaneWidth = 1.2f;
constexpr float kSideStands = -9;  ///< The x of their fronts.

constexpr Color kTurf = Rgb(0x63c655);
constexpr Color kTrack = Rgb(0x4b93e6);
constexpr Color kNavy = Rgb(0x27356e);
constexpr std::array kFlags{palette::kRed, palette::kGold, kWhite, palette::kGreen};

/// Three lanes, with arrows down the middle one, on mown grass.
MeshBuilder Field() {
  MeshBuilder field;
  // Lines at 0.6 and 1.8 m become four once mirrored, and those bound three lanes.
  for (const float lanes : {0.5f, 1.5f})
    field.Plane({.at = {lanes * kLaneWidth, 0.02f, kTrackMiddle}, .size = {0.07f, kTrackLength}});
  for (float z = kTrackStart; z < kTrackEnd; z += 3) {
    // A strip turned by 45 degrees meets its mirror image to form an arrow. The mown stripe begins
    // at x = 2, exactly where the track ends, and fills half of each 3 m step.
    field
        .Plane({.at = {0.13f, 0.02f, z},
                .size = {0.12f, 0.48f},
                .turn = {0, -45, 0},
                .color = kTrack.Shaded(1.25f)})
        .Plane({.at = {6, 0.01f, z}, .size = {8, 1.5f}, .color = kTurf.Shaded(0.92f)});
  }
  // The track is centred, so it follows MirrorX. It lies 0.01 m below the lines and arrows.
  return field.MirrorX().Plane(
      {.at = {0, 0.01f, kTrackMiddle}, .size = {3 * kLaneWidth + 0.4f, kTrackLength}, .color = kTrack});
}

/// 10 m wide, with stars for a score and a row of bulbs.
MeshBuilder Scoreboard() {
  MeshBuilder board;
  board.Box({.at = {0, 3.2f, -0.3f}, .size = {10, 6.4f, 0.5f}, .color = palette::kSteel})
      .Box({.at = {0, 3.5f, 0}, .size = {9.6f, 5.4f, 0.2f}, .color = kNavy});
  for (const float x : {-2.4f, -1.2f, 0.f, 1.2f, 2.4f})
    board.Add(StarMesh(0.45f, palette::kGold), {.at = {x, 5.4f, 0.12f}});
  // Fifteen blocks, each as wide as the step, join into a band 9.3 m long. For negative odd
  // numbers `bulb % 2` is -1, which still counts as true, so the colours alternate on both sides
  // of zero.
  for (int bulb = -7; bulb <= 7; ++bulb) {
    board
        .Box({.at = {bulb * 0.62f, 0.4f, 0},
              .size = {0.62f, 0.8f, 0.3f},
              .color = bulb % 2 ? kWhite : palette::kRed})
        .Sphere({.at = {bulb * 0.62f, 6.3f, 0.1f},
                 .radius = 0.13f,
                 .color = palette::kGold.Shaded(1.2f),
                 .segments = 5});
  }
  return board;
}

MeshBuilder Hurdle() {
  // The post and its foot are mirrored, and the bar joins them afterwards. At 1 m wide the hurdle
  // fits a lane of 1.2.
  return MeshBuilder()
      .Box({.at = {0.45f, 0.4f, 0}, .size = {0.05f, 0.8f, 0.05f}, .color = palette::kSteel})
      .Box({.at = {0.45f, 0.03f, -0.2f}, .size = {0.05f, 0.05f, 0.45f}, .color = palette::kSteel})
      .MirrorX()
      .Add(props::StripedRod({.from = {-0.5f, 0.8f, 0}, .to = {0.5f, 0.8f, 0}, .color = kNavy, .segments = 4},
                             5));
}

MeshBuilder Stands(float scoreboardZ) {
  constexpr float kStandLength = 12;
  const MeshBuilder stand = props::Grandstand(palette::kRed);
  MeshBuilder stands;
  stands.Add(Scoreboard(), {.at = {kSideStands, 0, scoreboardZ}, .turn = {0, 90, 0}});
  // These offsets fit the 10 m board and the 12 m stands end to end: the board covers -5 to 5, one
  // stand 5 to 17, and two more -5 to -29. Changing either width means changing the offsets.
  for (const float fromBoard : {-11 - kStandLength, -11.f, 11.f})
    stands.Add(stand, {.at = {kSideStands, 0, scoreboardZ + fromBoard}});
  // The sign picks the end of the track and turns its stand to face inwards. `z - side` is 1 m
  // nearer the middle, at 41 and -11, so the flags and floodlights stand before the stand. The
  // floodlight turns by 180 degrees at the far end and by 0 at the near one.
  for (const float side : {-1.f, 1.f}) {
    const float z = kTrackMiddle + side * kTrackLength / 2;
    stands.Add(stand, {.at = {-3, 0, z}, .turn = {0, side * 90, 0}})
        .Add(props::Bunting({kSideStands, 6.3f, z - side}, {3, 6.3f, z - side}, kFlags));
    for (const float x : {kSideStands, 3.f})
      stands.Add(props::Floodlight(), {.at = {x, 0, z - side}, .turn = {0, 90 + side * 90, 0}});
  }
  return stands;
}

/// Hoardings and trees along the side that has no stands.
MeshBuilder OpenSide() {
  constexpr float kBoardLength = 3;
  MeshBuilder side;
  // Eighteen boards cover the 54 m of the track, each centred half a length along and coloured in
  // turn. A pine stands behind every second one.
  for (int board = 0; board * kBoardLength < kTrackLength; ++board) {
    const float z = kTrackStart + (board + 0.5f) * kBoardLength;
    side.Box({.at = {10, 0.5f, z}, .size = {0.1f, 1, kBoardLength}, .color = kFlags[board % kFlags.size()]});
    if (board % 2) side.Add(props::Pine(), {.at = {12.5f, 0, z}});
  }
  return side;
}

}  // namespace

void Stadium(Scene& scene, float scoreboardZ) {
  Ground(scene, kTurf);
  // Hills supplies the mesh that the other parts are added to.
  Backdrop(scene, "Stadium",
           props::Hills(Rgb(0x58b868)).Add(Field()).Add(OpenSide()).Add(Stands(scoreboardZ)));

  MeshBuilder hurdles;
  // The hurdles stand in the lane on the -x side, with a long free stretch between z = 3 and 25.
  for (const float z : {-3, 3, 25, 28}) hurdles.Add(Hurdle(), {.at = {-kLaneWidth, 0, z}});
  Prop(scene, "Hurdles", hurdles);
}

Atmosphere StadiumDay() {
  // The sun shines down and towards -x, onto the fronts of the side stands.
  return {.sunDirection = {-0.6f, -0.8f, -0.25f}};
}

}  // namespace kit::places
