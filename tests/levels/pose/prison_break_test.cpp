/*
 * Follows the height of the prison gate through the slide, the wait and both endings. The gate
 * starts after his slide, stands still while the handles are up, and shuts completely after a
 * pass. After a fall it keeps pounding, with sparks at each blow and an upward impulse for the
 * body.
 */
#include "levels/pose/prison_break.h"

#include <vector>

#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;

class PrisonBreakTest : public LevelScriptTest<LevelPrisonBreak> {
 protected:
  static float GateHeight() { return Level().gateTransform->Position().y; }
};

TEST_F(PrisonBreakTest, HeSlidesBeforeTheGateMovesAndItWaitsWithHimAndShutsBehindHim) {
  Open("prison_break");
  const float open = GateHeight();
  Tap();
  ASSERT_TRUE(RunUntil([] { return Stuntman().GetBool("interact"); }));
  EXPECT_EQ(GateHeight(), open);

  Do("wait handles\nwait 1");
  const float waiting = GateHeight();
  EXPECT_LT(waiting, open);
  RunSeconds(5);
  EXPECT_EQ(GateHeight(), waiting);

  Do("drag left_leg 0.13 -0.1\ndrag right_leg 0.07 -0.09\nwait continue\nclick continue\nwait panel");
  EXPECT_EQ(GateHeight(), LevelPrisonBreak::kClosedHeight);
}

TEST_F(PrisonBreakTest, AfterAFallTheGateGoesOnPoundingAndEachBlowStrikesSparks) {
  PlayToContinue("prison_break.fail");
  Do("wait panel");
  // Starting from a raised gate makes the loop begin with a whole downward stroke.
  ASSERT_TRUE(RunUntil([] { return GateHeight() > 2.4f; }));
  for (int blow = 0; blow < 3; ++blow) {
    // Clearing removes the sparks of the blow before, so the ones counted later belong to this
    // blow. None may appear on the way down.
    Level().hitParticle->Clear();
    ASSERT_TRUE(RunUntil([] { return GateHeight() < 2.12f; }, 0.9f));
    EXPECT_EQ(Level().hitParticle->ParticleCount(), 0);
    ASSERT_TRUE(RunUntil([] { return GateHeight() > 2.4f; }, 0.4f));
    RunFrames(2);
    EXPECT_GT(Level().hitParticle->ParticleCount(), 0);
  }
}

TEST_F(PrisonBreakTest, EachBlowThrowsEveryPartOfTheFallenBodyUpByTheSameImpulse) {
  PlayToContinue("prison_break.fail");
  ASSERT_TRUE(RunUntil([] { return Level().HasFallen(); }));
  const Colliders& parts = Level().object().Get<Rig>()->colliders;
  std::vector<Vec3> before;
  // No frame runs between the two readings, so gravity adds nothing to the difference.
  for (const Ref<Collider>& part : parts) before.push_back(part->AttachedBody()->Velocity());
  Level().Force();
  for (std::size_t index = 0; index < parts.size(); ++index) {
    const Rigidbody& body = *parts[index]->AttachedBody();
    // The same impulse of 3 moves a heavier part less: a mass of 1.5 gains 2, a mass of 3 gains 1.
    EXPECT_TRUE(IsNear(body.Velocity() - before[index], kUp * (3 / body.mass)))
        << parts[index]->object().name;
  }
}

}  // namespace
