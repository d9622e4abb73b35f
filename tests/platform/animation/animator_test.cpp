/*
 * Exercises the animator on a single child, "Cart", whose local x shows which clip is playing and
 * how far it has got. Controllers are put together from clips that travel or stay parked at a
 * known x, then driven by bools, triggers, floats and direct plays. Changes to parameters are
 * followed by a frame before the result is read, because the animator acts on them as it steps.
 */
#include "platform/animation/animator.h"

#include "tests/support/engine_test.h"

namespace {

/// Moves the child "Cart" along x.
AnimationClip Travel(float from, float to, float seconds = 1) {
  return AnimationClip({{"Cart", Track::Property::Position, {{0, kRight * from}, {seconds, kRight * to}}}});
}

AnimationClip Park(float x) {
  // Both keys hold the same x, so the cart's position names the state, and a value in between
  // reveals a blend.
  return Travel(x, x);
}

class AnimatorTest : public EngineTest {
 protected:
  void Use(AnimatorController controller) {
    const auto root = SceneObject::Create("Train");
    cart = root->CreateChild("Cart")->transform();
    animator = root->Add<Animator>(std::move(controller));
  }

  float X() const { return cart->LocalPosition().x; }

  std::string StateAfter(std::string_view parameter, bool value) {
    animator->SetBool(parameter, value);
    RunFrames();
    return animator->CurrentState();
  }

