#pragma once

#include <memory>
#include <vector>

#include "platform/math/curve.h"
#include "platform/math/gradient.h"
#include "platform/render/geometry/mesh.h"

/// The limits between which each particle draws a value of its own.
struct Between {
  float min = 0;
  float max = min;
};

/// How a particle's mesh is turned.
enum class ParticleFacing {
  Tumbling,  ///< Any way, spinning about an axis of its own.
  Camera,    ///< Its x-y plane is that of the screen, in which it spins.
  Travel,    ///< Its z axis points the way that it moves.
};

/// What a `ParticleSystem` gives off. Times are seconds of game time.
struct ParticleEffect {
  int burst = 0;       ///< Particles at the start of each round.
  float rate = 0;      ///< Particles a second throughout it.
  float duration = 1;  ///< The length of a round.
  bool looping = false;
  int maxParticles = 300;

  float radius = 0;         ///< They start within this many metres of the emitter.
  Vec3 direction{0, 1, 0};  ///< In the emitter's own space.
  float spread = 30;        ///< The most degrees that they stray from `direction`; 180 is every way.
  Between speed{2};
  Between lifetime{1};
  float gravity = 0;  ///< Metres a second squared, downward; a negative one lifts.
  float drag = 0;     ///< How quickly the air slows them: at 1 they lose two thirds of their speed a second.

  std::shared_ptr<const Mesh> mesh;  ///< About a metre across; a ball when empty.
  Between size{0.2f};                ///< The mesh's scale.
  Curve sizeOverLife{{0, 1}};
  std::vector<Color> colors;  ///< Each particle takes one of these; white when there are none.
  Gradient colorOverLife;     ///< Multiplies that colour.
  ParticleFacing facing = ParticleFacing::Tumbling;
  Between spin{0};  ///< Degrees a second.
  bool unlit = false;
};
