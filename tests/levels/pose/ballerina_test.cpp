/*
 * Plays the ballerina level and checks when two kickers give way to two dancers. Indices 0 and 1
 * of the animator list are the kickers, 2 and 3 the dancers. After the continue, a pass leads to
 * the swap and the last camera, while a fall has to prevent the swap for good.
 */
#include "levels/pose/ballerina.h"

#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;

class BallerinaTest : public LevelScriptTest<LevelBallerina> {
 protected:
  static Animator& Ballerina(int index) { return *Level().ballerinaAnimator.at(index); }
  static bool IsOnStage(int index) { return Ballerina(index).object().IsActive(); }
};

TEST_F(BallerinaTest, TheKickersHandTheStageOverToTheDancers) {
  Open("ballerina");
  EXPECT_FALSE(IsOnStage(2) || IsOnStage(3));

  PlayToContinue("ballerina.pass");
  EXPECT_EQ(Ballerina(0).CurrentState(), "kick_right");
  EXPECT_EQ(Ballerina(1).CurrentState(), "kick_left");
  EXPECT_TRUE(IsOnStage(2) && IsOnStage(3));

  // The two waits bracket the handover, which comes between 3.9 and 4.1 s after the continue.
  RunSeconds(3.9f);
  EXPECT_TRUE(IsOnStage(0) && IsOnStage(1));
  EXPECT_NEAR(Level().ballerinaTransform.at(1)->Position().x, -3, 0.05f);
  RunSeconds(0.2f);
  EXPECT_FALSE(IsOnStage(0) || IsOnStage(1));
  EXPECT_EQ(Ballerina(2).CurrentState(), "dance");
  EXPECT_EQ(Ballerina(3).CurrentState(), "dance");
  EXPECT_EQ(LiveCamera(), Level().vCam4);
}

TEST_F(BallerinaTest, AFallKeepsTheKickersOnStageAndTakesThemOutOfStep) {
  PlayToContinue("ballerina.fail");
  ASSERT_TRUE(RunUntil([] { return Level().HasFallen(); }));
  RunSeconds(0.2f);
  EXPECT_EQ(Ballerina(0).speed, 1);
  // The second kicker is slowed for between 0.2 and 0.3 s and then runs at full speed again, which
  // leaves her behind the first.
  EXPECT_EQ(Ballerina(1).speed, 0.7f);
  RunSeconds(0.1f);
  EXPECT_EQ(Ballerina(1).speed, 1);

  Level().Celebrate();
  // Five seconds outlast the four that a handover takes, so a late swap would show up here.
  RunSeconds(5);
  EXPECT_TRUE(IsOnStage(0) && IsOnStage(1));
  EXPECT_NE(Ballerina(2).CurrentState(), "dance");
}

}  // namespace
