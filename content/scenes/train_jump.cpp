#include "levels/scripted/train_jump.h"

#include "content/kit/props/people/film_crew.h"
#include "content/kit/props/scenery/nature.h"
#include "content/kit/props/scenery/street.h"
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

// He runs along a footbridge whose middle is missing. The railway crosses below, from left to right.
constexpr float kTakeOff = 10.5f;
constexpr float kStandstill = 12.9f;
constexpr float kRailway = 14;
constexpr float kLanding = 18;
constexpr float kFinish = 26;

constexpr float kSpeed = 5.5f;
constexpr float kSlowDown = 1.5f;
constexpr float kDeckHeight = 2.62f;
constexpr float kPlatformHeight = 0.5f;
constexpr int kCarriages = 3;

constexpr Color kMeadow = Rgb(0x86cf62);
constexpr Color kGirder = Rgb(0x3a6fc4);
const Vec3 kAlongRailway{0, 90, 0};

void Valley(Scene& scene) {
  Ground(scene, kMeadow);
  MeshBuilder valley;
  valley.Add(props::Railway(130), {.at = {-15, 0, kRailway}, .turn = kAlongRailway});
  for (const Vec3 at : {Vec3(-105, -4, 8), Vec3(-95, 0, 55), Vec3(-52, 0, 88), Vec3(-8, 0, 105),
                        Vec3(-85, 0, -40), Vec3(-48, 0, -70), Vec3(-5, 0, -85)}) {
    valley.Add(props::Mountain(), {.at = at, .turn = {0, at.z * 3, 0}});
  }
  const MeshBuilder pine = props::Pine();
  for (const Vec3 at :
       {Vec3(-7, 0, 2), Vec3(-13, 0, 5), Vec3(-21, 0, 6), Vec3(-6, 0, -8), Vec3(-14, 0, -6), Vec3(-24, 0, 27),
        Vec3(-6, 0, 31), Vec3(-14, 0, 34), Vec3(6, 0, 33), Vec3(5, 0, -5)}) {
    valley.Add(pine, {.at = at});
  }
  Backdrop(scene, "Valley", valley);
}

/// A chalet with a clock in its gable.
MeshBuilder StationHouse() {
  const Color roof = Rgb(0x8a4b38);
  const Vec3 facing{90, 0, 0};
  return MeshBuilder()
      .Box({.at = {1.7f, 3.85f, -2}, .size = {3.9f, 0.2f, 5}, .turn = {0, 0, -30}, .color = roof})
      .Box({.at = {1.8f, 1.7f, 0}, .size = {1, 1, 0.1f}, .color = Rgb(0x9fdcf5)})
      .MirrorX()
      .Extrude({.at = {0, 0, -2},
                .outline = {{-3, 0}, {3, 0}, {3, 3}, {0, 4.75f}, {-3, 3}},
                .depth = 4,
                .color = Rgb(0xffe7b8)})
      .Box({.at = {0, 1.3f, 0}, .size = {1.2f, 2, 0.1f}, .color = kGirder})
      .Cylinder({.at = {0, 3.4f, 0}, .radius = 0.55f, .height = 0.1f, .turn = facing, .color = roof})
      .Cylinder({.at = {0, 3.4f, 0}, .radius = 0.45f, .height = 0.16f, .turn = facing})
      .Box({.at = {0, 3.55f, 0.1f}, .size = {0.06f, 0.36f, 0.02f}, .color = roof})
      .Box({.at = {0.11f, 3.4f, 0.1f}, .size = {0.26f, 0.06f, 0.02f}, .color = roof});
}

void Platforms(Scene& scene) {
  for (const float side : {-1, 1}) {
    const shape::Box slab{
        .at = {0, kPlatformHeight / 2, 0}, .size = {28, kPlatformHeight, 6}, .color = Rgb(0xdcd6cc)};
    const MeshBuilder model = MeshBuilder().Box(slab).Plane(
        {.at = {0, kPlatformHeight + 0.01f, -2.6f * side}, .size = {28, 0.2f}, .color = Rgb(0xffd23c)});
    Solid(*Prop(scene, "Platform", model, {-4, 0, kRailway + 4.15f * side}), slab);
  }
  Prop(scene, "Station house", StationHouse(), {-9, 0, kRailway + 7.2f}, {0, 180, 0});

  SceneObject& crowd = *scene.Create("Passengers", {0, kPlatformHeight, kRailway});
  MakeFigure(crowd, looks::Granny(), AnimatorController(clips::Wave()),
             {.at = {-4.6f, 0, 3.6f}, .turn = 120, .ragdoll = false});
  FilmCrew(scene, {-4.5f, kPlatformHeight, kRailway - 4.2f}, {0, 0, kRailway});
}

