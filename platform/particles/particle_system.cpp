/*
 * Simulates and draws small meshes thrown off by an emitter. Once a frame AdvanceAll moves each
 * live system's particles and then lets playing systems emit; Draw turns what is in the air into
 * draw list entries. Play only marks a round as begun, so the emission itself happens in the next
 * RunEmitter. Particles are kept in world space and take nothing from the emitter after their
 * birth except the shared effect settings.
 */
#include "platform/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/random.h"
#include "platform/engine/timing.h"
#include "platform/math/scalar.h"
#include "platform/render/draw_list.h"
#include "platform/render/geometry/mesh_builder.h"
#include "platform/scene/roster.h"

namespace {

struct DefaultMesh {
  std::shared_ptr<const Mesh> ball = MeshBuilder().Sphere({.segments = 12}).Build();
};

float Pick(Between limits) {
  return rng::Range(limits.min, limits.max);
}

/// Every direction within `spread` degrees of `axis` is as likely as any other.
Vec3 DirectionNear(Vec3 axis, float spread) {
  // Equal steps along the axis cut equal areas from a sphere, so an even draw of the cosine
  // spreads directions evenly; an even draw of the angle would crowd them at the axis. A spread of
  // 180 draws from -1 to 1, the whole sphere.
  const float along = rng::Range(std::cos(glm::radians(spread)), 1);
  // Rounding can push the difference slightly below zero, where the root would be NaN.
  const float across = std::sqrt(std::max(1 - along * along, 0.f));
  const float angle = rng::Range(0, 2 * kPi);
  return LookRotation(axis) * Vec3(across * std::cos(angle), across * std::sin(angle), along);
}

}  // namespace

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& system : object().GetAllInChildren<ParticleSystem>()) {
    // An effect that does not loop starts over even while playing, and its particles in the air
    // stay.
    if (!system->_isPlaying || !system->effect.looping) system->BeginRound();
  }
}

void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& system : object().GetAllInChildren<ParticleSystem>())
    system->_isPlaying = false;
}

void ParticleSystem::Clear() {
  for (const Ref<ParticleSystem>& system : object().GetAllInChildren<ParticleSystem>())
    system->_particles.clear();
}

void ParticleSystem::AdvanceAll() {
  Roster<ParticleSystem>::ForEach([seconds = timing::Delta()](ParticleSystem& system) {
    // Moving comes first, so that new particles are drawn once where they were born. It also runs
    // for stopped systems, whose particles live on.
    system.Move(seconds);
    if (system._isPlaying) system.RunEmitter(seconds);
  });
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  Roster<ParticleSystem>::Join(*this);
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  Roster<ParticleSystem>::Leave(*this);
  _isPlaying = false;
  _particles.clear();
}

void ParticleSystem::Draw(DrawList& list) {
  for (const Particle& particle : _particles) {
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    // The curve is held at zero or above, as a negative scale would turn the mesh inside out.
    Mat4 matrix(glm::mat3_cast(RotationOf(particle, list.view.rotation)) *
                (particle.size * std::max(effect.sizeOverLife.Evaluate(life), 0.f)));
    // The last column of the matrix holds the translation.
    matrix[3] = Vec4(particle.position, 1);
    list.meshes.push_back({.mesh = effect.mesh ? effect.mesh : EngineState<DefaultMesh>().ball,
                           .matrix = matrix,
                           .color = particle.color * effect.colorOverLife.Evaluate(life),
                           .unlit = effect.unlit,
                           .castsShadow = false});
  }
}

void ParticleSystem::BeginRound() {
  _isPlaying = true;
  _isBurstDue = true;
  _roundTime = 0;
}

void ParticleSystem::Move(float seconds) {
  if (_particles.empty()) return;
  // An exponential makes drag independent of the frame rate: at drag 1, a second keeps about 37%
  // of the speed, in one step or in sixty.
  const float speedKept = std::exp(-effect.drag * seconds);
  for (Particle& particle : _particles) {
    particle.velocity = particle.velocity * speedKept + kDown * effect.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
  // A round that does not loop pays only for the time it has left: at 0.95 of 1 second, a frame of
  // 0.1 earns 0.05 seconds' worth.
  const float emitting =
      effect.looping ? seconds : std::min(seconds, std::max(effect.duration - _roundTime, 0.f));
  _owedParticles += effect.rate * emitting;
  // Whole particles are given off and the fraction is carried over. A rate of 90 at 60 frames a
  // second earns 1.5 a frame, which comes out as 1, then 2, and so on.
  const int earned = ToInt(_owedParticles);
  _owedParticles -= earned;
  // The exchange clears the mark as it reads it, so a burst happens once a round. A huge burst
  // cannot overflow the sum.
  Emit(SaturatingAdd(earned, std::exchange(_isBurstDue, false) ? effect.burst : 0));

  _roundTime += seconds;
  if (_roundTime < effect.duration) return;
  if (effect.looping) {
    // The time past the end counts towards the next round, which keeps loops from drifting.
    _roundTime = Repeat(_roundTime, effect.duration);
    _isBurstDue = true;
  } else if (_particles.empty()) {
    // The round is over, but the system counts as playing until its last particle is gone.
    _isPlaying = false;
  }
}

void ParticleSystem::Emit(int count) {
  // What was earned in the meantime is lost, not saved up for when emission returns.
  if (!emissionEnabled) return;
  for (int i = 0; i < count && ParticleCount() < effect.maxParticles; ++i)
    _particles.push_back(MakeParticle());
}

ParticleSystem::Particle ParticleSystem::MakeParticle() const {
  const Vec3 way = DirectionNear(transform().Rotation() * effect.direction, effect.spread);
  const std::vector<Color>& colors = effect.colors;
  return {.position = transform().Position() + rng::InsideUnitSphere() * effect.radius,
          .velocity = way * Pick(effect.speed),
          .spinAxis = DirectionNear(kUp, 180),
          .spin = Pick(effect.spin),
          .size = Pick(effect.size),
          .color = colors.empty() ? kWhite : colors[rng::Integer(0, static_cast<int>(colors.size()))],
          .lifetime = Pick(effect.lifetime)};
}

Quat ParticleSystem::RotationOf(const Particle& particle, Quat cameraRotation) const {
  const float turned = particle.spin * particle.age;
  // The spin is applied first, about the z axis, and the camera's rotation then carries it into
  // the world, so the mesh turns within the screen.
  if (effect.facing == ParticleFacing::Camera) return cameraRotation * AngleAxis(turned, kForward);
  // Spin has no effect here, and a particle at rest is left unrotated.
  if (effect.facing == ParticleFacing::Travel) return LookRotation(particle.velocity);
  // The mesh spins about its own x axis, and the particle's random direction then tilts that spin
  // by a fixed amount.
  return LookRotation(particle.spinAxis) * AngleAxis(turned, kRight);
}
