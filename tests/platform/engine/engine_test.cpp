/*
 * Plays stretches of time through the engine and counts the frames, callbacks and draws that come
 * out.
 */
#include <tuple>

#include "platform/engine/timing.h"
#include "tests/support/engine_test.h"

namespace {

using PlayTest = EngineTest;

TEST_F(PlayTest,
       AStretchIsCutToATenthOfASecondAndPlayedInEqualFramesOfAtMostAThirtiethOfWhichTheLastIsDrawn) {
  int drawn = 0;
  engine->drawing.Add([&drawn] { ++drawn; });
  // Each row holds the seconds asked for, the frames and their length. 0.05 is one and a half
  // thirtieths, hence two frames of 0.025; a negative stretch still plays one frame, of no length.
  const std::tuple<float, int, float> cases[]{
      {0.01f, 1, 0.01f}, {0.05f, 2, 0.025f}, {0.1f, 3, 0.1f / 3}, {0.5f, 3, 0.1f / 3}, {-1, 1, 0}};
  for (const auto& [seconds, frames, each] : cases) {
    SCOPED_TRACE(seconds);
    drawn = 0;
    int seen = 0;
    const std::int64_t before = timing::Frame();
    engine->Play(seconds, [&seen] { ++seen; });
    EXPECT_EQ(timing::Frame() - before, frames);
    EXPECT_EQ(seen, frames);
    EXPECT_FLOAT_EQ(timing::RealDelta(), each);
    EXPECT_EQ(drawn, 1);
  }
}

}  // namespace
