/*
 * Lays grids of flat tiles around the origin and asks a callback for their colours; Paving is such
 * a grid with slightly uneven shades.
 */
#include "content/kit/props/scenery/tiles.h"

namespace kit::props {

MeshBuilder Tiles(glm::ivec2 count, Vec2 size, const std::function<Color(int column, int row)>& colorAt) {
  MeshBuilder tiles;
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      // Three columns of 2 m get their middles at -2, 0 and 2.
      const Vec2 middle = (Vec2(column, row) + 0.5f - Vec2(count) / 2.f) * size;
      tiles.Plane({.at = {middle.x, 0, middle.y}, .size = size, .color = colorAt(column, row)});
    }
  }
  return tiles;
}

MeshBuilder Paving(Vec2 area, float slab, Color color) {
  // Slabs stretch or shrink to fill the area exactly: 10 m in slabs of 0.6 gives 17 of about 0.588
  // m.
  const glm::ivec2 count = glm::round(area / slab);
  const auto weathered = [color](int column, int row) {
    const int shade = (row * 3 + column * 2 + row / 3) % 5;
    return color.Shaded(1 - 0.025f * shade);
  };
  return MeshBuilder().Add(Tiles(count, area / Vec2(count), weathered), {.at = kUp * 0.01f});
}

}  // namespace kit::props
