/*
 * Follows the girl's animation and the live camera through the baseball level, from the slide to
 * either ending. Her reaction mirrors his fate: she is sad when the dodge succeeds and happy when
 * it fails.
 */
#include "levels/pose/baseball.h"

#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;

class BaseballTest : public LevelScriptTest<LevelBaseballDodge> {
 protected:
  static Animator& Girl() { return *Level().girlAnimator; }
};

TEST_F(BaseballTest, HeSlidesAndSheCatchesBeforeTheStuntPoint) {
  Open("baseball");
  // His slide starts between 0.6 and 0.9 s after the tap and her catch between 0.9 and 1.05 s, so
  // the order of the two is fixed as well.
  Do("tap\nwait 0.6");
  EXPECT_EQ(Stuntman().CurrentState(), "run");
  RunSeconds(0.3f);
  EXPECT_EQ(Stuntman().CurrentState(), "interact");
  EXPECT_EQ(Girl().CurrentState(), "idle");
  RunSeconds(0.15f);
  EXPECT_EQ(Girl().CurrentState(), "catch");
  EXPECT_EQ(LiveCamera(), Level().vCam1);
}

TEST_F(BaseballTest, SheMissesHerTouchAndIsSadWhenHeGetsAway) {
  PlayToContinue("baseball.pass");
  Level().OnContinue();
  RunFrames();
  EXPECT_EQ(Girl().CurrentState(), "touch");
  EXPECT_EQ(LiveCamera(), Level().vCam3);
  Do("wait panel");
  EXPECT_EQ(Girl().CurrentState(), "sad");
  EXPECT_EQ(LiveCamera(), Level().vCam4);
}

TEST_F(BaseballTest, SheIsHappyWhenHerTouchKnocksHimAside) {
  PlayToContinue("baseball.fail");
  Do("wait panel");
  // A late call to run again must not disturb her final state or the camera.
  Level().ActiveRun();
  RunFrames();
  EXPECT_EQ(Girl().CurrentState(), "happy");
  EXPECT_EQ(LiveCamera(), Level().vCam3);
  EXPECT_GT(LeadBody(Level().object().Get<Rig>()->colliders).transform().Position().x, 0.3f);
}

}  // namespace
