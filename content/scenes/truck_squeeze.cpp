#include "levels/scripted/truck_squeeze.h"

#include "content/kit/figure/tumble.h"
#include "content/kit/places/town/docks.h"
#include "content/kit/props/gags/dizzy_stars.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/props/scenery/finish_line.h"
#include "content/kit/props/vehicles/road_vehicles.h"
#include "content/kit/set/paths.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"
#include "platform/particles/stock_effects.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::LevelSix;

// He runs along x, across the trucks' road.
constexpr float kStart = -14;
constexpr float kTakeOff = -4.6f;
constexpr float kStandstill = -1.45f;
constexpr float kThrough = 1.7f;
constexpr float kLanding = 4.6f;
constexpr float kFinish = 12;
constexpr paths::Leap kLeap{.takeOff = kTakeOff,
                            .landing = kLanding,
                            .height = 0.55f,
                            .end = kFinish + 1,
                            .start = kStart,
                            .heading = 90};
constexpr float kSpeed = 8;

constexpr float kTruckSpeed = 3;
constexpr float kTruckScale = 0.9f;
constexpr float kPivotHeight = 1.3f;  ///< Any lower, and the cabs would tip into each other.
/// From the middle to each bumper at the standstill. The trucks close it just as the explosion goes off.
constexpr float kHalfGap = 0.6f;
/// The seconds at full pace until the standstill. The trucks take less long to stop than he does.
constexpr float kSecondsToStandstill =
    (kStandstill - kStart) / kSpeed - (LevelSix::kSlowDownSeconds - LevelSix::kHazardsSlowDownSeconds) / 6;
constexpr float kTruckStart = kHalfGap + kTruckSpeed * kSecondsToStandstill;

/// Gives the unturned transform at the nose of a truck that comes from `side` of z = 0, which is 1 or -1.
Ref<Transform> OncomingTruck(Set& set, LevelSix& level, float side, Color paint) {
  const Vec3 bumper = kForward * (side * kTruckStart);
  const Vehicle truck =
      Truck(set.scene, {.at = bumper + kForward * (side * kTruckScale * TruckSettings::kLength / 2),
                        .heading = side > 0 ? 180.f : 0.f,
                        .paint = paint,
                        .clearance = 0.6f});
  const Ref<Transform> pivot = set.scene.Create("Truck pivot", bumper + kUp * kPivotHeight)->transform();
  truck.object->transform().SetLocalScale(kTruckScale);
  truck.object->transform().SetParent(pivot);
  for (const shape::Box& box : truck.hull) set.Hazard(*truck.object, box);
  for (const shape::Box& box : truck.tyres) Solid(*truck.object, box);
  level.wheels.insert(level.wheels.end(), truck.wheels.begin(), truck.wheels.end());
  return pivot;
}

Ref<ParticleSystem> Explosion(Scene& scene) {
  ParticleEffect fireball = effects::Fire();
  fireball.looping = false;
  fireball.burst = 36;
  fireball.rate = 14;
  fireball.duration = 0.5f;
  fireball.spread = 85;
  fireball.speed = {3, 12};
  fireball.drag = 3.5f;
  fireball.lifetime = {0.8f, 1.4f};
  fireball.size = {0.7f, 1.5f};
  fireball.colors = {kWhite, Rgb(0xffd9b0), Rgb(0xffa878)};
  const Ref<ParticleSystem> explosion = Emitter(*scene.Create("Crash"), fireball, {0, 2, 0});

  ParticleEffect sparks = effects::Sparks();
  sparks.speed = {8, 20};
  sparks.size = {0.6f, 1.1f};
  Emitter(explosion->object(), sparks);

  ParticleEffect blaze = effects::Fire();
  blaze.rate = 18;
  blaze.radius = 0.5f;
  blaze.lifetime = {0.8f, 1.4f};
  blaze.size = {0.6f, 1.1f};
  Emitter(explosion->object(), blaze, {0, 0.3f, 0});
  return explosion;
}

AnimatorController Moves() {
  const Pose star{.aloft = true,
                  .head = {.turn = 70},
                  .arms = {.spread = 100, .bend = 5},
                  .legs = {.spread = 55, .toe = 20}};
  return AnimatorController(clips::Idle())
      .When("Run", clips::Run().Lasting(0.44f))
      .When("Jump", Clip({{0, poses::Airborne()}, {0.17f, star}}), {.fade = 0.1f})
      .When("Celebrate", clips::Celebrate());
}

/// The trucks close behind him and hide him, so the picture cuts to one from ahead.
/// A near miss is caught at the far end of the gap, and is thrown out that way, for the same picture.
void CutToHeroShot(Set& set) {
  const Ref<VirtualCamera> camera =
      set.Film({.yaw = -99, .pitch = 3, .distance = 7, .offset = {0, 0.55f, 0}, .blendSeconds = 0});
  const auto cut = [camera] { camera->priority = 4; };
  set.OnReach({kThrough, 0, 0}).Add(cut);
  set.OnFall().Add([cut, carrier = set.carrier, stuntman = set.stuntman] {
    if (carrier->Position().x < 0) return;
    Tumble(stuntman, {9, 0, 0}, {0, 0, -6});
    cut();
  });
}

void PlaceCameras(Set& set, LevelSix& level) {
  level.vCam1 = set.Film(
      {.priority = 3, .yaw = 90, .pitch = 12, .distance = 25, .offset = {6.5f, -0.2f, 0}, .fieldOfView = 38});
  level.vCam2 =
      set.Film({.yaw = 90, .pitch = 3, .distance = 5.6f, .offset = {0, 0.1f, 0}, .blendSeconds = 0.85f});
  level.vCam3 =
      set.Film({.yaw = 84, .pitch = 9, .distance = 7.5f, .offset = {0, 0.6f, 0}, .blendSeconds = 1.5f});
}

}  // namespace

void TruckSqueeze(Scene& scene) {
  Set set(scene, {.objective = "Pull your arms and legs in to squeeze between the trucks!",
                  .atmosphere = places::HarbourSundown()});
  places::Docks(scene);
  FinishLine(scene, {.at = {kFinish - 0.5f, 0, 0}, .heading = 90});
  FilmCrew(scene, {6, 0, -4.2f}, kZero);

  const auto level = set.Cast<LevelSix>({.path = paths::WithLeap(kLeap), .speed = kSpeed, .moves = Moves()});
  level->truckTransOne = OncomingTruck(set, *level, -1, Rgb(0x25b39b));
  level->truckTransTwo = OncomingTruck(set, *level, 1, Rgb(0xffc226));
  level->truckDuration = kTruckStart / kTruckSpeed;
  level->explosionParticle = Explosion(scene);
  // Its up axis leans away from the trucks, so that a fall throws him clear of the crash.
  level->obstacle = Aim(scene, "Rebound", FromToRotation(kUp, {-0.55f, 1, 0}));
  PlaceCameras(set, *level);

  set.ToFreezeAt({kStandstill, kLeap.height, 0}, LevelSix::kSlowDownSeconds)
      .Add(level, &LevelSix::SecondSequence);
  set.OnReach({kLanding - 0.8f, 0, 0}).Add(level, &LevelSix::ActiveRun);
  set.OnFinish({kFinish, 0, 0}).Add(level, &LevelSix::Celebrate);
  set.KnockDown(level, 15);
  CutToHeroShot(set);
  DizzyAfterFall(set);
}

}  // namespace level_scenes
