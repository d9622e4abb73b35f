/*
 * Sends raw pointer and key events and checks what polling shows in the frames after. Events sent
 * together are spread over several frames, so that code which looks once a frame misses no phase.
 */
#include "platform/engine/input.h"

#include "tests/support/engine_test.h"

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ADragWithinOneFrameStillShowsItsPressItsWayAndItsRelease) {
  input::SendPress({10, 10});
  input::SendMove({20, 20});
  input::SendRelease({30, 30});
  RunFrames();
  EXPECT_TRUE(input::PointerPressed() && input::PointerHeld());
  EXPECT_EQ(input::PointerPosition(), Vec2(10, 10));

  RunFrames();
  EXPECT_TRUE(input::PointerHeld());
  // The move and the way to the release arrive as one step, {30, 30} - {10, 10}; the release
  // itself waits for the next frame.
  EXPECT_EQ(input::Touches()[0].delta, Vec2(20, 20));

  RunFrames();
  EXPECT_TRUE(input::PointerReleased() && !input::PointerHeld());

  RunFrames();
  EXPECT_TRUE(input::Touches().empty());
  EXPECT_EQ(input::PointerPosition(), Vec2(30, 30));
}

TEST_F(InputTest, ASecondFingerNeverTakesOverThePointer) {
  Press({10, 10});
  input::SendPress({50, 50}, 1);
  RunFrames();
  EXPECT_FALSE(input::PointerPressed());
  EXPECT_EQ(input::Touches()[0].phase, input::TouchPhase::Stationary);

  Release();
  input::SendMove({60, 60}, 1);
  RunFrames();
  EXPECT_FALSE(input::PointerHeld());
  // The first finger has left the list, so index 0 is now the second one.
  EXPECT_EQ(input::Touches()[0].phase, input::TouchPhase::Moved);
}

TEST_F(InputTest, AHeldKeyCountsAsPressedInOneFrameOnly) {
  for (const bool isFirst : {true, false}) {
    // The key is not let go between the passes, so the second one sends a repeated key-down.
    input::SendKey("space", true);
    RunFrames();
    EXPECT_EQ(input::KeyPressed("space"), isFirst);
    EXPECT_TRUE(input::KeyHeld("space"));
  }
}

}  // namespace
