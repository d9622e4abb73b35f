/*
 * Plays the scooter level through taps, takes and direct calls, and checks how the lady, the wall,
 * the cameras and the stuntman respond. Each test opens the scene or plays a named take through
 * its click on Continue, then advances the game and reads the live level's public members. Speeds
 * come from the distance covered in one frame, and delays are counted from the clock reading at
 * the tap.
 */
#include "levels/pose/scooter.h"

#include <algorithm>

#include "platform/engine/timing.h"
#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;
using playtest::Outcomes;

class ScooterTest : public LevelScriptTest<LevelMobilityScooter> {
 protected:
  static float LadyZ() { return Level().ladyTransform->Position().z; }

  static float Height() { return Level().transform().LocalPosition().y; }

  // Runs a frame to measure it, so each call also moves the game on by frameSeconds.
  float LadySpeed() {
    const float before = LadyZ();
    RunFrames();
    return (LadyZ() - before) / frameSeconds;
  }
};

TEST_F(ScooterTest, TheWallBreaksOnlyOnceTheLadyIsBeyondItsMark) {
  // A stone counts as loose once its body stops being kinematic: none while the wall stands, the
  // whole of wallRB once it breaks.
  const auto looseStones = [] {
    return std::ranges::count_if(Level().wallRB, [](Ref<Rigidbody> stone) { return !stone->IsKinematic(); });
  };
  Open("scooter");
  // The mark itself does not count: at z 14 the wall holds through two frames, while at 14.01 a
  // single frame frees all the stones.
  Level().ladyTransform->SetPosition({0, 0, 14});
  RunFrames(2);
  EXPECT_EQ(looseStones(), 0);

  Level().ladyTransform->SetPosition({0, 0, 14.01f});
  RunFrames();
  EXPECT_EQ(looseStones(), std::ssize(Level().wallRB));
  EXPECT_GT(Level().wallRB.back()->Velocity().z, 1);
}

TEST_F(ScooterTest, SheDrivesOnTwiceAsFastAndASecondClickStillLandsHimAndCompletesOnce) {
  Open("scooter");
  Do("tap\nwait 1");
  const float firstSpeed = LadySpeed();

  PlayToContinue("scooter.pass");
  // The take has already clicked Continue once, so this is the second click.
  Do("click continue\nwait 2.2");
  EXPECT_NEAR(LadySpeed(), 2 * firstSpeed, 0.01f);
  Do("wait panel\nwait 3");
  EXPECT_EQ(Outcomes(), Lines{"complete"});
  EXPECT_TRUE(IsNear(Level().transform().Position(), {0, 0, LevelMobilityScooter::kLanding}));
}

TEST_F(ScooterTest, NoRhythmOfClicksOnContinueChangesTheOutcomeOrReportsItTwice) {
  struct Rhythm {
    int clicks;
    float gap;  ///< Seconds.
  };
  // The longer ones hold her up for more than the 3 s after which a single click completes the level.
  const Rhythm rhythms[]{{1, 0}, {1, 0.9f}, {3, 0.2f}, {8, 0.5f}, {40, 0.1f}, {5, 0.9f}};
  for (const auto& [take, outcome] : {std::pair{"scooter.pass", "complete"}, {"scooter.fail", "fail"}}) {
    for (const auto& [clicks, gap] : rhythms) {
      SCOPED_TRACE(fmt::format("{}, then {} more clicks {} s apart", take, clicks, gap));
      PlayToContinue(take);
      // The gap precedes each click, the first included, so {3, 0.2f} clicks at 0.2, 0.4 and 0.6
      // s. Calling OnContinue directly makes the clicks arrive whether or not the button is still
      // on screen.
      for (int click = 0; click < clicks; ++click) {
        RunSeconds(gap);
        Level().OnContinue();
      }
      // The extra five seconds give a late second report time to show up in Outcomes.
      Do("wait panel\nwait 5");
      EXPECT_EQ(Outcomes(), Lines{outcome});
    }
  }
}

TEST_F(ScooterTest, AFallenStuntmanIsCarriedOffBeforeGravityTakesHold) {
  PlayToContinue("scooter.fail");
  ASSERT_TRUE(RunUntil([] { return Level().HasFallen(); }));
  const Transform& hips = LeadBody(Level().object().Get<Rig>()->colliders).transform();
  // Well over a second into the fall his hips must still be high and close to the lady; only by
  // the time the panel opens may they be near the ground.
  RunSeconds(1.4f);
  EXPECT_GT(LadyZ(), 18);
  EXPECT_NEAR(hips.Position().z, LadyZ(), 1.5f);
  EXPECT_GT(hips.Position().y, 1.5f);
  Do("wait panel");
  EXPECT_LT(hips.Position().y, 1);
}

TEST_F(ScooterTest, HeSetsOffBackwardsTurnsToRunAndTheFirstCameraStaysBehind) {
  Open("scooter");
  Press({100, 100});
  const double tappedAt = timing::Now();
  EXPECT_TRUE(Stuntman().GetBool("back_run"));
  EXPECT_TRUE(Level().vCam1->follow);

  ASSERT_TRUE(RunUntil([] { return !Level().vCam1->follow; }, 1));
  // Both delays count from the tap, so he turns to run about 0.2 s after the camera lets go of
  // him. Conditions are met on whole frames, hence a tolerance in frames.
  EXPECT_NEAR(timing::Now() - tappedAt, 0.5, 1.5 * frameSeconds);
  ASSERT_TRUE(RunUntil([] { return Stuntman().GetBool("run"); }, 1));
  EXPECT_NEAR(timing::Now() - tappedAt, 0.7, 1.5 * frameSeconds);
  EXPECT_FALSE(Stuntman().GetBool("back_run"));
}

TEST_F(ScooterTest, AtTheStuntPointHeStopsAndDropsAndCoastsIntoTheStandstillOnlyAPauseLater) {
  Open("scooter");
  Do("tap\nwait 1");
  // Calling the step directly fixes the moment of the stunt. The checks then fall 0.3, 0.8 and 1 s
  // after it: dropped, still standing at full animation speed, and creeping forward while the
  // animation slows.
  Level().SecondSequence();
  const float stoppedAt = Level().DistanceTravelled();
  RunSeconds(0.3f);
  EXPECT_EQ(Height(), -0.4f);

  RunSeconds(0.5f);
  EXPECT_EQ(Level().DistanceTravelled(), stoppedAt);
  EXPECT_EQ(Stuntman().speed, 1);
  RunSeconds(0.2f);
  EXPECT_GT(Level().DistanceTravelled(), stoppedAt);
  EXPECT_LT(Stuntman().speed, 1);

  // The slow-down holds up the second step of the drop until Continue.
  RunSeconds(4);
  EXPECT_EQ(Height(), -0.4f);
  PlayToContinue("scooter.pass");
  Do("wait 2.5");
  EXPECT_EQ(Height(), -1);
}

}  // namespace
