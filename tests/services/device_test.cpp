/*
 * Runs the device services on screens of many shapes and checks the class a screen is given, the
 * events and object variants chosen for it, and the positions and sizes worked out from the
 * camera's view. StartOn is the usual way in: it sets the screen, restarts and spawns the camera
 * and the manager that the other services are tested with. Handlers append labels to raised, so
 * one string shows both which events came and how often.
 */
#include "platform/engine/engine_state.h"
#include "platform/engine/timing.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/storage/prefs.h"
#include "platform/ui/ui_rect.h"
#include "platform/window/vertical_sync.h"
#include "services/device/device_info_manager.h"
#include "services/device/device_position_optimization_agent.h"
#include "services/device/device_scale_optimization_agent.h"
#include "services/device/different_device_event.h"
#include "tests/support/engine_test.h"

namespace quorin::gameplay::service {
namespace {

class DeviceTest : public EngineTest {
 protected:
  /// Starts afresh on that screen, with a camera at (1, 2) whose view is 10 units high.
  Ref<DeviceInfoManager> StartOn(Vec2 screenSize) {
    // Set before the restart so that the new engine starts with it; a change in mid-run goes
    // through Device::Current() instead.
    device.screenSize = screenSize;
    Restart();
    raised.clear();
    Spawn<Camera>([](Camera& camera) {
      camera.orthographic = true;
      camera.transform().SetPosition({1, 2, -10});
    });
    return Spawn<DeviceInfoManager>();
  }

  void Record(Event<>& event, const char* name) {
    event.Add([=, this] { raised += name; });
  }

  // Labels the events by screen shape, as the first test does for the manager's differently named
  // ones, so that both can be compared with the same text.
  void RecordAll(DeviceOptimizedEvent& events) {
    Record(events.OnIPhoneLowEndDevicesEvent, "2:3");
    Record(events.OnAndroid10x16DevicesEvent, "10:16");
    Record(events.OnAndroid10x17DevicesEvent, "10:17");
    Record(events.OnIPhoneDevicesEvent, "9:16");
  }

  static Ref<Transform> NewTransform() { return SceneObject::Create("Thing")->transform(); }

