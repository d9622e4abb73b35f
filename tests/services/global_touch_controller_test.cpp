/*
 * Feeds simulated fingers to the touch controller and compares the events it raises, written as
 * text, with the expected lines. The fixture subscribes to the three events, and Heard empties the
 * list they write to, so an expectation covers just the frames since the last one. The controller
 * is silent until it is enabled.
 */
#include "services/touch/global_touch_controller.h"

#include "platform/engine/input.h"
#include "tests/support/engine_test.h"

namespace quorin::gameplay::service {
namespace {

class GlobalTouchControllerTest : public EngineTest {
 protected:
  GlobalTouchControllerTest() {
    Record(touches->OnTouchDown, "down");
    Record(touches->OnTouch, "held");
    Record(touches->OnTouchUp, "up");
  }

  void Record(Event<Vec3, int>& event, const char* what) {
    event.Add([=, this](Vec3 at, int index) {
      _heard.push_back(fmt::format("{} #{} {},{},{}", what, index, at.x, at.y, at.z));
    });
  }

  Lines Heard() { return std::exchange(_heard, {}); }

  const Ref<GlobalTouchController> touches = Spawn<GlobalTouchController>();

 private:
  Lines _heard;
};

TEST_F(GlobalTouchControllerTest, EachTouchRaisesOneEventAFrameUnderItsPlaceInTheList) {
  touches->EnableTouchController();
  input::SendPress({10, 20}, 4);
  input::SendPress({30, 40}, 7);
  RunFrames();
  EXPECT_EQ(Heard(), (Lines{"down #0 10,20,0", "down #1 30,40,0"}));

  // The cancelled finger still gets an up event, at its last position and under place 0. Finger 7
  // therefore moves from place 1 to place 0 only in the frame after.
  input::SendCancel(4);
  RunFrames();
  EXPECT_EQ(Heard(), (Lines{"up #0 10,20,0", "held #1 30,40,0"}));

  input::SendMove({50, 60}, 7);
  RunFrames();
  input::SendRelease({50, 60}, 7);
  RunFrames(3);
  EXPECT_EQ(Heard(), (Lines{"held #0 50,60,0", "up #0 50,60,0"}));
}

TEST_F(GlobalTouchControllerTest, IsSilentWhileDisabledAndDropsSubscribersOnlyWhenAsked) {
  Tap();
  EXPECT_EQ(Heard(), Lines{});

  touches->DisableTouchController(false);
  touches->EnableTouchController();
  Tap();
  EXPECT_EQ(Heard().size(), 2u);

  touches->DisableTouchController(true);
  touches->EnableTouchController();
  Drag({0, 0}, {9, 9});
  EXPECT_EQ(Heard(), Lines{});
}

TEST_F(GlobalTouchControllerTest, TheFirstOneOutlivesItsSceneAndALaterCopyGoes) {
  scenes::Load("second");
  RunFrames();
  const auto copy = Spawn<GlobalTouchController>([](auto& it) { it.enableOnAwake = true; });
  Record(copy->OnTouchDown, "copy");
  Tap();

  EXPECT_FALSE(copy);
  EXPECT_EQ(GlobalTouchController::Instance, touches);
  EXPECT_TRUE(touches);
  // Nothing is heard because the copy is gone before the tap reaches it, and the first controller
  // was never enabled.
  EXPECT_EQ(Heard(), Lines{});
}

}  // namespace
}  // namespace quorin::gameplay::service
