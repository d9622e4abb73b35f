/*
 * Fills a block of steps with simple spectators, centred on x and merged into one mesh. Colours
 * follow from row and seat, so the same arguments give the same crowd.
 */
#include "content/kit/props/people/bleachers.h"

#include <array>

#include "content/kit/figure/look.h"
#include "content/kit/palette.h"

namespace kit::props {
namespace {

constexpr std::array kShirts{palette::kRed,  palette::kGold, kWhite,          palette::kGreen,
                             palette::kPink, palette::kBlue, palette::kOrange};

}  // namespace

MeshBuilder Spectator(Color shirt, Color skin) {
  return MeshBuilder()
      .Dome({.size = {0.6f, 0.62f, 0.5f}, .color = shirt, .segments = 6})
      .Sphere({.at = kUp * 0.76f, .radius = 0.21f, .color = skin, .segments = 6});
}

// Zero rows or seats leave it without spectators.
MeshBuilder Bleachers(int rows, int seats, Color steps) {
  constexpr float kSeatWidth = 1.2f;
  const float width = seats * kSeatWidth;
  MeshBuilder model;
  for (int row = 0; row < rows; ++row) {
    const Vec3 bench{0, 0.7f * (row + 1), -1.1f * row};
    model.Box({.at = {0, bench.y / 2, bench.z}, .size = {width, bench.y, 1.1f}, .color = steps});
    for (int seat = 0; seat < seats; ++seat) {
      // The two offsets add up to 1, so the rows mirror each other: with ten seats, row 0 starts
      // at 0.3 * 1.2 - 6 = -5.64 and row 1 ends at 5.64.
      const float stagger = row % 2 ? 0.7f : 0.3f;
      const Vec3 at = bench + kRight * ((seat + stagger) * kSeatWidth - width / 2);
      const Color shirt = kShirts[(seat * 3 + row * 5) % kShirts.size()];
      const Color skin = kSkins[(seat + row) % kSkins.size()];
      model.Add(Spectator(shirt, skin), {.at = at});
    }
  }
  return model;
}

}  // namespace kit::props