  Ref<Animator> animator;
  Ref<Transform> cart;
};

TEST(TrackTest, PassesThroughItsKeysWithoutOvershootingOrStopping) {
  // The slope drops from 90 a second to about 1.1 and then to none. A curve that carried the steep
  // slope through the second key would rise above 10.
  const Track track{.keys = {{0, kZero}, {0.1f, kOne * 9.f}, {1, kOne * 10.f}, {2, kOne * 10.f}}};
  EXPECT_EQ(track.At(0.1f, false), kOne * 9.f);
  // At an even pace the value here is about 9.011, whereas a curve that came to rest at the key
  // would hardly have left 9.
  EXPECT_GT(track.At(0.11f, false).x, 9.01f);
  // The range starts before the first key and ends after the last, so the ends are covered too.
  for (float time = -1; time < 3; time += 0.01f) EXPECT_LE(track.At(time, false).x, 10.0001f);
}

TEST_F(AnimatorTest, ALoopSpinsEvenlyAndRaisesItsEventsOnceALap) {
  const AnimationClip spin({{.target = "Cart", .keys = {{0, kZero}, {2, {0, 360, 0}}}},
                            {.target = "Missing", .keys = {{0, kOne}}}});
  // `Lasting(1)` squeezes the two-second turn into one, and the event at 1 moves with it to half a
  // second. After 1.1 s the cart is a tenth into its second lap, at 36 degrees, and "Lap" has been
  // raised twice. The track for "Missing" has no child to move and must do no harm.
  Use(AnimatorController(spin.Looped().WithEvent(0, "Lap").WithEvent(1, "Half").Lasting(1)));
  Lines events;
  for (const char* name : {"Lap", "Half"})
    animator->On(name).Add([&events, name] { events.push_back(name); });

  RunSeconds(1.1f);
  EXPECT_NEAR(EulerAngles(cart->LocalRotation()).y, 36, 0.1f);
  animator->speed = 0;
  RunSeconds(1);
  EXPECT_EQ(events, (Lines{"Lap", "Half", "Lap"}));
}

TEST_F(AnimatorTest, TheNewestTrueBoolChoosesTheState) {
  Use(AnimatorController(Park(0))
          .When("Run", Park(1))
          .When("Jump", Park(2))
          .When("Land", Park(3), {.then = "Run"}));
  EXPECT_EQ(StateAfter("Unknown", true), "idle");
  EXPECT_EQ(StateAfter("Run", true), "Run");
  EXPECT_EQ(StateAfter("Jump", true), "Jump");
  // "Run" is true already, so setting it again does not make it the newest.
  EXPECT_EQ(StateAfter("Run", true), "Jump");
  EXPECT_EQ(StateAfter("Jump", false), "Run");
  EXPECT_EQ(StateAfter("Run", false), "idle");

  EXPECT_EQ(StateAfter("Land", true), "Land");
  RunSeconds(2);
  // "Run" was set to false above, so it is the `then` of "Land" that leads here, not the bool.
  EXPECT_EQ(animator->CurrentState(), "Run");
  EXPECT_FLOAT_EQ(X(), 1);
}

TEST_F(AnimatorTest, ACrossFadeFollowsTheSpeedAndIsInterruptedWithoutAJump) {
  Use(AnimatorController(Park(0)).When("Far", Park(10), {.fade = 1}).When("Back", Park(-10), {.fade = 1}));
  animator->speed = 0.5f;
  animator->SetBool("Far", true);
  // One second at half speed is half of the one-second fade, so x is halfway from 0 to 10.
  RunSeconds(1);
  EXPECT_NEAR(X(), 5, 0.01f);

  animator->SetBool("Back", true);
  RunFrames();
  // The new fade has to set out from the blended 5, not from either of the parked positions.
  EXPECT_NEAR(X(), 5, 0.2f);
  RunSeconds(2);
  EXPECT_FLOAT_EQ(X(), -10);
}

TEST_F(AnimatorTest, TriggersAreUsedUpAndPlayCutsToTheStart) {
  Use(AnimatorController(Park(0))
          .When("Hit", Travel(1, 2), {.fade = 0})
          .Add("Away", Travel(5, 6))
          .Add({.from = "Hit", .to = "Away", .when = "Leave"}));
  // No transition out of idle uses "Leave", so it stays pending until "Hit" has been entered.
  animator->SetTrigger("Leave");
  RunFrames();
  EXPECT_EQ(animator->CurrentState(), "idle");

  animator->SetTrigger("Hit");
  // One frame takes the trigger into "Hit", the next spends the waiting "Leave" on the way to
  // "Away".
  RunFrames(2);
  EXPECT_EQ(animator->CurrentState(), "Away");
  EXPECT_FALSE(animator->GetBool("Leave"));

  RunSeconds(2);
  // After two seconds the clip stands at its end, x = 6, so a reading near 5 proves the restart.
  // The unknown name must not disturb it.
  animator->Play("Away");
  animator->Play("Unknown");
  RunFrames();
  EXPECT_NEAR(X(), 5, 0.01f);
}

TEST_F(AnimatorTest, FloatsBlendAndScrubEvenAtAStandstill) {
  Use(AnimatorController(Motion::Blend("Blend", {Park(0), Park(2), Park(10)}))
          .Add("Scrub", Motion::Scrub("Time", Travel(0, 8, 3))));
  animator->speed = 0;
  // The three clips are spread over 0 to 1 at 0, 0.5 and 1, so 0.75 lies midway between x = 2 and
  // x = 10.
  animator->SetFloat("Blend", 0.75f);
  RunFrames();
  EXPECT_FLOAT_EQ(X(), 6);

  animator->Play("Scrub");
  // The float is a share of the clip, not seconds: half of three seconds gives half of the way to
  // 8.
  animator->SetFloat("Time", 0.5f);
  RunFrames();
  EXPECT_FLOAT_EQ(X(), 4);
}

TEST_F(AnimatorTest, ADisabledAnimatorLeavesItsBonesAlone) {
  Use(AnimatorController(Park(3)));
  RunFrames();
  animator->SetEnabled(false);
  cart->SetLocalPosition(kRight * 7.f);
  RunFrames();
  EXPECT_EQ(X(), 7);

  animator->SetEnabled(true);
  RunFrames();
  EXPECT_EQ(X(), 3);
}

TEST_F(AnimatorTest, AnEndlessSpeedHoldsThePose) {
  Use(AnimatorController(Travel(0, 1)));
  animator->speed = INFINITY;
  // Infinity times a step of zero is not a number, and clip time must not take it on, or the pose
  // could never recover.
  engine->Step(0);
  animator->speed = 1;
  RunSeconds(0.5f);
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, SwitchingItOffAndOnFromItsOwnEventDoesNotAdvanceItTwice) {
  Use(AnimatorController(Travel(0, 1).WithEvent(0.1f, "Blink")));
  animator->On("Blink").Add([this] {
    // Enabling it again while it is being stepped must not earn it a second step in that frame,
    // which would carry x past 0.5.
    for (const bool isEnabled : {false, true}) animator->SetEnabled(isEnabled);
  });
  RunSeconds(0.5f);
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
}

}  // namespace
