#include <algorithm>

#include "content/kit/set/cue.h"
#include "game/hud/ui_manager.h"
#include "game/stunt/stunt_script.h"
#include "game/triggers/generic_trigger.h"
#include "platform/engine/timing.h"
#include "tests/playtest/level_test.h"

namespace {

using namespace Taluvex;
using playtest::Outcomes;

/// The seconds in which the levels differ.
struct Timings {
  std::string scene;
  Limbs posed;
  float handles;  ///< From the start of the slow-down until the handles appear.
  float stop;     ///< The length of the slow-down.
  float resume;   ///< From Continue until he is back at full speed.
  float hold;     ///< From Continue until the pose begins to fade.
  float fade;
  float fail = 2;  ///< From a fall until the HUD hears of it.
};

// clang-format off
const std::vector<Timings> kTimings{
    // scene          posed limbs    handles  stop   resume  hold   fade
    {"jump",          kBothLegs,     2.625f,  3.5f,  2,      0.5f,  2},
    {"high_jump",     kLegsAndHead,  1.125f,  1.5f,  2,      0.85f, 1.5f},
    {"truck_slide",   {Limb::RightArm, Limb::LeftArm, Limb::RightLeg, Limb::Head},
                                     1.125f,  1.5f,  2,      1,     1.5f},
    {"wall_run",      kArmsAndLegs,  1.125f,  1.5f,  2,      1,     1.5f},
    {"shower_roll",   kAllLimbs,     0,       0.5f,  2,      0.5f,  2},
    {"truck_squeeze", kArmsAndLegs,  1.5f,    2,     2,      1.5f,  1.5f, 1.5f},
    {"pinata",        kArmsAndLegs,  1.125f,  1.5f,  2.25f,  1,     1.5f},
    {"obstacle_jump", kLegsAndHead,  1.125f,  1.5f,  2,      2,     2},
    {"gunman_car",    kBothLegs,     1.125f,  1.5f,  2,      1.5f,  1.25f},
    {"waiters",       kAllLimbs,     1.125f,  1.5f,  2,      1.5f,  1.5f, 1.5f},
    {"vehicle_ride",  kLegsAndHead,  1.875f,  2.5f,  2,      1.5f,  1.25f},
    {"board_slide",   {Limb::RightArm, Limb::LeftArm, Limb::RightLeg, Limb::Head},
                                     1.125f,  1.5f,  2,      1,     1.5f},
    {"couple",        kLegsAndHead,  0.9375f, 1.25f, 2,      1.5f,  1},
    {"ball_hit",      {Limb::Head},  1.3125f, 1.75f, 1,      1.5f,  2},
    {"trampoline",    kAllLimbs,     1.125f,  1.5f,  2,      1,     1},
    {"train_jump",    kBothLegs,     1.125f,  1.5f,  2,      1.5f,  1.25f},
    {"joust",         kLegsAndHead,  1.5f,    2,     1,      0.5f,  2},
    {"ballerina",     kAllLimbs,     2.25f,   3,     2,      0.5f,  2},
    {"sandwich",      kLegsAndHead,  1.5f,    2,     2,      0.5f,  2},
    {"baseball",      {Limb::Head},  1.5f,    2,     1,      0.5f,  2},
    {"scooter",       kBothLegs,     1.5f,    2,     0,      0.5f,  1.5f},
    {"car_flip",      {Limb::Head},  1.5f,    2,     2,      0.5f,  2},
    {"electric_wire", kLegsAndHead,  0.75f,   1,     0.5f,   0.5f,  2},
    {"prison_break",  kBothLegs,     1.5f,    2,     2,      1,     2},
};
// clang-format on

class TimingsTest : public LevelTest, public testing::WithParamInterface<Timings> {
 protected:
  static constexpr float kTolerance = 0.06f;

  TimingsTest() {
    frameSeconds = 0.01f;
    Open(GetParam().scene);
    _level = scenes::Find<StuntScript>();
    Tap();
  }

  /// Runs a frame and gives his path speed in it.
  float Step() {
    const float before = _level->DistanceTravelled();
    RunFrames();
    return (_level->DistanceTravelled() - before) / frameSeconds;
  }

  /// Stops just inside the slow-down: the first frame that takes a little, but not all, off his speed.
  void RunToTheSlowDown() {
    const auto isSlowing = [this] {
      const float share = Step() / _level->StageFields().speed;
      return share > 0.8f && share < 0.99f;
    };
    while (!isSlowing()) ASSERT_LT(timing::Now(), 30);
    _mark = timing::Now() - frameSeconds;
  }

  /// The seconds from the last mark until `condition` holds.
  float TimeUntil(const std::function<bool()>& condition) {
    EXPECT_TRUE(RunUntil(condition, 10));
    return static_cast<float>(timing::Now() - _mark);
  }

