/*
 * Compares the granny's walk before the standstill, just after Continue and once she is back at
 * full pace, then checks that the slow-down and the fall cannot be set off twice. Her way is
 * measured over run time, and her animator's speed shows when she is held.
 */
#include "levels/scripted/wall_run.h"

#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;

class WallRunTest : public LevelScriptTest<LevelFourTest> {
 protected:
  // She walks towards lower z, so the difference is taken as before minus after and comes out
  // positive.
  float GrannysWayIn(float seconds) {
    const float before = Level().grannyTransform->Position().z;
    RunSeconds(seconds);
    return before - Level().grannyTransform->Position().z;
  }
};

TEST_F(WallRunTest, TheGrannyStandsStillWithHimAndWalksOnAQuarterSecondAfterContinue) {
  Open("wall_run");
  Tap();
  EXPECT_TRUE(Level().grannyAnimator->GetBool("Slam"));
  const float wayAtFullPace = GrannysWayIn(1);
  EXPECT_GT(wayAtFullPace, 1);

  PlayToContinue("wall_run.pass");
  EXPECT_LT(Level().transform().Up().x, -0.9f) << "he has turned with the path";
  // The checks at 0.15 s and 0.35 s after Continue bracket the quarter second.
  EXPECT_EQ(GrannysWayIn(0.15f), 0);
  EXPECT_EQ(Level().grannyAnimator->speed, 0);
  RunSeconds(0.2f);
  EXPECT_EQ(Level().grannyAnimator->speed, 1);
  RunSeconds(2);
  EXPECT_NEAR(GrannysWayIn(1), wayAtFullPace, 0.05f);
}

TEST_F(WallRunTest, TheSlowDownAndTheFallHappenOnceAndTheGrannyGloats) {
  Open("wall_run");
  Do("tap\nwait handles\nwait 1");
  const float standstill = Level().DistanceTravelled();
  Level().SecondSequence();
  RunSeconds(1);
  EXPECT_EQ(Level().DistanceTravelled(), standstill);

  Level().RagdollControl(true);
  // The second fall is not limp, and must not make the body kinematic again.
  Level().RagdollControl(false);
  EXPECT_FALSE(LeadBody(Level().colliders).IsKinematic());
  EXPECT_TRUE(Level().grannyAnimator->GetBool("Celebrate"));
  EXPECT_EQ(Level().vCam1->lookAt, Ref(&Level().successTarget->transform()));
}

}  // namespace
