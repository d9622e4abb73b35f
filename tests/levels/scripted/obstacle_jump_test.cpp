/*
 * Checks when the camera changes at the wall and how the time scale dips to half and returns. The
 * dip is started directly in a freshly opened scene and timed on the game clock. Its effect must
 * end with a fall or a change of scene.
 */
#include "levels/scripted/obstacle_jump.h"

#include "platform/engine/timing.h"
#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;

/// The hole in the wall, and through it the time-scale dip that the mid-air stunts share.
using ObstacleJumpTest = LevelScriptTest<LevelEight>;

TEST_F(ObstacleJumpTest, ContinueKeepsThePoseCameraUntilHeIsAtTheWall) {
  PlayToContinue("obstacle_jump.pass");
  RunSeconds(1);
  EXPECT_EQ(LiveCamera(), Level().vCam2);
  ASSERT_TRUE(RunUntil([] { return LiveCamera() == Level().vCam3; }));
  EXPECT_NEAR(Level().transform().Position().z, Level().obstacle->transform().Position().z, 0.2f);
}

TEST_F(ObstacleJumpTest, OnlyTheDipsStarterHalvesTheTimeScaleAndThatForASecondAndAHalfOfGameTime) {
  Open("obstacle_jump");
  // On its own this call leaves the scale at 1; the Async one below starts the dip.
  Level().SlowDownSpaceTime();
  RunSeconds(1);
  EXPECT_EQ(timing::Scale(), 1);

  const double start = timing::Now();
  const auto secondsUntil = [&](const std::function<bool()>& condition) {
    EXPECT_TRUE(RunUntil(condition));
    return timing::Now() - start;
  };
  Level().SlowDownSpaceTimeAsync();
  // The three times share one start: half speed is reached at 0.5 s, held until 1.5 s and gone at
  // 2 s. The waits must stay in this order, because the second condition already holds before the
  // dip begins.
  EXPECT_NEAR(secondsUntil([] { return timing::Scale() == 0.5f; }), 0.5, 0.05);
  EXPECT_NEAR(secondsUntil([] { return timing::Scale() > 0.5f; }), 1.5, 0.05);
  EXPECT_NEAR(secondsUntil([] { return timing::Scale() == 1; }), 2, 0.07);
}

TEST_F(ObstacleJumpTest, TheDipOutlastsNeitherAFallNorItsScene) {
  Open("obstacle_jump");
  Level().SlowDownSpaceTimeAsync();
  // At 0.3 s the scale has not yet reached half, so the fall interrupts the way down.
  RunSeconds(0.3f);
  Level().RagdollControl(true);
  RunSeconds(3);
  EXPECT_EQ(timing::Scale(), 1);

  Level().SlowDownSpaceTimeAsync();
  RunSeconds(1);
  ASSERT_EQ(timing::Scale(), 0.5f);
  scenes::Load("jump");
  // Looks just after the load and again once the old dip would have run its course.
  for (const float seconds : {0.1f, 3.f}) {
    RunSeconds(seconds);
    EXPECT_EQ(timing::Scale(), 1);
  }
}

}  // namespace
