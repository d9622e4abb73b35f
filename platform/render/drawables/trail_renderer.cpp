/*
 * Records where the object has been and turns those points into a strip of triangles.
 * `OnLateFrame` adds and expires points, and `Draw` rebuilds the one shared ribbon mesh from
 * whatever is left.
 */
#include "platform/render/drawables/trail_renderer.h"

#include <algorithm>

#include "platform/engine/timing.h"
#include "platform/math/scalar.h"
#include "platform/render/draw_list.h"

void TrailRenderer::OnLateFrame() {
  const Vec3 position = transform().Position();
  // A resting object adds no points, so its trail shrinks to one point, which `Draw` skips.
  if (_points.empty() || _points.back().position != position) _points.push_back({position, timing::Now()});
  while (_points.size() > 1 && timing::Now() - _points.front().time > lifetime) _points.pop_front();
}

void TrailRenderer::OnDisable() {
  Drawable::OnDisable();
  _points.clear();
}

void TrailRenderer::Draw(DrawList& list) {
  if (_points.size() < 2) return;
  Mesh& ribbon = *_ribbon;
  // Clears the old geometry but keeps counting, so that the change shows.
  ribbon = Mesh{.revision = ribbon.revision + 1};

  const Vec3 sight = list.view.rotation * kForward;
  const auto last = static_cast<std::uint32_t>(_points.size() - 1);
  for (std::uint32_t index = 0; index <= last; ++index) {
    const auto& [position, time] = _points[index];
    // The clamped neighbours give the end points a one-sided heading.
    const Vec3 heading =
        _points[std::min(index + 1, last)].position - _points[std::max(index, 1u) - 1].position;
    // At lifetime 0.3, an age of 0.15 gives 0.5.
    const float freshness = InverseLerp(lifetime, 0, static_cast<float>(timing::Now() - time));
    const Vec3 toLeftEdge = Normalized(glm::cross(sight, heading)) * (width * freshness / 2);
    ribbon.positions.insert(ribbon.positions.end(), {position - toLeftEdge, position + toLeftEdge});
    ribbon.colors.insert(ribbon.colors.end(), 2, kWhite.WithAlpha(freshness));
  }
  for (std::uint32_t right = 0; right < 2 * last; right += 2) {
    ribbon.indices.insert(ribbon.indices.end(), {right, right + 1, right + 3, right, right + 3, right + 2});
  }
  // The points are already in world space, so no matrix is given.
  list.meshes.push_back({.mesh = _ribbon, .color = color, .unlit = true, .castsShadow = false});
}
