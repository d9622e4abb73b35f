/*
 * Builds a stand full of spectators as one mesh, with steps that climb towards -x, an awning, a
 * front barrier and a back wall.
 */
#include "content/kit/props/grandstand.h"

#include <array>

#include "content/kit/figure/look.h"

namespace kit::props {
namespace {

constexpr Color kRed = Rgb(0xf0453a);
constexpr Color kBlue = Rgb(0x2f7fe8);
constexpr Color kYellow = Rgb(0xffc933);

}  // namespace

MeshBuilder Grandstand(Color awning) {
  const std::array shirts{kRed, kYellow, kWhite, Rgb(0x35c48a), Rgb(0xff8fc0), kBlue, Rgb(0xff8a2a)};
  const std::array skins{kFairSkin, kTanSkin, kDarkSkin};
  MeshBuilder stand;
  for (int row = 0; row < 4; ++row) {
    // The top of the step. The box below it is centred at half that height, so each step reaches
    // the ground.
    const Vec3 bench{-1.1f * row, 0.7f * (row + 1), 0};
    stand.Box({.at = {bench.x, bench.y / 2, 0}, .size = {1.1f, bench.y, 12}, .color = Rgb(0xdfe6f0)});
    for (int seat = 0; seat < 10; ++seat) {
      // Odd rows shift by 0.5 m, so that heads show between those in front.
      const Vec3 at = bench + Vec3(0, 0, seat * 1.15f - 5.4f + row % 2 * 0.5f);
      stand
          .Dome({.at = at,
                 .size = {0.5f, 0.62f, 0.6f},
                 .color = shirts[(seat * 3 + row * 5) % 7],
                 .segments = 6})
          .Sphere({.at = at + kUp * 0.76f, .radius = 0.21f, .color = skins[(seat + row) % 3], .segments = 6});
    }
  }
  for (int stripe = 0; stripe < 8; ++stripe) {
    // Eight stripes of 1.5 m, centred from -5.25 to 5.25, cover the 12 m length without gaps.
    const float z = stripe * 1.5f - 5.25f;
    stand
        .Box({.at = {-2, 5.2f, z},
              .size = {4.6f, 0.12f, 1.5f},
              .turn = {0, 0, -10},
              .color = stripe % 2 ? kWhite : awning})
        .Box({.at = {0.6f, 0.45f, z}, .size = {0.1f, 0.9f, 1.4f}, .color = stripe % 2 ? kYellow : kBlue});
  }
  return stand.Box({.at = {-4, 2.8f, 0}, .size = {0.2f, 5.6f, 12}, .color = kBlue});
}

}  // namespace kit::props
