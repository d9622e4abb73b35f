/*
 * Interpolates positions and normals into a copy of the first mesh and hands that to the renderer.
 */
#include "toolkit/behaviours/instant_mesh_morf.h"

#include <algorithm>

#include "platform/engine/console.h"
#include "platform/math/scalar.h"
#include "platform/render/drawables/mesh_renderer.h"

namespace {

void Blend(std::vector<Vec3>& values, const std::vector<Vec3>& towards, float share) {
  // Only the position counts are compared beforehand, so with fewer normals in one mesh the loop
  // stops at the shorter list and the rest stay unblended.
  for (std::size_t index = 0; index < std::min(values.size(), towards.size()); ++index) {
    values[index] = Lerp(values[index], towards[index], share);
  }
}

}  // namespace

void InstantMeshMorf::MorfNow() {
  if (!mesh0 || !mesh1 || mesh0->positions.size() != mesh1->positions.size()) {
    console::Error("mesh vertex count dont match");
    return;
  }
  const auto blend = std::make_shared<Mesh>(*mesh0);
  Blend(blend->positions, mesh1->positions, Clamp01(progress));
  Blend(blend->normals, mesh1->normals, Clamp01(progress));
  object().Get<MeshRenderer>()->mesh = blend;
}
