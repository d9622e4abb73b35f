/*
 * Runs scene transitions from request to end and checks what is reported, opened and logged on the
 * way. A request smooths its progress, opens the scene once 1 has been reported, waits out the
 * delay and then calls the end callback. Only one transition runs at a time, so a finished or
 * failed request must make way for the next.
 */
#include "core/scene/scene_variable.h"
#include "platform/engine/timing.h"
#include "tests/support/engine_test.h"

namespace quorin::core {
namespace {

using SceneTransitionTest = EngineTest;

TEST_F(SceneTransitionTest, TheSceneOpensOnlyAfterSmoothedProgressHasReachedOneEvenWhenPaused) {
  timing::SetScale(0);
  std::vector<float> shown;
  bool isLoaded = false;
  const auto next = scenes::Active().assets.Make<SceneVariable>();
  next->sceneName = "second";
  next->animationSpeedForLoadingBar.ConstantValue = 0.75f;
  next->LoadScene([&](float progress) { shown.push_back(progress); }, [&] { isLoaded = true; }, 0.25f);

  ASSERT_TRUE(RunUntil([] { return scenes::Active().name == "second"; }));
  // Each step closes 0.75 of the gap that is left: 0.75 + 0.75 × 0.25 = 0.9375. After 0.99609375
  // the same step would give about 0.999, so the last value is a jump to exactly 1.
  EXPECT_EQ(shown, (std::vector<float>{0, 0, 0.75, 0.9375, 0.984375, 0.99609375, 1}));
  const double opened = timing::RealNow();
  ASSERT_TRUE(RunUntil([&] { return isLoaded; }));
  EXPECT_NEAR(timing::RealNow() - opened, 0.3, 0.02);
}

TEST_F(SceneTransitionTest, ASecondRequestIsRefusedUntilTheFirstHasEnded) {
  // Zero speed and a negative delay must still let the transition end, or the additive request
  // below would be refused.
  SceneTransitionController::LoadScene("second", {}, {}, /*speed=*/0, /*delay=*/-1);
  SceneTransitionController::LoadScene("first");
  EXPECT_EQ(
      TakeErrors(),
      Lines{"Scene transition already running. Failed to take the request on new loaded scene : first"});
  RunSeconds(0.2f);
  EXPECT_EQ(scenes::Active().name, "second");

  bool isLoaded = false;
  SceneTransitionController::LoadScene(
      "first", {}, [&] { isLoaded = true; }, 1, 0, scenes::Mode::Additive);
  ASSERT_TRUE(RunUntil([&] { return isLoaded; }));
  EXPECT_EQ(scenes::Active().name, "second");
}

TEST_F(SceneTransitionTest, AFailureEndsTheTransitionAndMakesWayForTheNext) {
  const auto neverLoaded = [] { ADD_FAILURE(); };
  SceneTransitionController::LoadScene("nowhere", {}, neverLoaded);
  // Throws only on the last report, just before the scene would open, so "first" has to stay
  // active.
  const auto failLate = [](float progress) {
    if (progress == 1) throw std::runtime_error("oops");
  };
  SceneTransitionController::LoadScene("second", failLate, neverLoaded);
  RunSeconds(1);
  EXPECT_EQ(TakeErrors().size(), 2u);
  EXPECT_EQ(scenes::Active().name, "first");

  SceneTransitionController::LoadScene("second");
  RunSeconds(1);
  EXPECT_EQ(scenes::Active().name, "second");
}

}  // namespace
}  // namespace quorin::core
