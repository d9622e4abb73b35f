#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <optional>
#include <vector>

#include "platform/math/vector.h"

class Rigidbody;

/// Which way a simulated body that is deep inside another should leave it, when that other is one of the
/// parts of a figure.
///
/// Each contact on its own is undone along its shortest way out, so a load that is let go across a neck
/// would push the head out of its top and the chest out of its bottom, and settle between them while the
/// joint pulls the two through it. The figure leaves it on one side instead: the side that most of its
/// overlap lies on when they first meet, kept until they are apart.
class Straddle {
 public:
  /// Metres of overlap from which a contact is deep.
  static constexpr float kDeep = 0.02f;

  /// Notes the deep contacts of a manifold, in a solver run.
  void Note(const btPersistentManifold& manifold);
  /// Once all the run's manifolds are noted, forgets the bodies that are apart and picks a way out for
  /// those that have just met.
  void Decide();
  /// Turns each deep contact of the manifold that leads out on the other side to the common way out.
  void Align(btPersistentManifold& manifold) const;

 private:
  using Figures = std::pair<const Rigidbody*, const Rigidbody*>;

  /// The overlap between two figures, with directions as seen from the first of them.
  struct Overlap {
    Figures figures;
    Vec3 push = kZero;    ///< The sum of this run's deep normals, each weighted by its depth.
    Vec3 wayOut = kZero;  ///< Picked when they met.
  };

  static std::optional<Figures> FiguresOf(const btPersistentManifold& manifold);
  /// The overlap of the two in `overlaps`, and 1, or -1 when they are the other way round in it.
  template <class Overlaps>
  static auto Find(Overlaps& overlaps, const Figures& figures) -> std::pair<decltype(&overlaps[0]), float>;

  std::vector<Overlap> _overlaps;
};