  /// Poses nothing, and takes the triggers away so that only the script's own timers run.
  void ReachContinue() {
    RunToTheSlowDown();
    for (const auto& trigger : scenes::FindAll<GenericTrigger>()) trigger->SetEnabled(false);
    for (const auto& cue : scenes::FindAll<kit::Cue>()) cue->SetEnabled(false);
    RunSeconds(4);
    _level->ActivateButton();
    Do("wait continue\nclick continue");
    _mark = timing::Now() - frameSeconds;
  }

  float Weight() const { return _level->Body().Constraint(GetParam().posed.front()).weight; }

  Ref<StuntScript> _level;
  double _mark = 0;
};

TEST_P(TimingsTest, TheRightHandlesAppearOnTime) {
  RunToTheSlowDown();
  EXPECT_NEAR(TimeUntil([this] { return Weight() > 0; }), GetParam().handles, kTolerance);
  RunSeconds(2);
  for (const Limb limb : kAllLimbs) {
    const bool isPosed = std::ranges::count(GetParam().posed, limb);
    EXPECT_EQ(playtest::HandleOnScreen(limb).has_value(), isPosed) << static_cast<int>(limb);
    EXPECT_EQ(_level->Body().Constraint(limb).weight, isPosed ? 1 : 0) << static_cast<int>(limb);
  }
}

TEST_P(TimingsTest, HeCoastsASixthOfTheSlowDownAtFullSpeed) {
  RunToTheSlowDown();
  const float start = _level->DistanceTravelled();
  RunSeconds(4);
  const float secondsAtFullSpeed =
      (_level->DistanceTravelled() - start) / _level->StageFields().speed + 1.5f * frameSeconds;
  EXPECT_NEAR(6 * secondsAtFullSpeed, GetParam().stop, kTolerance);
}

TEST_P(TimingsTest, ThePoseIsHeldAndThenFades) {
  ReachContinue();
  EXPECT_NEAR(TimeUntil([this] { return Weight() < 1; }), GetParam().hold, kTolerance);
  EXPECT_NEAR(TimeUntil([this] { return Weight() == 0; }), GetParam().hold + GetParam().fade, kTolerance);
}

TEST_P(TimingsTest, HeGathersSpeedAgain) {
  ReachContinue();
  RunSeconds(0.1f);
  float fastest = Step();
  for (float speed = Step(); speed > fastest; speed = Step()) fastest = speed;
  const float seconds = fastest > 0 ? timing::Now() - _mark : 0;
  EXPECT_NEAR(seconds, GetParam().resume, kTolerance);
}

TEST_P(TimingsTest, AFallIsReportedAfterItsDelayAndNoCelebrationUndoesIt) {
  Do("wait handles");
  for (const auto& trigger : scenes::FindAll<GenericTrigger>()) trigger->SetEnabled(false);
  _mark = timing::Now();
  _level->RagdollControl(true);
  _level->Celebrate();
  const float seconds = TimeUntil([] { return !Outcomes().empty(); });
  EXPECT_NEAR(seconds - UIManager::kPanelDelay, GetParam().fail, kTolerance);
  RunSeconds(1);
  EXPECT_EQ(Outcomes(), Lines{"fail"});
}

INSTANTIATE_TEST_SUITE_P(Levels, TimingsTest, testing::ValuesIn(kTimings),
                         [](const auto& level) { return level.param.scene; });

/// The priorities of `vCam1`, `vCam2` and `vCam3`, as far as a level has them, and then of the one other
/// camera that its scene films, if there is one.
using Priorities = std::vector<int>;

/// How the levels hand the picture from camera to camera.
struct CameraWork {
  std::string scene;
  Priorities stunt;    ///< At the standstill.
  Priorities resumed;  ///< Once the timers that Continue sets have run.
  Priorities fallen;   ///< Just after a fall at the standstill.
  int aimed;  ///< The camera, counted from 1 in the same order, that `Celebrate` turns to him; 0 for none.
  int live;   ///< The camera that films the celebration.
};

// clang-format off
const std::vector<CameraWork> kCameraWork{
    // scene          stunt          resumed        fallen         aimed  live
    {"jump",          {1, 3, 2},     {1, 2, 3},     {1, 2, 3},     3,     3},
    {"high_jump",     {1, 2},        {2, 1},        {1, 2},        1,     1},
    {"truck_slide",   {1, 2, 0},     {1, 2, 3},     {1, 2, 0},     1,     3},
    // Its third camera is `startCam`.
    {"wall_run",      {2, 0, 1},     {2, 0, 1},     {2, 0, 1},     1,     2},
    {"shower_roll",   {1, 3, 2, 0},  {1, 3, 2, 0},  {1, 2, 3, 0},  0,     4},
    // The fourth is the scene's shot from ahead, which cuts in as the trucks close.
    {"truck_squeeze", {2, 3, 1, 0},  {1, 2, 3, 0},  {1, 2, 3, 0},  2,     3},
    {"pinata",        {2, 3, 1},     {2, 1, 3},     {2, 3, 1},     1,     3},
    {"obstacle_jump", {1, 2, 0},     {1, 2, 0},     {1, 2, 0},     1,     2},
    {"gunman_car",    {1, 2, 0},     {1, 2, 3},     {1, 2, 0},     1,     3},
    {"waiters",       {2, 3, 1},     {1, 2, 3},     {1, 2, 3},     2,     3},
    {"vehicle_ride",  {1, 2, 0},     {1, 2, 3},     {1, 2, 0},     0,     3},
    {"board_slide",   {1, 2, 0},     {1, 2, 3},     {1, 2, 0},     1,     3},
    {"couple",        {1, 2, 0},     {2, 1, 3},     {1, 2, 0},     1,     3},
    {"ball_hit",      {1, 2, 0},     {1, 2, 3},     {1, 2, 0},     1,     3},
    {"trampoline",    {1, 2, 0, 0},  {2, 1, 3, 0},  {1, 2, 0, 0},  1,     3},
    {"train_jump",    {1, 2, 0},     {1, 2, 0},     {1, 2, 0},     1,     2},
    {"joust",         {2, 3, 1},     {2, 1, 3},     {2, 3, 1},     3,     3},
    {"ballerina",     {3, 4, 2, 1},  {3, 2, 4, 1},  {3, 4, 2, 1},  3,     3},
    {"sandwich",      {2, 3, 1},     {2, 1, 3},     {2, 3, 1},     3,     3},
    {"baseball",      {3, 4, 2, 1},  {3, 2, 4, 1},  {3, 4, 2, 1},  3,     3},
    {"scooter",       {2, 3, 1},     {2, 1, 3},     {2, 3, 1},     3,     3},
    {"car_flip",      {2, 3, 1},     {2, 3, 1},     {2, 1, 3},     3,     2},
    {"electric_wire", {2, 3, 1},     {2, 3, 1},     {2, 3, 1},     3,     2},
    {"prison_break",  {2, 3, 1},     {2, 1, 3},     {2, 3, 1},     3,     3},
};
// clang-format on

class CameraWorkTest : public LevelTest, public testing::WithParamInterface<CameraWork> {
 protected:
  /// Opens the level, runs to the standstill, and takes the triggers away so that only the script acts.
  void OpenAtTheStandstill() {
    Open(GetParam().scene);
    _level = scenes::Find<StuntScript>();
    Do("tap\nwait handles");
    for (const auto& trigger : scenes::FindAll<GenericTrigger>()) trigger->SetEnabled(false);
    for (const auto& cue : scenes::FindAll<kit::Cue>()) cue->SetEnabled(false);
  }

