#pragma once

#include <utility>
#include <vector>

#include "platform/particles/particle_effect.h"
#include "platform/render/drawables/drawable.h"

/// Gives off small meshes, which fly on through the world on their own. `Play`, `Stop` and `Clear` also reach
/// the systems on the objects below this one. Switching it off stops and clears it.
class ParticleSystem final : public Drawable {
 public:
  explicit ParticleSystem(ParticleEffect effect = {}) : effect(std::move(effect)) {}

  ParticleEffect effect;
  bool playOnEnable = false;
  bool emissionEnabled = true;  ///< While false it goes on playing, but no new particles appear.

  /// Starts a round; its first particles appear at the end of this frame. A running loop just goes on.
  void Play();

  /// Gives off no more. The particles in the air live out their time.
  void Stop();

  /// Removes the particles in the air.
  void Clear();

  /// True from `Play` until `Stop`, or until the last particle of an effect that does not loop has died.
  bool IsPlaying() const { return _isPlaying; }

  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  /// For the frame loop: moves every live system on by this frame's game time.
  static void AdvanceAll();

  void OnEnable() override;
  void OnDisable() override;
  void Draw(DrawList& list) override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Vec3 spinAxis;
    float spin;
    float size;
    Color color;
    float lifetime;
    float age = 0;
  };

  void BeginRound();
  void Move(float seconds);
  void RunEmitter(float seconds);
  void Emit(int count);
  Particle MakeParticle() const;
  Quat RotationOf(const Particle& particle, Quat cameraRotation) const;

  std::vector<Particle> _particles;
  bool _isPlaying = false;
  bool _isBurstDue = false;
  float _roundTime = 0;
  float _owedParticles = 0;  ///< The fraction of a particle that the rate has earned so far.
};