/// One half of the footbridge, between two z coordinates, with cones at its open end and a ramp at the other.
void BridgeHalf(Scene& scene, float farEnd, float openEnd) {
  const float length = std::abs(openEnd - farEnd);
  const float middle = (farEnd + openEnd) / 2;
  const float inwards = farEnd < openEnd ? -1 : 1;
  const shape::Box deck{
      .at = {0, kDeckHeight - 0.1f, middle}, .size = {2.6f, 0.2f, length}, .color = Rgb(0xd9a766)};

  MeshBuilder bridge;
  bridge.Box({.at = {1.3f, kDeckHeight - 0.1f, middle}, .size = {0.16f, 0.44f, length}, .color = kGirder})
      .Add(props::TrafficCone(), {.at = {0.95f, kDeckHeight, openEnd + 0.4f * inwards}, .scale = Vec3(0.7f)});
  for (float along = 1.5f; along < length; along += 4) {
    bridge.Box({.at = {1.2f, deck.at.y / 2, openEnd + along * inwards},
                .size = {0.25f, deck.at.y, 0.25f},
                .color = kGirder});
  }
  bridge.MirrorX().Box(deck);
  for (float along = 0.6f; along < length; along += 0.6f) {
    bridge.Plane({.at = {0, kDeckHeight + 0.01f, openEnd + along * inwards},
                  .size = {2.5f, 0.04f},
                  .color = props::kWood});
  }
  constexpr float kRampLength = 9;
  bridge.Wedge({.at = {0, kDeckHeight / 2, farEnd + inwards * kRampLength / 2},
                .size = {deck.size.x, kDeckHeight, kRampLength},
                .turn = {0, 90 + 90 * inwards, 0},
                .color = deck.color});
  Solid(*Prop(scene, "Footbridge", bridge), deck);
}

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
  level->_stuntPreviewPosition = MarkPlace(set.path, kStandstill - kSpeed * kSlowDown / 6);
  level->_pathCreatorInterpolator = TrackProgress(set.path, set.carrier);
  return level;
}

}  // namespace

void TrainJump(Scene& scene) {
  Set set(scene,
          {.objective = "Stretch both legs out behind you to fly over the funnel!",
           .atmosphere = {.skyTop = Rgb(0x2f8ff0), .sunDirection = {-0.6f, -0.75f, 0.15f}, .hazeEnd = 220}});
  Valley(scene);
  Platforms(scene);
  BridgeHalf(scene, -6, kTakeOff + 0.3f);
  BridgeHalf(scene, kFinish + 8, kLanding - 0.5f);
  Prop(scene, "Finish", props::FinishLine(2.4f), {0, kDeckHeight, kFinish - 0.5f});

  SceneObject& station = *scene.Create("Station", {0, 0, kRailway});
  const Ref<ParticleSystem> smoke = Smoke(*Train(set, station));
  Signal(station);
  const Ref<Animator> timetable = station.Add<Animator>(Timetable());

  const auto stunt = set.Cast<Controller>({.path = paths::WithLeap({.takeOff = kTakeOff,
                                                                    .landing = kLanding,
                                                                    .height = 0.75f,
                                                                    .end = kFinish + 0.3f,
                                                                    .shift = kUp * kDeckHeight}),
                                           .speed = kSpeed,
                                           .moves = Moves()});
  const auto level = AddStationMaster(set, timetable);
  stunt->obstacle = station;
  stunt->_vCam1 = set.Film({.priority = 3, .yaw = -24, .pitch = 14, .distance = 9, .offset = {0, 0.1f, 1}});
  stunt->_vCam2 = set.Film({.yaw = -84, .pitch = 3, .distance = 6.6f, .offset = {0, -0.3f, 0.3f}});
  stunt->_vCam2->damping = 0.1f;
  stunt->_vCam3 = set.Film({.yaw = -155, .pitch = 12, .distance = 7.5f, .offset = {0, 0.3f, 0}});

  stunt->OnFirstSequenceEvent.Add(smoke, &ParticleSystem::Play);
  stunt->OnSecondSequenceEvent.Add(smoke, &ParticleSystem::Stop);
  set.OnReach(kTakeOff - 0.3f).Add(level, &LevelJumpTheTrain::JumpPose);
  set.ToFreezeAt(kStandstill, kSlowDown).Add(stunt, &Controller::SecondSequence);
  Event<>& landing = set.OnReach(kLanding - 0.7f);
  landing.Add(stunt, &Controller::ActiveRun);
  landing.Add(level, &LevelJumpTheTrain::ChangeCameraForPostStunt);
  landing.Add(smoke, &ParticleSystem::Play);
  set.OnFinish(kFinish).Add(stunt, &Controller::Celebrate);
  set.KnockDown(stunt, 9.5f);
  // The driver does not pull out with a stuntman on the line.
  set.OnFall().Add(timetable, &Component::SetEnabled, false);
  // The camera rises as it follows him down, so as not to end up on the platform beside him.
  SwingOn(set.OnFall(), stunt->_vCam2, {.yaw = -96, .pitch = 26, .distance = 6.6f, .offset = {0, 0.2f, 0}});
}

}  // namespace level_scenes
