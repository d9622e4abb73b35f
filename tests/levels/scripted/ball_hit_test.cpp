/*
 * Checks the stuntman's speed after Continue, the slow motion around the goal and the push given
 * to a fallen body. Two tests start from the passing take; the third opens the scene and triggers
 * the fall and the pushes itself.
 */
#include "levels/scripted/ball_hit.h"

#include "platform/engine/timing.h"
#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;

class BallHitTest : public LevelScriptTest<Level14> {
 protected:
  float SpeedInNextFrame() {
    const float before = Level().DistanceTravelled();
    RunFrames();
    return (Level().DistanceTravelled() - before) / timing::Delta();
  }
};

TEST_F(BallHitTest, FromContinueOnHeIsTwoMetresASecondFaster) {
  PlayToContinue("ball_hit.pass");
  // Straight after Continue only the extra 2 shows; 1.1 s later the level's own speed has come
  // back beneath it.
  EXPECT_NEAR(SpeedInNextFrame(), 2, 0.1f);
  const double resumed = timing::Now() + 1.1;
  ASSERT_TRUE(RunUntil([&] { return timing::Now() > resumed; }));
  EXPECT_NEAR(SpeedInNextFrame(), Level().speed + 2, 0.01f);
}

TEST_F(BallHitTest, AHeaderScoresInSlowMotion) {
  PlayToContinue("ball_hit.pass");
  EXPECT_TRUE(RunUntil([] { return timing::Scale() == 0.5f; }));
  const Transform& ball = scenes::FindObject("Ball")->transform();
  EXPECT_TRUE(
      RunUntil([&] { return ball.Position().z > scenes::FindObject("Goal")->transform().Position().z; }));
  Do("wait panel");
  EXPECT_EQ(timing::Scale(), 1);
}

TEST_F(BallHitTest, EveryPushCountsAndGoesAlongTheObstaclesRight) {
  Open("ball_hit");
  Level().obstacle->transform().SetRotation(kNoRotation);
  Level().RagdollControl(true);
  Level().ApplyForce(3);
  Level().ApplyForce(3);
  // With the obstacle unrotated its right is +x, so each push adds {3, 1, 0} and two of them make
  // {6, 2, 0}.
  EXPECT_TRUE(IsNear(LeadBody(Level().colliders).Velocity(), {6, 2, 0}));
}

}  // namespace
