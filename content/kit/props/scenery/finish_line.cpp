/*
 * Lays two rows of chequered tiles across a path and puts them in the scene as one backdrop mesh.
 */
#include "content/kit/props/scenery/finish_line.h"

#include <cmath>

#include "content/kit/palette.h"
#include "content/kit/props/scenery/tiles.h"
#include "content/kit/set/prop.h"
#include "platform/math/scalar.h"

namespace kit {

void FinishLine(Scene& scene, const FinishLineSettings& line) {
  constexpr float kSquare = 0.3f;
  // Higher than the 0.02 m of the road markings in street.cpp, so that the two don't flicker
  // through each other.
  constexpr float kAboveMarkings = 0.03f;
  const auto chequer = [](int column, int row) {
    return (row + column) % 2 == 0 ? kWhite : palette::kCharcoal;
  };
  // Whole squares only: a width of 3.1 m still gives 10, thus 3 m.
  const MeshBuilder squares =
      props::Tiles({ToInt(std::round(line.width / kSquare)), 2}, Vec2(kSquare), chequer);
  Backdrop(scene, "Finish",
           MeshBuilder().Add(squares, {.at = line.at + kUp * kAboveMarkings, .turn = {0, line.heading, 0}}));
}

}  // namespace kit
