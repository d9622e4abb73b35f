/*
 * Checks the two ladies who charge at each other in the joust level, mounted until a lance knocks
 * them off. They ride mirrored through the origin, so the position of one gives that of the other.
 * Both freeze while he is being posed, are thrown off after a pass, and ride on after his fall.
 */
#include "levels/pose/joust.h"

#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;

class JoustTest : public LevelScriptTest<LevelFatLadyJoust> {
 protected:
  static bool IsMounted(const PlayerCommonElements& lady) {
    // A mounted lady is a child of another transform, and the knock detaches her.
    return static_cast<bool>(lady.transform().Parent());
  }
};

TEST_F(JoustTest, TheLadiesChargeAndFreezeWithHimWithTheirLancesStill) {
  Open("joust");
  const Transform& first = *Level().lady1Transform;
  const Transform& second = *Level().lady2Transform;
  const Vec3 start = first.Position();
  const Vec3 aim = Level().lady1Lance->Forward();
  Do("tap\nwait 1");
  EXPECT_TRUE(IsNear(first.Position(), start + kForward * 5.f, 0.3f));
  EXPECT_TRUE(IsNear(second.Position(), -first.Position()));

  Do("wait handles\nwait 1");
  const Vec3 frozen = first.Position();
  // Asking for the second sequence during the wait must not set anything moving.
  Level().SecondSequence();
  RunSeconds(3);
  EXPECT_TRUE(IsNear(first.Position(), frozen));
  EXPECT_TRUE(IsNear(second.Position(), -frozen));
  EXPECT_TRUE(IsNear(Level().lady1Lance->Forward(), aim));
  EXPECT_EQ(Level().lady2Animator->speed, 0);
  EXPECT_EQ(LiveCamera(), Level().vCam2);
}

TEST_F(JoustTest, AtTheEndOfTheirSwingsTheLancesKnockBothLadiesOffBackwards) {
  PlayToContinue("joust.pass");
  Level().OnContinue();
  RunSeconds(1.5f);
  EXPECT_EQ(LiveCamera(), Level().vCam3);
  EXPECT_TRUE(IsMounted(*Level().lady1Element) && IsMounted(*Level().lady2Element));

  // The knock falls between 1.5 and 1.8 s after the call to continue.
  RunSeconds(0.3f);
  EXPECT_FALSE(IsMounted(*Level().lady1Element) || IsMounted(*Level().lady2Element));
  // The first lady rides towards +z and the second towards -z, so falling backwards gives their
  // speeds opposite signs.
  EXPECT_LT(LeadBody(Level().lady1Element->colliders).Velocity().z, -1);
  EXPECT_GT(LeadBody(Level().lady2Element->colliders).Velocity().z, 1);
  RunSeconds(2);
  for (const Ref<Transform>& lance : {Level().lady1Lance, Level().lady2Lance}) {
    EXPECT_NEAR(lance->Position().y, 0.1f, 0.5f);
  }
}

TEST_F(JoustTest, AfterHisFallTheLadiesRideOnAndTheCameraRises) {
  PlayToContinue("joust.fail");
  Do("wait panel");
  EXPECT_TRUE(IsMounted(*Level().lady1Element) && IsMounted(*Level().lady2Element));
  EXPECT_GT(Level().lady1Transform->Position().z, 5);
  EXPECT_TRUE(Level().hitParticle->IsPlaying());
  EXPECT_EQ(LiveCamera(), Level().vCam2);
  // The rise is read from the root above the camera, not from the camera itself.
  EXPECT_FLOAT_EQ(Level().vCam2->transform().Root().Position().y, 2);
}

}  // namespace
