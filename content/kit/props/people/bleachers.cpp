#include "content/kit/props/people/bleachers.h"

#include <array>

#include "content/kit/figure/look.h"

namespace kit::props {
namespace {

constexpr std::array kShirts{Rgb(0xf0453a), Rgb(0xffc933), kWhite,       Rgb(0x35c48a),
                             Rgb(0xff8fc0), Rgb(0x2f7fe8), Rgb(0xff8a2a)};
constexpr std::array kSkins{kFairSkin, kTanSkin, kDarkSkin};

}  // namespace

MeshBuilder Bleachers(int rows, int seats, Color steps) {
  constexpr float kSeatWidth = 1.2f;
  const float width = seats * kSeatWidth;
  MeshBuilder model;
  for (int row = 0; row < rows; ++row) {
    const Vec3 bench{0, 0.7f * (row + 1), -1.1f * row};
    model.Box({.at = {0, bench.y / 2, bench.z}, .size = {width, bench.y, 1.1f}, .color = steps});
    for (int seat = 0; seat < seats; ++seat) {
      const float stagger = row % 2 ? 0.7f : 0.3f;
      const Vec3 at = bench + kRight * ((seat + stagger) * kSeatWidth - width / 2);
      const Color shirt = kShirts[(seat * 3 + row * 5) % kShirts.size()];
      const Color skin = kSkins[(seat + row) % kSkins.size()];
      model.Dome({.at = at, .size = {0.6f, 0.62f, 0.5f}, .color = shirt, .segments = 6})
          .Sphere({.at = at + kUp * 0.76f, .radius = 0.21f, .color = skin, .segments = 6});
    }
  }
  return model;
}

}  // namespace kit::props
