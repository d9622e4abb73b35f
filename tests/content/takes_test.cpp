/*
 * Plays each level's recorded passing and failing takes and checks that the verdict stays the same
 * across screens, frame rates, hitches and slightly different drags. ExpectOutcome is the common
 * path: it opens the level, performs the take, looks for the stuntman in the picture and then
 * compares the outcomes. Tests change the fixture's frame time, screen size or hitch settings
 * before calling it, since it opens the level anew each time.
 */
#include <set>

#include "content/kit/set/pose_handle.h"
#include "platform/render/camera.h"
#include "tests/playtest/level_test.h"

namespace {

using namespace playtest;

struct Screen {
  int framesPerSecond;
  Vec2 size;
};

// Two portrait shapes, 9:16 and the taller 9:19.5, each at 20, 30 and 60 frames a second.
const std::vector<Screen> kScreens{{20, {540, 960}},   {30, {540, 960}},   {60, {540, 960}},
                                   {20, {1080, 2340}}, {30, {1080, 2340}}, {60, {1080, 2340}}};

// Works on its own copy of the take and changes drags alone, so taps and waits keep their timing.
Take WithDragsScaled(Take take, float factor) {
  for (Step& step : take) {
    if (auto* drag = std::get_if<playtest::Drag>(&step.action)) drag->by *= factor;
  }
  return take;
}

/// Runs once for each level in the playing order.
class TakesTest : public LevelTest, public testing::WithParamInterface<std::string> {
 public:
  using LevelTest::LevelNames;

 protected:
  TakesTest() { frameSeconds = 1 / 30.f; }

  playtest::Take Passing() const { return TakeOf(GetParam() + ".pass"); }
  playtest::Take Failing() const { return TakeOf(GetParam() + ".fail"); }

  void ExpectOutcome(const playtest::Take& take, const std::string& outcome) {
    Open(GetParam());
    Do(take);
    ExpectStuntmanInThePicture();
    // Long enough for a second verdict to bring up its panel.
    Do("wait 4.5");
    // The list must hold exactly one entry, so a second verdict during the wait fails even if it
    // repeats the first.
    EXPECT_EQ(Outcomes(), Lines{outcome});
    EXPECT_EQ(TakeErrors(), Lines{});
  }

  void ExpectOutcomeOnEveryScreen(const playtest::Take& take, const std::string& outcome) {
    for (const Screen& screen : kScreens) {
      SCOPED_TRACE(fmt::format("{} frames a second, {} pixels high", screen.framesPerSecond, screen.size.y));
      frameSeconds = 1.f / screen.framesPerSecond;
      device.screenSize = screen.size;
      ExpectOutcome(take, outcome);
    }
  }

  static void ExpectStuntmanInThePicture() {
    const Vec3 hips = scenes::FindTagged("Player")->transform().Position();
    // A point behind the camera can still project to plausible x and y, hence the check that z is
    // positive. On a 540 by 960 screen the hips must lie between 54 and 486 across and between 192
    // and 768 in height.
    const Vec3 pixel = Camera::Main()->WorldToScreen(hips);
    const Vec2 share = Vec2(pixel) / Device::Current().screenSize;
    EXPECT_TRUE(pixel.z > 0 && share.x > 0.1f && share.x < 0.9f && share.y > 0.2f && share.y < 0.8f)
        << "he ends at " << share.x << ", " << share.y << " of the screen";
  }
};

TEST_P(TakesTest, ThePassingTakeCompletesOnEveryScreen) {
  ExpectOutcomeOnEveryScreen(Passing(), "complete");
}

TEST_P(TakesTest, TheUntouchedPoseFallsOnEveryScreen) {
  ExpectOutcomeOnEveryScreen(Failing(), "fail");
}

TEST_P(TakesTest, BothTakesKeepTheirOutcomesOnABusyMachine) {
  hitchShare = 0.05f;
  for (const std::uint32_t seed : {1, 2, 3}) {
    SCOPED_TRACE(fmt::format("hitches picked by seed {}", seed));
    hitchSeed = seed;
    ExpectOutcome(Passing(), "complete");
    ExpectOutcome(Failing(), "fail");
  }
}

TEST_P(TakesTest, ThePassingPoseHasRoomToSpare) {
  for (const float factor : {0.85f, 1.15f}) {
    SCOPED_TRACE(fmt::format("drags scaled by {}", factor));
    ExpectOutcome(WithDragsScaled(Passing(), factor), "complete");
  }
}

TEST_P(TakesTest, TheSameTakeGivesTheSameRunToTheBit) {
  // Equal hashes collapse into one entry, so a size of 1 means that both runs ended with identical
  // transforms.
  std::set<std::string> hashes;
  for (int run = 0; run < 2; ++run) {
    Open(GetParam());
    Do(Failing());
    hashes.insert(HashOfTransforms());
  }
  EXPECT_EQ(hashes.size(), 1u);
}

TEST_P(TakesTest, TheStandstillWaitsWithItsHandlesClearOfEachOtherAndOfTheHud) {
  constexpr float kRadius = kit::PoseHandle::kDiameter / 2;
  Open(GetParam());
  Do("tap\nwait handles\nwait 30");
  EXPECT_EQ(Outcomes(), Lines{});

  std::vector<Vec2> others;
  for (const Ref<kit::PoseHandle>& handle : scenes::FindAll<kit::PoseHandle>()) {
    if (handle->ShownShare() == 0) continue;
    SCOPED_TRACE(fmt::format("limb {}", static_cast<int>(handle->PosedLimb())));
    // A handle that is not on the screen becomes the point (0, 0), which fails the bounds below
    // instead of being skipped.
    const Vec2 pixel = HandleOnScreen(handle->PosedLimb()).value_or(Vec2(0));
    EXPECT_TRUE(pixel.x > kRadius && pixel.x < 540 - kRadius) << pixel.x;
    // The whole disc has to fit, not just its centre: its edge must stay between 134.4 and 787.2
    // pixels. The literal sizes presume a screen of 540 by 960.
    EXPECT_TRUE(pixel.y > 960 * 0.14f + kRadius && pixel.y < 960 * 0.82f - kRadius) << pixel.y;
    // Centres at least two radii apart mean that discs may touch but not overlap.
    for (const Vec2 other : others) EXPECT_GE(glm::distance(pixel, other), 2 * kRadius);
    others.push_back(pixel);
  }
  EXPECT_FALSE(others.empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, TakesTest, testing::ValuesIn(TakesTest::LevelNames()),
                         [](const auto& level) { return level.param; });

}  // namespace
