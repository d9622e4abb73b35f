#include "levels/scripted/train_jump.h"

#include "content/kit/places/country/mountain_station.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/props/scenery/finish_line.h"
#include "content/kit/props/vehicles/train.h"
#include "content/kit/set/camera_swing.h"
#include "content/kit/set/path_tools.h"
#include "content/kit/set/paths.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"
#include "platform/particles/stock_effects.h"

namespace level_scenes {
namespace {

using namespace kit;
using ostaryn::LevelJumpTheTrain;
using Controller = ostaryn::StuntmanBehaviourJumpTheTrain;
using Moment = Controller::Moment;

// He runs along a footbridge whose middle is missing. The railway crosses below, from left to right.
constexpr float kTakeOff = 10.5f;
constexpr float kStandstill = 12.9f;
constexpr float kRailway = 14;
constexpr float kLanding = 18;
constexpr float kFinish = 26;

constexpr float kSpeed = 5.5f;
constexpr paths::Leap kLeap{.takeOff = kTakeOff,
                            .landing = kLanding,
                            .height = 0.75f,
                            .end = kFinish + 0.3f,
                            .shift = {0, places::kFootbridgeHeight, 0}};
constexpr int kCarriages = 3;

const Vec3 kAlongRailway{0, 90, 0};

/// The train pulls in until its funnel is on his line, and waits with leaving until he is over it.
AnimatorController Timetable() {
  const auto trainAt = [](std::vector<Track::Key> keys) {
    return Track{.target = "Train", .property = Track::Property::Position, .keys = std::move(keys)};
  };
  const Vec3 atStop{0, 0, -90};
  const Vec3 atGo{0, 0, -35};
  const AnimationClip arrival(
      {trainAt({{0, {-9, 0, 0}}, {1, kZero}}), {.target = "Signal arm", .keys = {{0, atStop}}}});
  const AnimationClip departure({trainAt({{0, kZero}, {2, kZero}, {4, {5, 0, 0}}, {14, {60, 0, 0}}}),
                                 {.target = "Signal arm", .keys = {{0, atStop}, {0.6f, atGo}}}});
  return AnimatorController(Motion::Scrub("PlatformEnter", arrival)).When("IsExit", departure, {.fade = 0});
}

void Signal(SceneObject& station) {
  const MeshBuilder pole = MeshBuilder().Rod({.to = {0, 3.3f, 0}, .radius = 0.07f, .segments = 6});
  const MeshBuilder arm =
      MeshBuilder()
          .Box({.at = {0, 0.45f, 0}, .size = {0.24f, 1.1f, 0.06f}, .color = Rgb(0xe2443a)})
          .Box({.at = {0, 0.75f, 0}, .size = {0.25f, 0.16f, 0.08f}});
  Prop(*Prop(station, "Signal", pole, {-2.5f, 0, 2.1f}, {0, -90, 0}), "Signal arm", arm, {0, 3, -0.1f});
}

/// The funnel smokes only while the train moves, so that it never hides his legs.
Ref<ParticleSystem> Smoke(SceneObject& train) {
  ParticleEffect smoke = effects::Steady(effects::Puff(), 12);
  smoke.spread = 15;
  smoke.size = {0.4f, 0.7f};
  return Emitter(train, smoke, props::kFunnelBounds.at + kUp * 0.7f);
}

Ref<SceneObject> Train(Set& set, SceneObject& station) {
  const Ref<SceneObject> train = Prop(station, "Train", props::Train(kCarriages), kZero, kAlongRailway);
  set.Hazard(*train, props::kFunnelBounds);
  for (const shape::Box& box : props::TrainBounds(kCarriages)) Solid(*train, box);
  return train;
}

AnimatorController Moves() {
  // The path's slope leaves him tilted back by about 15 degrees, which the hips make up for.
  const Pose flying{.aloft = true,
                    .hips = {.pitch = 104},
                    .spine = {.pitch = -10},
                    .head = {.pitch = -45, .turn = 25},
                    .legs = {.spread = 4, .bend = 12, .toe = 35},
                    .leftLeg = {.swing = 114},
                    .rightLeg = {.swing = 70}};
  Pose heroic = flying;
  heroic.arms = {.swing = 165, .spread = 20, .bend = 8};
  heroic.rightArm = {.swing = -15, .spread = 12};
  return AnimatorController(clips::Idle())
      .When("Run", clips::Run())
      .When("Jump", clips::Jump(), {.fade = 0.08f})
      .When("SupermanPose", Motion::Blend("Blend", {Hold(flying), Hold(heroic)}))
      .When("JumpRoll", clips::Roll(), {.then = "Run"})
      .When("Celebrate", clips::Celebrate());
}

/// Adds the script that brings the train in as he runs.
Ref<LevelJumpTheTrain> AddStationMaster(Set& set, Ref<Animator> station) {
  SceneObject& stuntman = *set.stuntman.object;
  const auto level = stuntman.Add<LevelJumpTheTrain>();
  level->_animatorForTrainsStation = station;
  level->_stuntPreviewPosition = MarkPlace(set.path, kStandstill - kSpeed * Controller::kSlowDownSeconds / 6);
  level->_pathCreatorInterpolator = TrackProgress(set.path, set.carrier);
  return level;
}

void WireFall(Set& set, Ref<Controller> stunt, Ref<Animator> timetable) {
  set.KnockDown(stunt, 9.5f);
  // The driver does not pull out with a stuntman on the line.
  set.OnFall().Add(timetable, &Component::SetEnabled, false);
  // The camera rises as it follows him down, so as not to end up on the platform beside him.
  SwingOn(set.OnFall(), stunt->_vCam2, {.yaw = -96, .pitch = 26, .distance = 6.6f, .offset = {0, 0.2f, 0}});
}

void PlaceCameras(Set& set, Controller& stunt) {
  stunt._vCam1 = set.Film({.priority = 3, .yaw = -24, .pitch = 14, .distance = 9, .offset = {0, 0.1f, 1}});
  // A little ahead of the locomotive, so that he shows against the far trees rather than the cab, and a
  // little above the funnel, so that its mouth opens on his line.
  stunt._vCam2 = set.Film({.yaw = -104, .pitch = 10, .distance = 7.5f, .offset = {0, -0.4f, 0.3f}});
  stunt._vCam2->damping = 0.1f;
  stunt._vCam3 = set.Film({.yaw = -155, .pitch = 12, .distance = 7.5f, .offset = {0, 0.3f, 0}});
}

}  // namespace

void TrainJump(Scene& scene) {
  Set set(scene, {.objective = "Stretch both legs out behind you to fly over the funnel!",
                  .atmosphere = places::MountainAir()});
  places::MountainStation(scene, {.bridgeStart = -6,
                                  .gapStart = kTakeOff + 0.3f,
                                  .railway = kRailway,
                                  .gapEnd = kLanding - 0.5f,
                                  .bridgeEnd = kFinish + 8});
  FilmCrew(scene, {-4.5f, places::kPlatformHeight, kRailway - 4.2f}, {0, 0, kRailway});
  FinishLine(scene, {.at = {0, places::kFootbridgeHeight, kFinish - 0.5f}, .width = 2.4f});

  SceneObject& station = *scene.Create("Station", {0, 0, kRailway});
  const Ref<ParticleSystem> smoke = Smoke(*Train(set, station));
  Signal(station);
  const Ref<Animator> timetable = station.Add<Animator>(Timetable());

  const auto stunt =
      set.Cast<Controller>({.path = paths::WithLeap(kLeap), .speed = kSpeed, .moves = Moves()});
  const auto level = AddStationMaster(set, timetable);
  stunt->obstacle = station;
  PlaceCameras(set, *stunt);

  stunt->Subscribe(Moment::FirstSequence, smoke, &ParticleSystem::Play);
  stunt->Subscribe(Moment::SecondSequence, smoke, &ParticleSystem::Stop);
  set.OnReach(kTakeOff - 0.3f).Add(level, &LevelJumpTheTrain::JumpPose);
  set.ToFreezeAt(kStandstill, Controller::kSlowDownSeconds).Add(stunt, &Controller::SecondSequence);
  Event<>& landing = set.OnReach(kLanding - 0.7f);
  landing.Add(stunt, &Controller::ActiveRun);
  landing.Add(level, &LevelJumpTheTrain::ChangeCameraForPostStunt);
  landing.Add(smoke, &ParticleSystem::Play);
  set.OnFinish(kFinish).Add(stunt, &Controller::Celebrate);
  WireFall(set, stunt, timetable);
}

}  // namespace level_scenes
