/*
 * Adds up the deep contact normals of a solver run for each pair of figures, then turns the
 * contacts that disagree so that the pair parts in one direction. Note must have seen all the
 * run's manifolds before Decide, and Decide must come before Align, which reads the directions it
 * picked. A pair is stored in the order in which it was first noted; the sign from Find converts
 * directions for a manifold that lists the two the other way round.
 */
#include "platform/physics/bullet/straddle.h"

#include <algorithm>

#include "platform/physics/bullet/conversions.h"
#include "platform/physics/bullet/solid.h"

namespace {

bool IsDeep(const btManifoldPoint& point) {
  // Bullet gives overlap as a negative distance: with a kDeep of 0.02, a distance of -0.03 is deep
  // and -0.01 is not.
  return point.m_distance1 < -Straddle::kDeep;
}

}  // namespace

// A template so that Note gets an entry it can change, and the const Align a const one. The
// pointer leads into the vector, so it holds only until an entry is added or erased.
template <class Overlaps>
auto Straddle::Find(Overlaps& overlaps, const Figures& figures) -> std::pair<decltype(&overlaps[0]), float> {
  for (auto& overlap : overlaps) {
    if (overlap.figures == figures) return {&overlap, 1.f};
    if (overlap.figures == Figures{figures.second, figures.first}) return {&overlap, -1.f};
  }
  return {nullptr, 0.f};
}

void Straddle::Note(const btPersistentManifold& manifold) {
  const std::optional<Figures> figures = FiguresOf(manifold);
  if (!figures) return;
  Vec3 push = kZero;
  for (int index = 0; index < manifold.getNumContacts(); ++index) {
    const btManifoldPoint& point = manifold.getContactPoint(index);
    if (IsDeep(point)) push += FromBullet(point.m_normalWorldOnB) * -point.m_distance1;
  }
  // Shallow contacts alone make no entry, and do not keep an existing one alive in Decide.
  if (push == kZero) return;

  const auto [found, side] = Find(_overlaps, *figures);
  if (!found) return _overlaps.push_back({.figures = *figures, .push = push});
  // If the entry is stored as (A, B) and this manifold is (B, A), a push of (0, 1, 0) is added as
  // (0, -1, 0).
  found->push += push * side;
}

void Straddle::Decide() {
  // This must run before the loop below zeroes the sums: a sum that is still zero here means that
  // this run noted no push for the pair.
  std::erase_if(_overlaps, [](const Overlap& overlap) { return overlap.push == kZero; });
  for (Overlap& overlap : _overlaps) {
    // A way out from an earlier run stays, even if the overlap has since shifted to the other
    // side.
    if (overlap.wayOut == kZero) overlap.wayOut = Normalized(overlap.push);
    overlap.push = kZero;
  }
}

void Straddle::Align(btPersistentManifold& manifold) const {
  if (_overlaps.empty()) return;
  const std::optional<Figures> figures = FiguresOf(manifold);
  const auto [found, side] = figures ? Find(_overlaps, *figures) : std::pair<const Overlap*, float>{};
  if (!found) return;

  const Vec3 wayOut = found->wayOut * side;
  for (int index = 0; index < manifold.getNumContacts(); ++index) {
    btManifoldPoint& point = manifold.getContactPoint(index);
    const bool leadsAcross = glm::dot(FromBullet(point.m_normalWorldOnB), wayOut) < 0;
    // Shallow contacts and those at right angles to the way out keep their own normals. The depth
    // is left as it was in either case.
    if (IsDeep(point) && leadsAcross) point.m_normalWorldOnB = ToBullet(wayOut);
  }
}

// A driven solid goes where it is told, whatever lies between the parts that it meets.
std::optional<Straddle::Figures> Straddle::FiguresOf(const btPersistentManifold& manifold) {
  const btCollisionObject& first = *manifold.getBody0();
  const btCollisionObject& second = *manifold.getBody1();
  if (first.isStaticOrKinematicObject() || second.isStaticOrKinematicObject()) return std::nullopt;
  const btManifoldPoint& point = manifold.getContactPoint(0);
  const Figures figures{Solid::Of(first).ColliderAt(point.m_index0).figure,
                        Solid::Of(second).ColliderAt(point.m_index1).figure};
  // The parts of one figure are held together by its joints.
  if (figures.first == figures.second) return std::nullopt;
  return figures;
}
