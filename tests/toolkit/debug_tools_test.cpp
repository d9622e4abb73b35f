/*
 * Checks the frame rate readout over simulated frames of chosen length, and the numbering of
 * screenshot files across engine restarts.
 */
#include "platform/engine/input.h"
#include "platform/storage/files.h"
#include "tests/support/engine_test.h"
#include "toolkit/debug/capture_screen_shot.h"
#include "toolkit/debug/fps_reporter.h"

namespace {

using DebugToolsTest = EngineTest;

TEST_F(DebugToolsTest, TheReadoutHoldsASlowFrameForASecondAndIgnoresAStillOne) {
  const auto label = Spawn<Text>([](Text& made) { made.object().Add<FPSReporter>()->clearFPSlock = true; });
  RunSeconds(1.2f);
  EXPECT_EQ(label->text, "FPS: 50\nMin: 50");
  EXPECT_EQ(Device::Current().targetFrameRate, 9001);

  // One frame of 1/8 second reads as 8 FPS; the step of length 0 after it must not disturb the
  // readout.
  engine->Step(1 / 8.f);
  engine->Step(0);
  EXPECT_EQ(label->text, "FPS: 8\nMin: 8");
  RunSeconds(0.9f);
  EXPECT_EQ(label->text, "FPS: 50\nMin: 8");
  // Now 1.1 seconds have passed since the slow frame, so the minimum is released.
  RunSeconds(0.2f);
  EXPECT_EQ(label->text, "FPS: 50\nMin: 50");
}

TEST_F(DebugToolsTest, ScreenshotsAreNumberedOnAcrossRestarts) {
  device.screenSize = {32, 32};
  for (const char* expected : {"/shots/shot0.png", "/shots/shot1.png"}) {
    // The number has to come from the stored count, as the component is new each round.
    Restart();
    Spawn<CaptureScreenShot>([](CaptureScreenShot& made) { made.fileName = "shots/shot"; });
    input::SendKey("insert", true);
    RunFrames(3);
    EXPECT_EQ(files::Read(device.dataFolder + expected).substr(1, 3), "PNG");
  }
  EXPECT_EQ(prefs::GetInt("VEKT_SCREEN_CAPTURE_COUNT"), 2);
}

}  // namespace
