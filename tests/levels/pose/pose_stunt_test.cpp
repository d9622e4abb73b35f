/*
 * Checks how limbs pass to the player as handles and return to the animation. A limb counts as
 * posable when its hit box is at full scale, and its constraint must carry the same weight as that
 * scale. Activation may go limb by limb or for all five at once, and after the continue the
 * weights fade together.
 */
#include "levels/pose/skeleton/pose_stunt.h"

#include <utility>

#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;

/// The pattern of the pose levels, on a scene that poses the legs and the head.
class PoseStuntTest : public LevelScriptTest<PoseStunt> {
 protected:
  static Rig& Body() { return *Level().object().Get<Rig>(); }

  /// Also expects that no other limb has a handle or any weight.
  static Limbs PosableLimbs() {
    Limbs posable;
    for (const Limb limb : kAllLimbs) {
      const float scale = Body().hitBoxs.at(static_cast<int>(limb))->transform().LocalScale().x;
      EXPECT_EQ(Body().Constraint(limb).weight, scale) << static_cast<int>(limb);
      // A limb halfway through its fade is left out, which is why the tests wait 0.55 s before
      // they ask.
      if (scale == 1) posable.push_back(limb);
    }
    return posable;
  }
};

TEST_F(PoseStuntTest, EachActivationHandsOverItsOwnLimbAlone) {
  Open("joust");
  Limbs expected;
  // The list must keep the order of kAllLimbs, because the posable limbs are collected in that
  // order and compared in sequence.
  for (const auto& [limb, activate] : {std::pair{Limb::LeftLeg, &PoseStunt::ActivateLeftLegJoints},
                                       {Limb::RightLeg, &PoseStunt::ActivateRightLegJoints},
                                       {Limb::LeftArm, &PoseStunt::ActivateLeftArmJoints},
                                       {Limb::RightArm, &PoseStunt::ActivateRightArmJoints},
                                       {Limb::Head, &PoseStunt::ActivateHeadJoints}}) {
    (Level().*activate)();
    RunSeconds(0.55f);
    expected.push_back(limb);
    EXPECT_EQ(PosableLimbs(), expected);
  }
}

TEST_F(PoseStuntTest, ActivateJointsHandsOverAllFiveFromWhereTheyAre) {
  Open("joust");
  // Moving the targets away first proves that the activation puts them on the bones, instead of
  // finding them there.
  for (const Limb limb : kAllLimbs) Body().Constraint(limb).target->SetPosition(kZero);
  Level().ActivateJoints();
  for (const Limb limb : kAllLimbs) {
    EXPECT_TRUE(IsNear(Body().Constraint(limb).target->Position(), Body().Bone(limb).Position()));
  }
  EXPECT_TRUE(IsNear(Body().Constraint(Limb::RightArm).target->Up(), Body().rightHand->Up()));
  RunSeconds(0.55f);
  EXPECT_EQ(PosableLimbs(), kAllLimbs);
}

TEST_F(PoseStuntTest, TheFadeAlsoWeightsTheUnposedArmsWithoutPullingAtThem) {
  PlayToContinue("joust.pass");
  const IkConstraint& arm = Body().Constraint(Limb::LeftArm);
  const Transform& shoulder = *arm.Joints().front();
  // The handles are gone at 0.4 s but the weight is still 0. At 0.6 s it is nearly full, for the
  // unposed arm as for the head.
  RunSeconds(0.4f);
  const Quat before = shoulder.LocalRotation();
  EXPECT_EQ(arm.weight, 0);
  EXPECT_FALSE(playtest::HandleOnScreen(Limb::Head));

  RunSeconds(0.2f);
  EXPECT_GT(arm.weight, 0.95f);
  EXPECT_EQ(arm.weight, Body().Constraint(Limb::Head).weight);
  // The arm's direction has to stay the same although the weight went from 0 to almost 1, so its
  // target must lie where the arm already is.
  EXPECT_TRUE(IsNear(shoulder.LocalRotation() * kDown, before * kDown, 0.02f));
  RunSeconds(2);
  EXPECT_EQ(PosableLimbs(), Limbs{});
}

}  // namespace
