/*
 * Checks the bending of the game's time scale and the countdown of power-ups by running frames and
 * reading the state in between. A time transition moves the scale along a curve to a target and
 * then calls back, and a newer one takes the place of the one in progress. A power-up reports its
 * start, a warning and its end through callbacks, which the fixture gathers in one list so that
 * their order can be compared.
 */
#include "gameplay/time/power_up_controller.h"
#include "gameplay/time/time_controller.h"
#include "tests/support/engine_test.h"

namespace quorin::gameplay {
namespace {

class TimeControllerTest : public EngineTest {
 protected:
  Ref<TimeController> time = Spawn<TimeController>();
};

TEST_F(TimeControllerTest, DefaultSlowMotionDipsAtOnceAndSettlesAtHalfSpeed) {
  int ends = 0;
  // Zeros and an empty curve select the defaults. The scale dips to 0.5, is back near 1 after 1.9
  // s, and ends on exactly 0.5 before the callback is checked.
  time->DoSlowMotion(false, 0, 0, {}, [&] { ++ends; });
  RunFrames();
  EXPECT_NEAR(timing::Scale(), 0.5, 0.01);
  RunSeconds(1.9f);
  EXPECT_NEAR(timing::Scale(), 1, 0.01);
  EXPECT_EQ(ends, 0);

  RunSeconds(1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(timing::Scale(), 0.5);
  EXPECT_EQ(timing::PhysicsStep(), 0.01f);
  // The absolute delta takes the scale out again: at 0.5 it is twice the scaled one.
  EXPECT_FLOAT_EQ(time->GetAbsoluteDeltaTime(), 2 * timing::Delta());
}

TEST_F(TimeControllerTest, ANewTransitionReplacesTheOldOneAndCanBeHeld) {
  Lines ends;
  time->DoSlowMotion(false, 1, 0.2f, Curve::Linear(), [&] { ends.push_back("slow"); });
  RunSeconds(0.5f);
  // Half of the way from 1 to 0.2 is 0.6, where the new transition takes over. The requested 3 is
  // cut to 2, so its own halfway point is 0.6 + 0.7 = 1.3. The callback of the replaced transition
  // must stay silent.
  time->DoFastMotion(true, 1, 3, Curve::Linear(), [&] { ends.push_back("fast"); });
  RunSeconds(0.5f);
  time->EnableAndDisableComponent(false);
  RunSeconds(2);
  EXPECT_NEAR(timing::Scale(), 1.3, 1e-3) << "halfway from 0.6 to the limit of 2";

  time->EnableAndDisableComponent(true);
  RunSeconds(0.6f);
  EXPECT_EQ(timing::Scale(), 2);
  EXPECT_EQ(ends, Lines{"fast"});
}

TEST_F(TimeControllerTest, ADirectCallerChoosesTheCurve) {
  time->progressiveCurveForTimeBending = Curve::Linear();
  time->SetConfiguretionForTimeBending(false, 1, 0.5f, {});
  RunSeconds(0.5f);
  EXPECT_NEAR(timing::Scale(), 0.75, 0.02);
}

TEST_F(TimeControllerTest, RestoresFromAStandstill) {
  timing::SetScale(0);
  time->RestoreToInitialTimeScale();
  // The transition has to advance on unscaled time, because at scale 0 scaled time would stand
  // still.
  RunSeconds(1);
  EXPECT_NEAR(timing::Scale(), 0.5, 1e-3);
  RunSeconds(1.1f);
  EXPECT_EQ(timing::Scale(), 1);
}

class PowerUpTest : public EngineTest {
 protected:
  static constexpr int kStacking = 0;
  static constexpr int kRestarting = 1;

  void Activate(int index) {
    // The inner lambda runs after this function has returned, so it copies the text pointer. A
    // reference to the parameter would dangle.
    const auto note = [this](const char* what) { return [=, this] { heard.push_back(what); }; };
    powerUps->ActivePowerUp(index, note("start"), note("warning"), note("end"));
  }

  Lines heard;
  Ref<PowerUpController> powerUps = Spawn<PowerUpController>([](PowerUpController& controller) {
    controller.powerUp = {{.isStackable = true}, {.isStackable = false}};
  });
};

TEST_F(PowerUpTest, WarnsAndEndsAfterFixedTicks) {
  Activate(kRestarting);
  // The counts are frames, not seconds: the warning comes after frame 269 and by frame 298, and
  // the end on frame 299.
  RunFrames(269);
  EXPECT_EQ(heard, Lines{"start"});
  RunFrames(29);
  EXPECT_EQ(heard, (Lines{"start", "warning"}));
  RunFrames(1);
  EXPECT_EQ(heard, (Lines{"start", "warning", "end"}));
  EXPECT_FALSE(powerUps->IsPowerUpActive(kRestarting));
}

TEST_F(PowerUpTest, ASecondActivationStacksOrRestartsAndAResetIsSilent) {
  for (const int index : {kStacking, kStacking, kRestarting, kRestarting}) Activate(index);
  // Stacking adds a second 5 s to the first, while restarting sets the time back to 5.
  EXPECT_NEAR(powerUps->powerUp[kStacking].remainingTimeForPowerUp, 10, 0.02);
  EXPECT_EQ(powerUps->powerUp[kRestarting].remainingTimeForPowerUp, 5);

  heard.clear();
  powerUps->ResetPowerUp();
  RunSeconds(15);
  EXPECT_EQ(heard, Lines{});
}

TEST_F(PowerUpTest, TheEndCallbackMayActivateAgain) {
  // The new activation is made from inside the end callback, so the controller must not clear the
  // slot after calling it. The 13 s cover both runs of 5 s.
  powerUps->ActivePowerUp(kStacking, {}, {}, [this] { Activate(kStacking); });
  RunSeconds(13);
  EXPECT_EQ(heard, (Lines{"start", "warning", "end"}));
}

TEST_F(PowerUpTest, RefusesABadIndex) {
  Activate(-1);
  EXPECT_FALSE(powerUps->IsPowerUpActive(2));
  EXPECT_EQ(TakeErrors(), Lines(2, "Invalid PowerUp Index"));
  EXPECT_EQ(heard, Lines{});
}

}  // namespace
}  // namespace quorin::gameplay
