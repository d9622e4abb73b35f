/*
 * Sends pointer presses, moves and releases and checks what comes out as taps, drags, idleness,
 * swipes and map movement. The fixture spawns one DragReporter and collects its totals and taps in
 * vectors, so a test compares whole sequences of events. Positions are in pixels of the 1080 by
 * 2340 screen set in the constructor.
 */
#include "tests/support/engine_test.h"
#include "toolkit/input/input_manager.h"
#include "toolkit/input/map_pan_controller.h"

namespace {

class PointerInputTest : public EngineTest {
 protected:
  PointerInputTest() {
    Device::Current().screenSize = {1080, 2340};
    reporter = Spawn<DragReporter>();
    reporter->onDrag_Total.Add([this](Vec2 total) { totals.push_back(total); });
    reporter->onTap.Add([this](Vec3 position) { taps.push_back(position); });
  }

  // Needs at least one point, since front() on an empty vector is undefined.
  void Stroke(const std::vector<Vec2>& points) {
    Press(points.front());
    for (std::size_t index = 1; index < points.size(); ++index) MovePointer(points[index]);
    Release();
  }

  Ref<DragReporter> reporter;
  std::vector<Vec2> totals;
  std::vector<Vec2> taps;
};

TEST_F(PointerInputTest, AShortStrokeIsATapAndALongerOneADrag) {
  // 19 pixels still count as a tap, reported where the pointer was released; until 20 are reached
  // the total stays zero.
  Stroke({{100, 100}, {119, 100}});
  EXPECT_EQ(std::exchange(taps, {}), (std::vector<Vec2>{{119, 100}}));
  EXPECT_EQ(std::exchange(totals, {}), (std::vector<Vec2>{{0, 0}, {0, 0}}));

  // Once 20 pixels are passed the stroke stays a drag, even when it returns to within 5 of its
  // start. Totals are measured from the press.
  Stroke({{100, 100}, {120, 100}, {105, 100}, {100, 130}});
  EXPECT_EQ(totals, (std::vector<Vec2>{{0, 0}, {20, 0}, {5, 0}, {0, 30}}));
  EXPECT_TRUE(taps.empty());
}

TEST_F(PointerInputTest, ASharpTurnBeginsANewDrag) {
  reporter->angleBreak_degrees = 90;
  // The turn back at 160 still reports 60 but starts a new drag there. At 150 that drag has moved
  // only 10 pixels and reports zero; at 110 it gives 110 - 160 = -50.
  Stroke({{100, 100}, {200, 100}, {160, 100}, {150, 100}, {110, 100}});
  EXPECT_EQ(totals, (std::vector<Vec2>{{0, 0}, {100, 0}, {60, 0}, {0, 0}, {-50, 0}}));
}

TEST_F(PointerInputTest, IdlenessEndsWithAPressAndReturnsThreeSecondsAfterTheRelease) {
  std::vector<bool> changes;
  DragReporter::onIdleFlagChanged().Add([&](bool isIdle) { changes.push_back(isIdle); });
  RunSeconds(1);
  Press({1, 1});
  // Holding still for longer than three seconds must not count as idle while the pointer is down.
  RunSeconds(4);
  Release();
  RunSeconds(2.9f);
  EXPECT_EQ(changes, std::vector{false});
  RunSeconds(1);
  EXPECT_EQ(changes, (std::vector{false, true}));
}

TEST_F(PointerInputTest, EachPressGivesOneSwipeUnlessItIsTooSlow) {
  std::vector<Dir> swipes;
  Spawn<InputManager>()->onSwipe.Add([&](Dir direction) { swipes.push_back(direction); });
  const Vec2 start{500, 500};
  // An equal diagonal counts as vertical, and 17 pixels are too few for a swipe. The move back
  // through the start in each stroke must not add a second one.
  for (const Vec2 travel : {Vec2(100, 0), {-19, 0}, {30, 30}, {5, -40}, {17, 0}}) {
    Stroke({start, start + travel, start - travel});
  }
  EXPECT_EQ(swipes, (std::vector{Dir::RIGHT, Dir::LEFT, Dir::UP, Dir::DOWN}));

  Press(start);
  RunSeconds(1);
  MovePointer({0, 0});
  EXPECT_EQ(swipes.size(), 4);
  EXPECT_EQ(TakeWarnings(), Lines{"UnrecognizedInput"});
}

TEST_F(PointerInputTest, TheMapGlidesAfterADragAndStaysInRange) {
  const Ref<Transform> map = scenes::Active().Create("Map", {0, 7, 0})->transform();
  const auto pan = Spawn<MapPanController>([&](MapPanController& made) {
    made.dragReporter = reporter;
    made.dragTarget = map;
    made.positionRange = {1, 2};
    made.maxSpeed = 0.2f;
  });
  Press({100, 100});
  MovePointer({220, 100});
  // Horizontal movement goes to x and vertical to z, while the map keeps its height of 7.
  EXPECT_TRUE(IsNear(map->Position(), {0.08f, 7, 0}));
  Release();
  RunSeconds(2);
  EXPECT_TRUE(IsNear(map->Position(), {0.4f, 7, 0}));

  Press({100, 100});
  MovePointer({100, 2000});
  // 1900 pixels move the map only twice as far as 120 did, so the step is limited.
  EXPECT_TRUE(IsNear(map->Position(), {0.4f, 7, 0.16f}));

  pan->Focus(scenes::Active().Create("Far", {-9, 0, 1.5f})->transform());
  // x is clamped from -9 to -1, z = 1.5 lies within its range of 2, and the target's height is
  // ignored.
  EXPECT_TRUE(IsNear(map->Position(), {-1, 7, 1.5f}));
}

}  // namespace
