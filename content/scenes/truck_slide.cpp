#include "levels/scripted/truck_slide.h"

#include "content/kit/palette.h"
#include "content/kit/places/town/avenue.h"
#include "content/kit/props/gags/dizzy_stars.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/props/people/onlooker.h"
#include "content/kit/props/scenery/finish_line.h"
#include "content/kit/props/vehicles/road_vehicles.h"
#include "content/kit/set/camera_swing.h"
#include "content/kit/set/paths.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"
#include "platform/particles/stock_effects.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::LevelThreeTest;

/// His and the truck's. Any slower, and the pose would fade before his head is past the bumper.
constexpr float kSpeed = 7.5f;
constexpr float kStandstill = 13;
constexpr float kGap = 0.9f;  // From his hips to the bumper, at the standstill.
constexpr float kClearOfTheTruck = kStandstill + kGap + TruckSettings::kLength + 0.8f;
constexpr float kFinish = 27;

constexpr float kHeadroom = 0.85f;
constexpr float kUnderside = 1.12f;

/// Cross members and a drive shaft, for the camera that passes beneath them.
MeshBuilder Chassis() {
  MeshBuilder chassis;
  for (float z = -2.8f; z < 2.8f; z += 0.9f)
    chassis.Box({.at = {0, kUnderside, z}, .size = {1.9f, 0.04f, 0.2f}, .color = palette::kSteel});
  return chassis.Box({.at = kUp * kUnderside, .size = {0.2f, 0.06f, 5.6f}, .color = Rgb(0xffa41c)});
}

/// The striped bar that hangs from the bumper. It is the truck's lowest part, so whatever has cleared it is
/// safe for the rest of the way.
void HangBullBar(Set& set, SceneObject& truck) {
  constexpr int kStripes = 8;
  constexpr float kStripeWidth = TruckSettings::kWidth / kStripes;
  const shape::Box bar{.at = {0, (kHeadroom + kUnderside) / 2, TruckSettings::kLength / 2 - 0.07f},
                       .size = {TruckSettings::kWidth, kUnderside - kHeadroom, 0.14f}};
  MeshBuilder model;
  for (int stripe = 0; stripe < kStripes; ++stripe) {
    model.Box({.at = bar.at + kRight * (kStripeWidth * (stripe + 0.5f) - bar.size.x / 2),
               .size = {kStripeWidth, bar.size.y, bar.size.z},
               .color = stripe % 2 ? palette::kGold : palette::kInk});
  }
  set.Hazard(*Prop(truck, "Bull bar", model), bar);
}

void SendTheTruck(Set& set, LevelThreeTest& level) {
  // Both come the same way at the same speed, and slow down alike.
  const float start = 2 * kStandstill + kGap + TruckSettings::kLength / 2;
  const Vehicle truck = Truck(set.scene, {.at = {0, 0, start}, .heading = 180, .clearance = kUnderside});
  for (const shape::Box& box : truck.hull) set.Hazard(*truck.object, box);
  for (const shape::Box& box : truck.tyres) set.Hazard(*truck.object, box);
  HangBullBar(set, *truck.object);
  Prop(*truck.object, "Chassis", Chassis());

  level.truckTransform = truck.object->transform();
  level.truckDuration = (start - LevelThreeTest::kTruckEndZ) / kSpeed;
  level.wheels = truck.wheels;
}

AnimatorController Moves() {
  const Pose flat{.hips = {.pitch = -86},
                  .head = {.pitch = 14},
                  .arms = {.spread = 25, .bend = 15},
                  .legs = {.swing = 4, .spread = 5, .toe = 30}};
  const Pose alarmed{.hips = {.pitch = -40},
                     .spine = {.pitch = 30},
                     .head = {.turn = 75},
                     .leftArm = {.swing = 215, .spread = 35, .bend = 10},
                     .rightArm = {.swing = 140, .spread = 28, .bend = 10},
                     .leftLeg = {.swing = 52, .spread = 5, .bend = 4, .toe = 20},
                     .rightLeg = {.swing = 102, .spread = 8, .bend = 4}};
  // The player's pose fades while he is still under the truck, so what it fades into must be flat by then.
  const Motion slide = Motion::Blend("Blend", {Hold(flat), Hold(flat), Hold(alarmed)});
  return AnimatorController(clips::Idle())
      .When("Run", clips::Run().Lasting(0.46f))
      .When("Slide", slide)
      .When("Celebrate", clips::Celebrate());
}

Ref<ParticleSystem> SlideSparks(Set& set) {
  ParticleEffect sparks = effects::Steady(effects::Sparks(), 45);
  sparks.direction = {0, 0.35f, -1};
  sparks.spread = 25;
  sparks.size = {0.15f, 0.3f};
  return Emitter(set.carrier->object(), sparks, {0, 0.03f, -0.1f});
}

void PlaceCameras(Set& set, LevelThreeTest& level) {
  level.vCam1 = set.Film({.priority = 2, .yaw = -7, .pitch = 9, .distance = 8, .offset = {0, 0.45f, 1}});
  // Level with the bull bar's lower edge, so that whatever looks lower than that is lower.
  level.vCam2 = set.Film({.yaw = -70, .pitch = -1.5f, .distance = 5.6f, .offset = {0, 0.85f, 0.15f}});
  // Low and straight behind him, so that it follows him between the wheels.
  level.vCam3 =
      set.Film({.yaw = -4, .pitch = -3, .distance = 5.5f, .offset = {0, 0.55f, 0}, .blendSeconds = 1.35f});
}

}  // namespace

void TruckSlide(Scene& scene) {
  Set set(scene, {.objective = "Get your head, arms and leg down to slide under the truck!",
                  .atmosphere = places::AvenueDay()});
  places::Avenue(scene);
  FinishLine(scene, {.at = {0, 0.015f, kFinish - 0.5f}, .width = 9});
  FilmCrew(scene, {-3.2f, 0, 35}, {0, 0, kStandstill});
  Onlooker(set, looks::Policeman(), {2, 0, 35}, 195);

  const auto level =
      set.Cast<LevelThreeTest>({.path = paths::Straight(kFinish + 1), .speed = kSpeed, .moves = Moves()});
  SendTheTruck(set, *level);
  level->obstacle = set.path->object();
  PlaceCameras(set, *level);

  const Ref<ParticleSystem> sparks = SlideSparks(set);
  set.OnReach(kStandstill + 0.5f).Add(sparks, &ParticleSystem::Play);
  set.OnReach(kClearOfTheTruck).Add(sparks, &ParticleSystem::Stop);
  set.OnFall().Add(sparks, &ParticleSystem::Stop);

  set.ToFreezeAt(kStandstill, LevelThreeTest::kSlowDownSeconds).Add(level, &LevelThreeTest::SecondSequence);
  set.OnReach(kClearOfTheTruck).Add(level, &LevelThreeTest::ActiveRun);
  set.OnFinish(kFinish).Add(level, &LevelThreeTest::Celebrate);
  set.TurnToCameraAtFinish();
  set.KnockDown(level, 20);
  // To see the truck off down the street.
  SwingOn(set.OnFall(), level->vCam3,
          {.yaw = -172, .pitch = 10, .distance = 5.5f, .offset = kUp * 0.55f, .seconds = 0.7f});
  DizzyAfterFall(set);
}

}  // namespace level_scenes