  std::string raised;
};

TEST_F(DeviceTest, SortsAScreenIntoItsClassAndRaisesThatClassesEvents) {
  struct Case {
    Vec2 screen;
    Vec2 aspect;
    float positionFactor;
    std::string event;
  };
  // A screen need not match its class exactly: 600 x 1024 is 0.586, close to 10:17 at 0.588, and
  // 2340 x 1080 lying on its side goes with 9:16 though it is longer. A square fits no class, so
  // its ratio and factor are zero and no event comes.
  for (const Case& test : {Case{{1080, 1920}, {9, 16}, 3, "9:16"},
                           {{2340, 1080}, {9, 16}, 4.09375f, "9:16"},
                           {{600, 1024}, {10, 17}, 1, "10:17"},
                           {{800, 1280}, {10, 16}, 1.63333f, "10:16"},
                           {{320, 480}, {2, 3}, 1, "2:3"},
                           {{500, 500}, {0, 0}, 0, ""}}) {
    SCOPED_TRACE(test.screen.x);
    const auto manager = StartOn(test.screen);
    Record(manager->OnAndroidLowEndDevicesEvent, "2:3");
    Record(manager->OnAndroid10x16DevicesEvent, "10:16");
    Record(manager->OnAndroid10x17DevicesEvent, "10:17");
    Record(manager->OnAndroid09x16DevicesEvent, "9:16");
    RunFrames(2);
    // Empties raised as it compares, so the check below sees only what InvokeDeviceEvent adds.
    EXPECT_EQ(std::exchange(raised, ""), test.event);
    EXPECT_EQ(manager->GetAspectRatio(), test.aspect);
    EXPECT_NEAR(manager->GetUIPositionFactor(), test.positionFactor, 1e-4f);
    // The square screen counts as portrait.
    EXPECT_EQ(manager->IsPortraitMode(), test.screen.x != 2340);

    const auto events = Spawn<DifferentDeviceEvent>();
    for (int entry = 0; entry < 2; ++entry) RecordAll(events->deviceOptimizedEvent.emplace_back());
    events->InvokeDeviceEvent();
    // Called without an index, InvokeDeviceEvent goes through both entries, hence the doubled
    // label.
    EXPECT_EQ(raised, test.event + test.event);
  }
}

TEST_F(DeviceTest, MeasuresAgainOnlyWhenAskedAndKeepsTheLastClass) {
  const auto manager = StartOn({1080, 1920});
  Device::Current().screenSize = {1024, 768};
  RunFrames();
  // Still measured on the old screen: a view 10 high is 10 * 1080 / 1920 = 5.625 wide, and 0.9 of
  // that is 5.0625 by 9.
  EXPECT_TRUE(IsNear(manager->GetScaledValueForSprite(0.9f), {5.0625f, 9, 1}));

  manager->ReCalculateDeviceInfo();
  // On the wide screen the 10 goes to the width, and the height is 10 * 768 / 1024 = 7.5. The
  // class stays 9:16, as measuring again does not sort the screen again.
  EXPECT_TRUE(IsNear(manager->GetScaledValueForSprite(1), {10, 7.5f, 1}));
  EXPECT_EQ(manager->GetAspectRatio(), Vec2(9, 16));
}

TEST_F(DeviceTest, WipesThePreferencesOnceForEachVersion) {
  // Stores a value, restarts with the reset switched on and tells whether the value is still
  // there.
  const auto survivesStart = [&] {
    prefs::SetInt("coins", 5);
    Restart();
    Spawn<DeviceInfoManager>([](auto& manager) { manager.resetPlayerPrefAtBegining = true; });
    RunSeconds(1);
    return prefs::HasKey("coins");
  };
  EXPECT_FALSE(survivesStart());
  // The marker carries the version in its name and has to be written after the wipe, or it would
  // be lost with the rest. It is what lets the second start keep the coins.
  EXPECT_EQ(prefs::GetInt("HAS_RESET_PLAYERPREF_1.0"), 1);
  EXPECT_TRUE(survivesStart());
  application.version = "1.1";
  EXPECT_FALSE(survivesStart());
}

TEST_F(DeviceTest, ACopySetsTheFrameRateButWipesNothing) {
  const auto first = StartOn({540, 960});
  prefs::SetInt("coins", 5);
  scenes::Load("second");
  RunFrames();
  // The first manager lives on through the scene change, so this one removes itself. Its frame
  // rate is applied all the same, but its reset is not, and the coins stay.
  const auto copy = Spawn<DeviceInfoManager>([](auto& manager) {
    manager.resetPlayerPrefAtBegining = true;
    manager.targetedFramePerSec = 24;
  });
  RunFrames();

  EXPECT_TRUE(first && !copy);
  EXPECT_EQ(prefs::GetInt("coins"), 5);
  EXPECT_EQ(Device::Current().targetFrameRate, 24);
  EXPECT_EQ(EngineState<VerticalSync>().count, 0);
}

TEST_F(DeviceTest, TheOverlayShowsFrameTimeAndGameSpeedInTheTopLeftCorner) {
  const auto manager = StartOn({540, 960});
  EXPECT_TRUE(screen::Describe().flats.empty());
  manager->showFPS = manager->showGameSpeed = true;
  timing::SetScale(0.5f);
  RunSeconds(3);

  const DrawList list = screen::Describe();
  // Screen heights count upwards from the bottom, so the first line of height 19 has its middle at
  // 950.5 and the second at 931.5.
  float middle = 960 - 19 / 2.f;
  std::size_t line = 0;
  // Halving the game speed shows in the second line only; the frame time is measured in real time
  // and stays at 20 ms.
  for (const char* text : {"20.0 ms (50 fps)", "0.5"}) {
    const auto& label = std::get<FlatText>(list.flats.at(line++).content);
    const TextLayout expected = font::Layout(text, {.size = 19});
    EXPECT_TRUE(std::ranges::equal(label.layout.glyphs, expected.glyphs, {}, &PlacedGlyph::glyph,
                                   &PlacedGlyph::glyph));
    // A centre at half the text's width puts its left edge at the edge of the screen.
    EXPECT_TRUE(IsNear({label.center, 0}, {expected.size.x / 2, middle, 0}));
    middle -= 19;
  }
}

TEST_F(DeviceTest, PinsObjectsToTheView) {
  // The view reaches 5 units up and down from the camera, so half its width is 5 * 500 / 1000 =
  // 2.5 on the tall screen and 10 on the wide one.
  for (const auto& [screen, halfWidth] : {std::pair{Vec2(500, 1000), 2.5f}, {Vec2(1000, 500), 10.f}}) {
    StartOn(screen);
    const Ref<Transform> listed = NewTransform(), unlisted = NewTransform();
    const auto agent = Spawn<DevicePositionOptimizationAgent>([&](auto& it) {
      // The empty entry comes first to show that it is passed over and the one after it still
      // placed.
      it.positionalObject = {{}, {listed, {1, -1}}};
      it.enableScaleWithAxis = true;
      it.scaledWithAxis = {0.5f, 0.2f};
    });
    listed->SetPosition(kOne);
    RunFrames();
    // The axis scale shortens the offset: x is 1 + halfWidth * 0.5, and y is 2 - 5 * 0.2 = 1. The
    // depth of 1 set above becomes 0.
    EXPECT_TRUE(IsNear(listed->Position(), {1 + halfWidth / 2, 1, 0}));

    agent->SetPositionOfObject(listed, {-1, 1});
    agent->SetPositionOfObject(unlisted, {-1, 1});
    // A position set by hand ignores the axis scale and goes right to the corner, with y at 2 + 5
    // = 7. An object that is not in the list is left where it was.
    EXPECT_TRUE(IsNear(listed->Position(), {1 - halfWidth, 7, 0}));
    EXPECT_EQ(unlisted->Position(), kZero);
  }
}

TEST_F(DeviceTest, ScalesObjectsAndSizesRectangles) {
  StartOn({500, 1000});
  const Ref<Transform> plain = NewTransform(), panel = NewTransform();
  const Ref<UiRect> rect = panel->object().Add<UiRect>();
  Spawn<DeviceScaleOptimizationAgent>([&](auto& it) { it.scalableObject = {{0.5f, plain}, {}, {1, panel}}; });
  RunFrames();

  // The view is 5 by 10, and half of it is 2.5 by 5.
  EXPECT_EQ(plain->LocalScale(), Vec3(2.5f, 5, 1));
  // An object with a rectangle gets the size of the view there and keeps a scale of 1; scaling it
  // as well would enlarge it twice.
  EXPECT_EQ(rect->size, Vec2(5, 10));
  EXPECT_EQ(panel->LocalScale(), kOne);
}

TEST_F(DeviceTest, ShowsTheScreensVariantAloneOrElseTheFirstAsWell) {
  struct Case {
    Vec2 screen;
    std::array<bool, 3> shown;
    std::string event;
  };
  // With a variant of its own, a screen shows that one and hides the others. The last two have
  // none, so the first is switched on and the rest stay as they were, which leaves 17:10, active
  // since its creation, visible too.
  for (const Case& test : {Case{{1080, 1920}, {false, true, false}, "9:16"},
                           {{600, 1024}, {false, false, true}, "10:17"},
                           {{800, 1280}, {true, false, true}, "10:16"},
                           {{768, 1024}, {true, false, true}, "2:3"}}) {
    StartOn(test.screen);
    // The reference points into the list, so no further entry may be added while it is in use. The
    // entry must also be filled before the first frames run, since they do the choosing.
    DeviceOptimizedObject& entry = Spawn<DifferentDeviceEvent>()->deviceOptimizedObject.emplace_back();
    RecordAll(entry);
    entry.objectWith4x3 = SceneObject::Create("4:3");
    entry.objectWith4x3->SetActive(false);
    entry.objectWith16x9 = SceneObject::Create("16:9");
    entry.objectWith16x9->SetActive(false);
    entry.objectWith17x10 = SceneObject::Create("17:10");
    RunFrames();

    const std::array shown{entry.objectWith4x3->IsActive(), entry.objectWith16x9->IsActive(),
                           entry.objectWith17x10->IsActive()};
    EXPECT_EQ(shown, test.shown) << test.event;
    EXPECT_EQ(raised, test.event);
  }
}

TEST_F(DeviceTest, AnEventIndexOutsideTheTableIsAnError) {
  StartOn({540, 960});
  const auto events = Spawn<DifferentDeviceEvent>([](auto& it) { it.deviceOptimizedEvent.resize(1); });
  // With a single entry only index 0 is valid; -1 and 1 log one error apiece.
  for (const int index : {-1, 0, 1}) events->InvokeDeviceEvent(index);
  EXPECT_EQ(TakeErrors().size(), 2u);
}

}  // namespace
}  // namespace quorin::gameplay::service
