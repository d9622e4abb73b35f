#include "content/kit/props/scenery/scatter.h"

#include "platform/math/scalar.h"

namespace kit::props {

MeshBuilder Scatter(const MeshBuilder& model, const Patch& patch) {
  // Multiples of these irrational steps fill a square without clumps or gaps.
  constexpr Vec2 kStep{0.7548777f, 0.5698403f};
  constexpr float kGoldenRatio = 1.618034f;
  MeshBuilder strewn;
  // Starting at the count keeps two patches of one size from putting their things on the same spots.
  for (int index = patch.count; index < 2 * patch.count; ++index) {
    const Vec2 spot = (glm::fract(kStep * static_cast<float>(index)) - 0.5f) * patch.size;
    const float variety = Repeat(index * kGoldenRatio, 1);
    strewn.Add(model, {.at = patch.at + Vec3(spot.x, 0, spot.y),
                       .scale = Vec3(Lerp(0.7f, 1.3f, variety)),
                       .turn = {0, 360 * variety, 0}});
  }
  return strewn;
}

Vec3 SunflowerSpot(int index, float spacing) {
  constexpr float kGoldenAngle = 137.5f;
  return AngleAxis(kGoldenAngle * index, kUp) * kForward * (spacing * std::sqrt(static_cast<float>(index)));
}

}  // namespace kit::props
