/*
 * Checks how Blend shapes the frozen stride and that the arms open after Continue. The pose is
 * measured as the offset from hips to right hand, which travel along the path alone does not
 * change.
 */
#include "levels/scripted/high_jump.h"

#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;

class HighJumpTest : public LevelScriptTest<LevelTwoTest> {
 protected:
  HighJumpTest() { Open("high_jump"); }

  static Vec3 HandFromHips() {
    return Stuntman().Bone(HumanBone::RightHand)->Position() - Stuntman().Bone(HumanBone::Hips)->Position();
  }
};

TEST_F(HighJumpTest, BlendBringsHimIntoTheFrozenStrideAndBlend2SpreadsHisArmsAfterContinue) {
  Do("tap\nwait handles\nwait 1");
  const Vec3 frozen = HandFromHips();
  EXPECT_EQ(Stuntman().GetFloat("Blend"), 1);
  // Taking Blend away must bring the hand at least 0.3 further forward; it goes back to 1 before
  // the drags.
  Stuntman().SetFloat("Blend", 0);
  RunSeconds(0.1f);
  EXPECT_GT(HandFromHips().z, frozen.z + 0.3f);

  Stuntman().SetFloat("Blend", 1);
  Do("drag left_leg 0 0\ndrag right_leg 0 0\nwait continue\nclick continue\nwait 0.7");
  EXPECT_GT(HandFromHips().x, frozen.x + 0.05f);
}

}  // namespace
