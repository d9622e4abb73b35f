#include "levels/scripted/gunman_car.h"
#include "levels/scripted/pinata.h"
#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;

/// Those whom a scene leaves in the picture at the end of a fall keep a foot on whatever they stand on, so
/// that the end panel never catches one of them hanging in the air.
class ExtrasFootingTest : public LevelTest {
 protected:
  /// Plays on for a while, and tells how high the lower of the feet under `animator` ever was above its
  /// object, which stands on the ground.
  float HighestFooting(const Animator& animator) {
    float highest = 0;
    for (int frame = 0; frame < 90; ++frame) {
      RunFrames();
      const float ground = animator.transform().Position().y;
      const float lowerFoot = std::min(animator.Bone(HumanBone::LeftFoot)->Position().y,
                                       animator.Bone(HumanBone::RightFoot)->Position().y);
      highest = std::max(highest, lowerFoot - ground);
    }
    return highest;
  }

  /// Metres. An ankle on tiptoe is about 0.2 m up, and one in a leap rises to 0.5 m.
  static constexpr float kStanding = 0.25f;
};

TEST_F(ExtrasFootingTest, ThePinataGrannyGloatsOnHerFeetWhenHeFallsOnceSheHasWokenUp) {
  PlayToContinue("pinata.pass");
  LevelSeven& level = *scenes::Find<LevelSeven>();
  RunSeconds(1.2f);
  ASSERT_EQ(level.grannyAnimator->speed, 1);
  level.RagdollControl(true);
  EXPECT_LT(HighestFooting(*level.grannyAnimator), kStanding);
}

TEST_F(ExtrasFootingTest, ThePinataGrannyStaysOnHerFeetWhenHeFallsWhileSheIsFrozen) {
  PlayToContinue("pinata.fail");
  LevelSeven& level = *scenes::Find<LevelSeven>();
  ASSERT_TRUE(RunUntil([&] { return level.HasFallen(); }, 0.9f));
  EXPECT_LT(HighestFooting(*level.grannyAnimator), kStanding);
}

TEST_F(ExtrasFootingTest, TheGunmanGloatsOnTheBonnet) {
  PlayToContinue("gunman_car.fail");
  LevelNine& level = *scenes::Find<LevelNine>();
  ASSERT_TRUE(RunUntil([&] { return level.HasFallen(); }, 3));
  EXPECT_LT(HighestFooting(*level.killerTransform->object().Get<Animator>()), kStanding);
}

}  // namespace
