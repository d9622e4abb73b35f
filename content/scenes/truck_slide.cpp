#include "levels/scripted/truck_slide.h"

#include <array>

#include "content/kit/props/dizzy_stars.h"
#include "content/kit/props/film_crew.h"
#include "content/kit/props/nature.h"
#include "content/kit/props/street.h"
#include "content/kit/props/vehicles.h"
#include "content/kit/set/paths.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"
#include "platform/particles/stock_effects.h"
#include "platform/tween/transform_tweens.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::LevelThreeTest;

constexpr float kSpeed = 6;  // His and the truck's.
constexpr float kStandstill = 13;
constexpr float kGap = 1.05f;  // From his hips to the bumper, at the standstill.
constexpr float kClearOfTheTruck = kStandstill + kGap + TruckSettings::kLength + 0.8f;
constexpr float kFinish = 27;

constexpr float kHeadroom = 0.76f;
constexpr float kUnderside = 1.12f;

void Avenue(Scene& scene) {
  constexpr float kMiddle = 14;
  constexpr std::array kPaints{Rgb(0x8fd0c9), Rgb(0xf5dc9a), Rgb(0x9db8ec), Rgb(0xc9b2e6)};
  Ground(scene, Rgb(0x86cc62));
  Backdrop(scene, "Avenue",
           MeshBuilder()
               .Add(props::Road({.length = 200, .width = 10}), {.at = {0, 0, kMiddle}})
               .Add(props::Crossing(10), {.at = {0, 0, 4}})
               .Add(props::FinishLine(9), {.at = {0, 0.015f, kFinish - 0.5f}})
               .Add(props::Terrace(13, kPaints), {.at = {-8, 0, kMiddle + 7}, .turn = {0, 90, 0}})
               .Add(props::Terrace(13, kPaints), {.at = {8, 0, kMiddle + 7}, .turn = {0, -90, 0}})
               .Add(props::Hills(Rgb(0x6fbf73)), {.at = {0, 0, kMiddle}}));

  MeshBuilder kerbside;
  for (const float z : {-4, 8, 20, 32, 44}) {
    kerbside.Add(props::StreetLamp(), {.at = {-5.5f, 0, z}, .turn = {0, 90, 0}})
        .Add(props::StreetLamp(), {.at = {7, 0, z - 2}, .turn = {0, -90, 0}})
        .Add(props::Tree(), {.at = {-6.2f, 0, z - 5}, .scale = Vec3(0.8f)});
  }
  for (const float z : {2, 6, 10, 21, 25, 29}) kerbside.Add(props::TrafficCone(), {.at = {-3.6f, 0, z}});
  kerbside.Add(props::Hydrant(), {.at = {-5.6f, 0, 11}})
      .Add(props::ParkedCar(Rgb(0x58c48a)), {.at = {-3.4f, 0, -2}, .turn = {0, 180, 0}});
  Prop(scene, "Kerbside", kerbside);
  FilmCrew(scene, {-3.2f, 0, 36}, {0, 0, 20});
}

/// The striped bar that hangs from the bumper. It is the truck's lowest part, so whatever has cleared it is
/// safe for the rest of the way.
void HangBullBar(Set& set, SceneObject& truck) {
  constexpr int kStripes = 8;
  constexpr float kStripeWidth = TruckSettings::kWidth / kStripes;
  const shape::Box bar{.at = {0, (kHeadroom + kUnderside) / 2, TruckSettings::kLength / 2 - 0.12f},
                       .size = {TruckSettings::kWidth, kUnderside - kHeadroom, 0.24f}};
  MeshBuilder model;
  for (int stripe = 0; stripe < kStripes; ++stripe) {
    model.Box({.at = bar.at + kRight * (kStripeWidth * (stripe + 0.5f) - bar.size.x / 2),
               .size = {kStripeWidth, bar.size.y, bar.size.z},
               .color = stripe % 2 ? Rgb(0xffd21f) : Rgb(0x2b2b38)});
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
      .When("Run", clips::Run())
      .When("Slide", slide)
      .When("Celebrate", clips::Celebrate());
}

Ref<ParticleSystem> SlideSparks(Set& set) {
  ParticleEffect sparks = effects::Sparks();
  sparks.burst = 0;
  sparks.rate = 45;
  sparks.looping = true;
  sparks.direction = {0, 0.35f, -1};
  sparks.spread = 25;
  sparks.size = {0.15f, 0.3f};
  return Emitter(set.carrier->object(), sparks, {0, 0.03f, -0.1f});
}

/// After a fall `camera` swings round him, to see the truck off down the street. This must be wired after the
/// knock-down, which ends every tween.
void SwingAfterTheTruck(Set& set, Ref<VirtualCamera> camera) {
  set.OnFall().Add([camera] { tween::Rotate(camera->transform(), {5, -168, 0}, 0.7f).SetEase(Ease::OutSine); });
}

}  // namespace

void TruckSlide(Scene& scene) {
  Set set(scene, {.objective = "Lie back and drop your leg to slide under the truck!",
                  .atmosphere = {.sunDirection = {-0.7f, -0.65f, 0.25f}}});
  Avenue(scene);

  const auto level =
      set.Cast<LevelThreeTest>({.path = paths::Straight(kFinish + 1), .speed = kSpeed, .moves = Moves()});
  SendTheTruck(set, *level);
  level->obstacle = set.path->object();
  level->vCam1 = set.Film({.priority = 2, .yaw = -7, .pitch = 9, .distance = 8, .offset = {0, 0.45f, 1}});
  level->vCam2 = set.Film({.yaw = -70, .pitch = 2, .distance = 5.6f, .offset = {0, 0.85f, 0.25f}});
  // Low and straight behind him, so that it follows him between the wheels.
  level->vCam3 =
      set.Film({.yaw = -4, .pitch = -3, .distance = 5.5f, .offset = {0, 0.65f, 0}, .blendSeconds = 1.5f});

  const Ref<ParticleSystem> sparks = SlideSparks(set);
  set.OnReach(kStandstill + 0.5f).Add(sparks, &ParticleSystem::Play);
  set.OnReach(kClearOfTheTruck).Add(sparks, &ParticleSystem::Stop);
  set.OnFall().Add(sparks, &ParticleSystem::Stop);

  set.CueAFrameEarly();
  set.ToFreezeAt(kStandstill, 1.5f).Add(level, &LevelThreeTest::SecondSequence);
  set.OnReach(kClearOfTheTruck).Add(level, &LevelThreeTest::ActiveRun);
  set.OnFinish(kFinish).Add(level, &LevelThreeTest::Celebrate);
  set.TurnToCameraAtFinish();
  set.KnockDown(level, 20);
  SwingAfterTheTruck(set, level->vCam3);
  set.OnFall().Add(DizzyStars(set.stuntman), &ParticleSystem::Play);
}

}  // namespace level_scenes
