/*
 * Plays particle effects for set times and checks how many particles live, where they are and
 * whether the system still counts as playing. Particles are located through what the system draws,
 * so the position checks cover drawing as well.
 */
#include "platform/particles/particle_system.h"

#include "platform/engine/timing.h"
#include "platform/particles/stock_effects.h"
#include "platform/render/draw_list.h"
#include "tests/support/engine_test.h"

namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  Ref<ParticleSystem> Play(ParticleEffect effect) {
    const auto system = SceneObject::Create("Emitter")->Add<ParticleSystem>(std::move(effect));
    system->Play();
    return system;
  }

  std::vector<Vec3> Positions(ParticleSystem& system) {
    DrawList list;
    system.Draw(list);
    std::vector<Vec3> positions;
    // The fourth column of a draw's matrix is its translation.
    for (const MeshDraw& draw : list.meshes) positions.push_back(draw.matrix[3]);
    return positions;
  }
};

TEST_F(ParticleSystemTest, ABurstPlaysUntilItsLastParticleDies) {
  const auto system = Play({.burst = 12, .duration = 0.1f, .lifetime = {1}});
  EXPECT_TRUE(system->IsPlaying());
  RunSeconds(0.9f);
  EXPECT_EQ(system->ParticleCount(), 12);
  // The duration of 0.1 is long over, but living particles keep the system playing.
  EXPECT_TRUE(system->IsPlaying());
  RunSeconds(0.2f);
  EXPECT_EQ(system->ParticleCount(), 0);
  EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, ALoopKeepsItsRateUnlessEmissionIsOffOrItIsStopped) {
  const auto system = Play({.rate = 10, .looping = true, .lifetime = {60}});
  // The extra 0.05 seconds keep the count away from the moment when the next particle is due.
  RunSeconds(3.05f);
  EXPECT_EQ(system->ParticleCount(), 30);
  system->emissionEnabled = false;
  RunSeconds(1);
  EXPECT_TRUE(system->IsPlaying());
  system->emissionEnabled = true;
  system->Stop();
  RunSeconds(1);
  EXPECT_FALSE(system->IsPlaying());
  // After a stop the system no longer plays, although its particles live on for the rest of their
  // 60 seconds.
  EXPECT_EQ(system->ParticleCount(), 30);
}

TEST_F(ParticleSystemTest, ParticlesLeaveAlongTheEmitterFallAndStandStillWithGameTime) {
  const auto system = Play({.burst = 1, .spread = 0, .speed = {3}, .lifetime = {5}, .gravity = 2});
  system->transform().SetPosition({1, 0, 0});
  system->transform().SetRotation(Euler({90, 0, 0}));
  RunFrames();
  // The particle has left by now, so moving the emitter must not drag it along.
  system->transform().SetPosition({50, 0, 0});
  RunSeconds(1);
  timing::SetScale(0);
  RunSeconds(1);
  // The turn points the emitter's up axis forward: 3 a second for one second gives z = 3, and the
  // fall is half of 2 * 1^2. The second with time scaled to 0 adds nothing.
  EXPECT_TRUE(IsNear(Positions(*system).at(0), {1, -1, 3}, 0.05f));
}

TEST_F(ParticleSystemTest, ChildrenFollowTheirParentAndDeactivatingClears) {
  const auto parent = Play({});
  const auto child = parent->object().CreateChild("Child")->Add<ParticleSystem>(effects::Fire());
  // The child was added after the parent first played, so the parent is played again to start it.
  parent->Play();
  RunSeconds(0.5f);
  EXPECT_GT(child->ParticleCount(), 0);
  parent->Stop();
  parent->Clear();
  // These frames would show new particles if the child had been cleared but not stopped.
  RunFrames(5);
  EXPECT_EQ(child->ParticleCount(), 0);

  parent->Play();
  RunFrames(5);
  parent->object().SetActive(false);
  EXPECT_FALSE(child->IsPlaying());
  EXPECT_EQ(child->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameFlight) {
  const auto fly = [this] {
    // Starting afresh takes the random numbers from the device's seed again, without which the
    // second flight would go on from the first.
    Restart();
    const auto system = Play(effects::Confetti());
    RunSeconds(0.5f);
    return Positions(*system);
  };
  const std::vector<Vec3> first = fly();
  EXPECT_EQ(fly(), first);
  ++device.randomSeed;
  EXPECT_NE(fly(), first);
}

}  // namespace
