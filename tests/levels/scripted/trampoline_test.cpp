/*
 * Plays a recorded pass and times the cheerleaders' jumps from the moment the stuntman's "Roll"
 * flag goes up, then forces a fall on a freshly opened level and checks the pushes. The first test
 * goes through the whole take, while the second calls the script directly. Both read positions,
 * animators and bodies from the live level.
 */
#include "levels/scripted/trampoline.h"

#include "platform/engine/timing.h"
#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;

using TrampolineTest = LevelScriptTest<Level15>;

TEST_F(TrampolineTest, AfterHisLandingTheCheerleadersJumpDownOneByOneEachAlongHerOwnPath) {
  struct Jump {
    std::size_t entry;
    Ref<Path> Level15::*path;
    double jumps;
    double moves;
  };
  // Rows must stay in order of time, because the loop only runs the clock forward and would notice
  // an earlier jump too late.
  const std::vector<Jump> cascade{{3, &Level15::cher4Path, 0, 0.1},
                                  {2, &Level15::cher2Path, 0.6, 0.6},
                                  {1, &Level15::cher3Path, 1.1, 1.2},
                                  {0, &Level15::cher1Path, 1.7, 1.7}};
  // Times are read at frame boundaries, so a 5 ms step keeps the rounding well inside the 0.04 s
  // tolerance.
  frameSeconds = 0.005f;
  PlayToContinue("trampoline.pass");
  Level15& level = Level();
  ASSERT_TRUE(RunUntil([&] { return Stuntman().GetBool("Roll"); }));
  const double landedAt = timing::Now();

  for (const Jump& jump : cascade) {
    SCOPED_TRACE(jump.entry);
    const Transform& chick = *level.chicks.at(jump.entry);
    const Vec3 perch = chick.Position();
    // A jumper's animator sits four places after her entry in `chicks`: entry 3 has animator 7.
    ASSERT_TRUE(RunUntil([&] { return level.chicksAnimator.at(4 + jump.entry)->CurrentState() == "Jump"; }));
    EXPECT_NEAR(timing::Now() - landedAt, jump.jumps, 0.04);
    ASSERT_TRUE(RunUntil([&] { return chick.Position() != perch; }));
    EXPECT_NEAR(timing::Now() - landedAt, jump.moves, 0.04);
  }
  RunSeconds(2);
  for (const Jump& jump : cascade) {
    const Path& path = *(level.*jump.path);
    EXPECT_TRUE(IsNear(level.chicks.at(jump.entry)->Position(), path.PointAt(path.Length())));
  }
}

TEST_F(TrampolineTest, AFallBlowsEveryCheerleaderUpAndOutwardsAndPushesHimOnlyOnce) {
  Open("trampoline");
  Level15& level = Level();
  const std::vector<ColliderList> cheerleaders = level.colliderList;
  // The copy above is taken first, so the checks below never meet this empty entry, which the fall
  // has to get past.
  level.colliderList.insert(level.colliderList.begin(), ColliderList{});
  level.RagdollControl(true);
  level.ApplyForce(3);
  level.ApplyForce(3);
  EXPECT_TRUE(IsNear(LeadBody(level.colliders).Velocity(), {0, 1, 3}));

  RunSeconds(0.05f);
  for (const ColliderList& cheerleader : cheerleaders) {
    const Rigidbody& hips = LeadBody(cheerleader.clColliders);
    EXPECT_GT(hips.Velocity().y, 0.5f);
    // A positive product means that both have the same sign: hips at x = -2 must fly towards
    // negative x.
    EXPECT_GT(hips.Velocity().x * hips.transform().Position().x, 0);
  }
  for (const Ref<Animator>& dancer : level.chicksAnimator) EXPECT_FALSE(dancer->IsEnabled());
}

}  // namespace
