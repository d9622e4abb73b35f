/*
 * Animates one box and checks where it stands after a given time and what the callbacks have
 * logged. The first tests take single tweens through easing, time scales, late starts and loops.
 * The later ones put them into a Sequence, whose steps must play, rewind and finish rightly
 * wherever the frame boundaries fall. Several callbacks kill tweens, destroy the target or extend
 * the running sequence while the tweens are being advanced.
 */
#include "platform/engine/timing.h"
#include "platform/tween/sequence.h"
#include "platform/tween/transform_tweens.h"
#include "tests/support/engine_test.h"

namespace {

class TweenTest : public EngineTest {
 protected:
  float X() const { return box->Position().x; }

  /// A step of no length that logs `text`.
  Tween Say(const char* text) const {
    return tween::DelayedCall(box, 0, [text] { console::Info("{}", text); });
  }

  // Members are set up after the base class, so the engine exists by now.
  Ref<Transform> box = SceneObject::Create("Box")->transform();
};

TEST_F(TweenTest, ItEasesOutByDefaultAndLandsExactly) {
  const Tween move = tween::MoveX(box, 0.7f, 1).OnComplete([] { console::Info("done"); });
  RunSeconds(0.5f);
  // The default ease is quadratic: halfway through, 1 - 0.5 * 0.5 = 0.75 of the way is done.
  EXPECT_NEAR(X(), 0.7f * 0.75f, 1e-4f);
  EXPECT_NEAR(move.ElapsedShare(), 0.5f, 1e-4f);

  RunSeconds(0.5f);
  EXPECT_EQ(X(), 0.7f);
  EXPECT_EQ(move.ElapsedShare(), 0);
  RunSeconds(1);
  // The tween has ended, so calls through the old handle must do nothing.
  move.SetTimeScale(2).Kill();
  EXPECT_EQ(TakeInfo(), Lines{"done"});
}

TEST_F(TweenTest, TimeScalesMultiplyButDelayedCallsIgnoreTheEngines) {
  timing::SetScale(0.5f);
  tween::MoveX(box, 4, 1).SetEase(Ease::Linear).SetId("slow");
  tween::WithId("slow", [](Tween found) { found.SetTimeScale(0.5f); });
  tween::DelayedCall(box, 1, [] { console::Info("called"); });
  RunSeconds(1);
  // Both scales apply: 4 * 0.5 * 0.5 = 1. The delayed call comes after one unscaled second.
  EXPECT_NEAR(X(), 1, 1e-4f);
  EXPECT_EQ(TakeInfo(), Lines{"called"});
}

TEST_F(TweenTest, ARateAddsUpToTheAreaUnderItsCurveOnAnyClockAndKeepsItsEndValue) {
  // The area under a quintic ease-out from 1 to 0 is a sixth of its time.
  for (const float frame : {1 / 120.f, 1 / 30.f, 0.1f, 0.35f}) {
    SCOPED_TRACE(frame);
    frameSeconds = frame;
    float covered = 0;
    float last = -1;
    tween::Rate(box, 1, 0, 1.5f, [&](float pace) {
      // The sum matches the area only if `pace` is the average over the frame. A sample taken at
      // one moment would be far off at 0.35 s, nearly a quarter of the curve.
      covered += pace * timing::Delta();
      last = pace;
    }).SetEase(Ease::OutQuint);
    RunSeconds(2);
    EXPECT_NEAR(covered, 1.5f / 6, 1e-4f);
    // The average over the last stretch lies above 0, yet the callback must end on the exact end
    // value.
    EXPECT_EQ(last, 0);
  }
}

TEST_F(TweenTest, ATimeScaleSetLateInAFrameCountsForTheWholeOfIt) {
  // This tween starts before the one that slows it, and "late" starts after its own. Both must
  // cover 0.5 * 0.5 = 0.25, so the first frame may not run at full speed in either order.
  const Tween early = tween::MoveX(box, 1, 1).SetEase(Ease::Linear);
  tween::Float(box, 0, 1, 1, [&](float) { early.SetTimeScale(0.5f); });
  Ref<Transform> other = SceneObject::Create("Other")->transform();
  tween::Float(box, 0, 1, 1,
               [&](float) { tween::WithId("late", [](Tween late) { late.SetTimeScale(0.5f); }); });
  tween::MoveX(other, 1, 1).SetEase(Ease::Linear).SetId("late");
  RunSeconds(0.5f);
  EXPECT_NEAR(X(), 0.25f, 1e-4f);
  EXPECT_NEAR(other->Position().x, 0.25f, 1e-4f);
}

TEST_F(TweenTest, WhatALateMomentStartsCountsFromThatMoment) {
  {
    // While this object lives, new tweens count as started 0.25 s ago. The delayed call is
    // therefore due after 0.25 s, just within the 0.26 s run below.
    const timing::LateBy late(0.25);
    tween::MoveX(box, 1, 1).SetEase(Ease::Linear);
    tween::DelayedCall(box, 0.5f, [] { console::Info("called"); });
  }
  RunSeconds(0.26f);
  EXPECT_EQ(TakeInfo(), Lines{"called"});
  EXPECT_NEAR(X(), 0.26f + 0.25f, 1e-4f);
  EXPECT_EQ(timing::Lateness(), 0);
}

TEST_F(TweenTest, LoopsRestartOrRunBack) {
  tween::MoveX(box, 1, 1).SetEase(Ease::Linear).SetLoops(2, LoopStyle::Yoyo);
  tween::RotateBy(box, {180, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever);
  RunSeconds(1.2f);
  // The pass back has run for 0.2 s: 1 - 0.2 = 0.8.
  EXPECT_NEAR(X(), 0.8f, 1e-4f);
  RunSeconds(10.3f);
  EXPECT_EQ(X(), 0);
  // After 11.5 s the rotation is halfway through a pass, at 90 degrees, which turns forward to
  // down. Had the eleven passes added up, it would point up.
  EXPECT_TRUE(IsNear(box->Forward(), kDown));
}

TEST_F(TweenTest, ACallbackMayKillEverythingAndStartAnew) {
  tween::DelayedCall(box, 0.1f, [this] {
    tween::KillAll();
    tween::MoveY(box, 5, 0.1f);
  });
  tween::MoveX(box, 1, 0.1f).SetEase(Ease::Linear).OnComplete([] { console::Info("done"); });
  RunSeconds(1);
  // The frame that reaches 0.1 s runs the delayed call first, so the move stays where it was at
  // 0.08 s. The move started after KillAll plays on.
  EXPECT_TRUE(IsNear(box->Position(), {0.8f, 5, 0}));
  EXPECT_EQ(TakeInfo(), Lines{});
}

TEST_F(TweenTest, ACallbackMayDestroyTheTarget) {
  // The first call destroys the object, and its tweens must end without completing.
  const Tween doom = tween::Float(box, 0, 1, 1, [this](float) { box->object().Destroy(); });
  tween::MoveX(box, 1, 1).OnComplete([] { console::Info("done"); });
  RunSeconds(2);
  EXPECT_FALSE(doom.IsActive());
  EXPECT_EQ(TakeInfo(), Lines{});
}

TEST_F(TweenTest, ASequenceChainsItsStepsAndRewindsThemForEachPass) {
  // A pass lasts 3 s: one for the first move, one for the interval and one for the second move.
  // The endless loop has to count as finite here, or the interval after it would not begin.
  Sequence(box)
      .Append(tween::MoveX(box, 1, 1).SetEase(Ease::Linear))
      .Join(tween::MoveY(box, 1, 0.5f).SetLoops(Tween::kForever))
      .AppendInterval(1)
      .Append(tween::MoveX(box, 3, 1).SetEase(Ease::Linear).OnComplete([] { console::Info("pass"); }))
      .Join(tween::MoveZ(box, 1, 0.2f))
      .SetLoops(2);
  RunSeconds(2.5f);
  // Half of the second move is done: 1 + 0.5 * 2 = 2.
  EXPECT_TRUE(IsNear(box->Position(), {2, 1, 1}));
  RunSeconds(1);
  // Half a second into the second pass, z is back at 0 because its step was rewound and has not
  // begun again.
  EXPECT_TRUE(IsNear(box->Position(), {0.5f, 1, 0}));
  RunSeconds(5);
  EXPECT_EQ(box->Position(), Vec3(3, 1, 1));
  EXPECT_EQ(TakeInfo(), (Lines{"pass", "pass"}));
}

TEST_F(TweenTest, AShakeComesBackToItsStart) {
  tween::ShakeScale(box, 0.2f, {.strength = 0.5f, .vibrato = 2}).SetLoops(3);
  RunSeconds(0.1f);
  EXPECT_NEAR(glm::distance(box->LocalScale(), kOne), 0.5f, 0.01f);
  RunSeconds(0.5f);
  // Three passes of 0.2 s are over. The exact comparison shows that no offset is left behind by
  // any of them.
  EXPECT_EQ(box->LocalScale(), kOne);
}

TEST_F(TweenTest, StepsOfNoLengthPlayOnceInEveryPassHoweverDeepTheyLie) {
  Sequence(box)
      .Append(Say("start"))
      .Append(Sequence(box).Append(Say("inner")).AppendInterval(0.25f))
      .Append(Say("end"))
      .SetLoops(2);
  RunSeconds(1);
  EXPECT_EQ(TakeInfo(), (Lines{"start", "inner", "end", "start", "inner", "end"}));
}

TEST_F(TweenTest, ALongFrameIntoTheNextPassReplaysTheStepsThatItCovers) {
  Sequence(box)
      .Append(tween::MoveX(box, 1, 0.1f).OnComplete([] { console::Info("moved"); }))
      .AppendInterval(0.9f)
      .SetLoops(2);
  engine->Step(0.5f);
  // Goes from 0.5 to 1.5 s, past the end of the first pass at 1 s and past the whole second move,
  // which ends at 1.1 s. Its callback must still come.
  engine->Step(1);
  EXPECT_EQ(TakeInfo(), (Lines{"moved", "moved"}));
  EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, AYoyoSequenceReachesItsTurnBetweenTwoFramesAndUndoesItsSteps) {
  // A pass lasts 0.45 s, between the frames at 0.44 and 0.46 s. The turn must still be reached,
  // and its step logs once although both passes touch it.
  Sequence(box)
      .Append(tween::MoveX(box, 1, 0.25f))
      .Append(tween::MoveX(box, 3, 0.2f))
      .Append(Say("turn"))
      .SetLoops(2, LoopStyle::Yoyo);
  RunSeconds(1);
  EXPECT_EQ(TakeInfo(), Lines{"turn"});
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, ALongSequenceStillCompletesItsLastStep) {
  Sequence(box).AppendInterval(1000).Append(tween::MoveX(box, 1, 0.1f).SetEase(Ease::Linear));
  // Near 1000 a float moves in steps of about 0.00006, so the end of the last step is rounded. It
  // must complete nevertheless.
  engine->Step(1001);
  EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, AKillFromInsideAStepLeavesEverythingWhereItIs) {
  const auto killAll = [this] { return tween::DelayedCall(box, 0, tween::KillAll); };
  Sequence(box).Append(Sequence(box).Append(killAll()).Append(Say("too late")));
  RunFrames();
  EXPECT_EQ(TakeInfo(), Lines{});

  // The kill falls at 0.25 s, the very end of the first pass. If the sequence went on to the
  // second pass in that frame, the rewind would put x back to 0.
  Sequence(box).AppendInterval(0.1f).Append(tween::MoveX(box, 1, 0.15f)).Append(killAll()).SetLoops(2);
  RunSeconds(1);
  EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, AStepMayAddToItsOwnSequence) {
  const Sequence sequence(box);
  // The lambda refers to the local sequence, which must outlive the run. The new steps go behind
  // the interval that is already there, so they play at 0.2 s.
  sequence.Append(tween::DelayedCall(box, 0.1f, [&] { sequence.Append(Say("one")).Append(Say("two")); }))
      .AppendInterval(0.1f);
  RunSeconds(1);
  EXPECT_EQ(TakeInfo(), (Lines{"one", "two"}));
}

}  // namespace