  /// In the order of `Priorities`.
  std::vector<Ref<VirtualCamera>> Cameras() const {
    std::vector<Ref<VirtualCamera>> cameras;
    const StuntScript::Stage stage = _level->StageFields();
    for (const Ref<VirtualCamera>& camera : {stage.vCam1, stage.vCam2, stage.vCam3}) {
      if (camera) cameras.push_back(camera);
    }
    const std::size_t scripted = cameras.size();
    for (const Ref<VirtualCamera>& camera : scenes::FindAll<VirtualCamera>()) {
      if (std::ranges::count(cameras, camera) == 0) cameras.push_back(camera);
    }
    EXPECT_LE(cameras.size(), scripted + 1) << "more than one camera besides the script's";
    return cameras;
  }

  Priorities PrioritiesNow() const {
    Priorities priorities;
    for (const Ref<VirtualCamera>& camera : Cameras()) priorities.push_back(camera->priority);
    return priorities;
  }

  /// The number of the camera that looks at him, or at what carries him; 0 for none, -1 for more than one.
  int Aimed() const {
    const std::vector<Ref<VirtualCamera>> cameras = Cameras();
    const Ref<Transform> him = _level->transform();
    int aimed = 0;
    for (std::size_t index = 0; index < cameras.size(); ++index) {
      const Ref<Transform> target = cameras[index]->lookAt;
      if (target != him && target != Ref(_level->transform().Parent())) continue;
      aimed = aimed == 0 ? static_cast<int>(index) + 1 : -1;
    }
    return aimed;
  }

  Ref<StuntScript> _level;
};

TEST_P(CameraWorkTest, EachBeatHandsThePictureToItsCameras) {
  OpenAtTheStandstill();
  EXPECT_EQ(PrioritiesNow(), GetParam().stunt);
  _level->ActivateButton();
  Do("wait continue\nclick continue\nwait 2.5");
  EXPECT_EQ(PrioritiesNow(), GetParam().resumed);

  for (const Ref<VirtualCamera>& camera : Cameras()) camera->lookAt = nullptr;
  _level->Celebrate();
  RunFrames();
  EXPECT_EQ(Aimed(), GetParam().aimed);
  EXPECT_EQ(LiveCamera(), Cameras().at(GetParam().live - 1));

  OpenAtTheStandstill();
  _level->RagdollControl(true);
  RunFrames();
  EXPECT_EQ(PrioritiesNow(), GetParam().fallen);
}

INSTANTIATE_TEST_SUITE_P(Levels, CameraWorkTest, testing::ValuesIn(kCameraWork),
                         [](const auto& level) { return level.param.scene; });

}  // namespace
