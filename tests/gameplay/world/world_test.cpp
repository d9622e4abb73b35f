/*
 * Covers three parts of the world: maps chosen by level, a sun that moves through one day, and
 * vibration behind a stored switch. The map fixture builds three maps of five levels and condenses
 * what is visible into a short string, so one comparison covers maps and props together. The day
 * fixture fixes the frame time and uses a red to blue gradient, which makes the blue channel a
 * direct reading of the day's progress.
 */
#include "gameplay/world/day_night_cycle_lighting.h"
#include "gameplay/world/geo_location_manager.h"
#include "gameplay/world/haptic_feedback_controller.h"
#include "tests/support/engine_test.h"

namespace quorin::gameplay {
namespace {

class MapTest : public EngineTest {
 protected:
  MapTest() {
    for (const char* name : {"A", "B", "C"}) {
      // The size is read before the push, so the ranges become 1 to 5, 6 to 10 and 11 to 15.
      const int first = 1 + 5 * std::ssize(maps->mapInfo);
      maps->mapInfo.push_back({.levelRange = {first, first + 4},
                               .mapName = name,
                               .mapContainer = SceneObject::Create(name),
                               .activeObjects = {SceneObject::Create("Prop")}});
    }
  }

  /// The names of the maps that are on, each with a "+" if its prop is.
  std::string Shown() const {
    std::string shown;
    for (const MapInfo& map : maps->mapInfo) {
      if (map.mapContainer->IsActive()) shown += map.mapName;
      if (map.activeObjects[0]->IsActive()) shown += "+";
    }
    return shown;
  }

  Ref<GeoLocationManager> maps = Spawn<GeoLocationManager>();
};

TEST_F(MapTest, ALevelSelectsItsRangeOrElseTheLastMap) {
  std::string names;
  // Levels count from 0 but ranges from 1, so level 4 is matched as 5 and still gets A, while 5
  // gets B. Both 99 and -1 match no range and fall back to C.
  for (const int level : {0, 4, 5, 9, 10, 99, -1}) names += maps->GetMapNameForCurrentLevel(level);
  EXPECT_EQ(names, "AABBCCC");
}

TEST_F(MapTest, AMapReplacesThoseThatLeadUpToIt) {
  maps->ActivateMap(0);
  EXPECT_EQ(Shown(), "A+B+");
  maps->ActivateMap(12);
  // C, the map of level 12 itself, stays on through this call.
  maps->DeactivateMap(12);
  EXPECT_EQ(Shown(), "C+");

  maps->DeactiveObjectForMapForCurrentLevel(12);
  // Activating the map again must not bring back a prop that was switched off on its own.
  maps->ActivateMap(12);
  EXPECT_EQ(Shown(), "C");
  maps->ActivateMap(0);
  EXPECT_EQ(Shown(), "A+");
}

TEST_F(MapTest, ABadIndexOrAnEmptyTableIsAnError) {
  EXPECT_EQ(maps->GetLevelRange(3), glm::ivec2(0));
  EXPECT_EQ(maps->GetMapName(-1), "");
  maps->mapInfo.clear();
  maps->ActivateMap(0);
  maps->ActiveObjectForMapForCurrentLevel(0);
  EXPECT_FALSE(maps->GetBackgroundMusicForCurrentLevel(0));
  // Two errors come from the indices on either side of the table, and three from the calls on the
  // emptied one.
  EXPECT_EQ(TakeErrors(), Lines(5, "Invalid MapIndex"));
}

class DayTest : public EngineTest {
 protected:
  DayTest() {
    frameSeconds = 0.033f;
    cycle->directionalLight = sun;
    cycle->directionalLightingColorThroughCycle = {{0, {1, 0, 0}}, {1, {0, 0, 1}}};
    cycle->directionalLightIntensityThroughCycle = Curve::Linear(0, 2);
    cycle->eulerAngleOfDirectionalLightOnSunSet = {180, 0, 0};
  }

  Ref<DirectionalLight> sun = Spawn<DirectionalLight>();
  Ref<DayNightCycleLighting> cycle = Spawn<DayNightCycleLighting>();
};

TEST_F(DayTest, TheSunCrossesTheSkyAndStopsJustShortOfSunset) {
  // 50 frames of 0.033 s make 1.65 s, about half of 3.29 s. The 100th frame reaches 3.3 s, past
  // the end, so the last progress applied is that of frame 99: 3.267 / 3.29 = 0.993.
  cycle->StartDayLightTransition(3.29f);
  EXPECT_EQ(sun->intensity, 0);
  RunFrames(50);
  EXPECT_TRUE(IsNear(sun->transform().Forward(), kDown, 0.02f));
  EXPECT_NEAR(sun->color.b, 0.5f, 0.01f);
  EXPECT_NEAR(sun->intensity, 0.35f, 0.01f);

  RunFrames(50);
  EXPECT_FALSE(cycle->IsDayLightTransitionAlreadyRunning());
  EXPECT_NEAR(sun->color.b, 0.993f, 0.002f);
  cycle->StartDayLightTransition(0);
  EXPECT_NEAR(sun->color.b, 0.993f, 0.002f);

  // A progress above 1 is held at the sunset angle, where 180 degrees about x turn forward into
  // back.
  cycle->DayLightTransitionAsLinearInterpolation(1.5f);
  EXPECT_TRUE(IsNear(sun->transform().Forward(), kBack));
}

TEST_F(DayTest, ASecondStartBeginsTheOneDayAgain) {
  cycle->StartDayLightTransition(10);
  RunSeconds(4);
  cycle->StartDayLightTransition(20);
  RunSeconds(5);
  // Progress is 5 / 20 = 0.25, so neither the first 4 s nor the first duration of 10 carries over.
  EXPECT_NEAR(sun->color.b, 0.25f, 0.01f);
  EXPECT_EQ(TakeWarnings(), Lines{"DayLight Transtion already running"});
}

using HapticsTest = EngineTest;

TEST_F(HapticsTest, VibratesUnlessTheStoredSwitchIsOff) {
  int vibrations = 0;
  device.vibrate = [&] { ++vibrations; };
  Restart();
  Spawn<HapticFeedbackController>()->TapVibrate();
  HapticFeedbackController::Instance->DisableHapticFeedback();
  EXPECT_EQ(vibrations, 1);

  Restart();
  const Ref<HapticFeedbackController> haptics = Spawn<HapticFeedbackController>();
  // The new controller reads the stored switch, so the count stays at 1.
  haptics->TapVibrate();
  EXPECT_EQ(vibrations, 1);
  haptics->EnableHapticFeedback();
  haptics->TapVibrate();
  EXPECT_EQ(vibrations, 2);
}

}  // namespace
}  // namespace quorin::gameplay
