/*
 * Plays the couple level to both endings and compares the animation states of the characters. The
 * passing take ends with the stuntman and the girl kissing, the failing drags with the girl and
 * the boy. The animators of the girl and the boy sit on the first child of their transforms, which
 * is where the helpers look.
 */
#include "levels/scripted/couple.h"

#include "platform/engine/timing.h"
#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;
using playtest::Outcomes;

class CoupleTest : public LevelScriptTest<Level13> {
 protected:
  static const std::string& StateOf(const Transform& actor) {
    return actor.object().Get<Animator>()->CurrentState();
  }
  static const std::string& Girl() { return StateOf(Level().npcGirlTransform->Child(0)); }
  static const std::string& Boy() { return StateOf(Level().npcBoyTransform->Child(0)); }
};

TEST_F(CoupleTest, OnceHeHasKickedTheBoyNothingFellsHimAndHeJumpsBackForTheKiss) {
  PlayToContinue("couple.pass");
  EXPECT_EQ(Girl(), "KissAttempt");
  ASSERT_TRUE(RunUntil([] { return Level().gentrigger->isCollided; }));
  EXPECT_FALSE(LeadBody(Level().npcBoyColliders).IsKinematic());
  // Asks for a fall after the kick has landed; the request must leave no trace in HasFallen.
  Level().RagdollControl(true);
  EXPECT_FALSE(Level().HasFallen());
  EXPECT_FALSE(Level().kissParticle->IsPlaying());

  ASSERT_TRUE(RunUntil([] { return Stuntman().CurrentState() == "JumpBack"; }));
  const double landedAt = timing::Now();
  const float distance = Level().DistanceTravelled();
  // He stands still as JumpBack begins, so the first growth in distance marks the end of a pause
  // of about 0.25 s.
  ASSERT_TRUE(RunUntil([&] { return Level().DistanceTravelled() > distance; }));
  EXPECT_NEAR(timing::Now() - landedAt, 0.25, 2.5 * frameSeconds);

  Do("wait panel");
  EXPECT_EQ(Outcomes(), Lines{"complete"});
  // The outer parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ((Lines{Stuntman().CurrentState(), Girl()}), (Lines{"KissAny", "KissAny"}));
  EXPECT_TRUE(Level().kissParticle->IsPlaying());
  EXPECT_FALSE(Level().obstacle->IsActive());
}

TEST_F(CoupleTest, WhenHeKicksTheBrideHeFallsAndTheCoupleKiss) {
  Open("couple");
  Do("tap\nwait handles\nwait 0.5\ndrag left_leg -0.15 0.1\ndrag right_leg 0 0\nwait continue\nclick "
     "continue");
  ASSERT_TRUE(RunUntil([] { return Level().HasFallen(); }));
  EXPECT_LT(Level().transform().Position().z, Level().npcBoyTransform->Position().z);

  Do("wait panel");
  EXPECT_EQ(Outcomes(), Lines{"fail"});
  EXPECT_EQ((Lines{Girl(), Boy()}), (Lines{"KissAny", "KissAny"}));
  EXPECT_TRUE(Level().kissParticle->IsPlaying());
}

}  // namespace
