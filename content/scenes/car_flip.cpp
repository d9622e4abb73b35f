#include "levels/pose/car_flip.h"

#include "content/kit/places/sports/rally_stage.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/props/scenery/finish_line.h"
#include "content/kit/props/scenery/nature.h"
#include "content/kit/props/vehicles/road_vehicles.h"
#include "content/kit/props/vehicles/rolling_wheels.h"
#include "content/kit/set/paths.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"
#include "platform/particles/stock_effects.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::LevelCarFlipDodge;

constexpr float kSpeed = 5;
constexpr float kStandstill = 11;
constexpr float kDodged = kStandstill + 2.3f;
constexpr float kFinish = 18;

constexpr float kCarStart = 33;
constexpr float kBoulders = 20.5f;
constexpr float kWreck = 4;
/// The height of the point that the car turns about, which is half way up it.
constexpr float kPivot = CarSettings::kRoofHeight / 2;

constexpr Color kRock = Rgb(0x7d7f8c);

MeshBuilder Boulders() {
  MeshBuilder boulders;
  for (const float x : {-0.9f, 0.1f, 0.8f}) {
    boulders.Add(props::Rock(kRock), {.at = {x, 0, x * x / 2}, .scale = Vec3(0.8f), .turn = {0, x * 90, 0}});
  }
  return boulders;
}

/// Where the car's pivot is at a moment of a clip, and how far it has turned over its nose.
struct CarKey {
  float time;
  float z;
  float height;
  float pitch;
};

AnimationClip Flight(const std::vector<CarKey>& keys) {
  Track position{.property = Track::Property::Position};
  Track rotation;
  for (const auto& [time, z, height, pitch] : keys) {
    position.keys.push_back({time, {0, height, z}});
    rotation.keys.push_back({time, {pitch, 180, 0}});
  }
  return AnimationClip({position, rotation});
}

/// It trips over the boulders and hangs upside down, with the edge of its roof level with his face. Then it
/// tumbles on over him and ends on its roof.
AnimatorController CarMoves() {
  constexpr float kHangingZ = kStandstill + 2.15f;
  constexpr float kHangingHeight = 2.43f;
  constexpr float kHangingPitch = 193;
  constexpr float kArrival = kStandstill / kSpeed - 0.03f;
  return AnimatorController(Flight({{0, kCarStart, kPivot, 0}}))
      .Add("car1", Flight({{0, kCarStart, kPivot, 0},
                           {1, kBoulders + 2.4f, kPivot, 0},
                           {1.25f, kBoulders, 2.2f, 48},
                           {1.65f, 17, 3.4f, 122},
                           {kArrival, kHangingZ, kHangingHeight, kHangingPitch}}))
      .Add("car2", Flight({{0, kHangingZ, kHangingHeight, kHangingPitch},
                           {0.01f, kHangingZ - 0.07f, kHangingHeight, kHangingPitch},
                           {0.03f, kHangingZ - 0.2f, kHangingHeight + 0.12f, kHangingPitch},
                           {0.12f, kHangingZ - 1.1f, 2.9f, 196},
                           {0.3f, 9.6f, 2.9f, 250},
                           {0.5f, 7, 1.1f, 350},
                           {0.8f, 5.5f, 2.3f, 450},
                           {1.1f, kWreck + 0.5f, kPivot, 540},
                           {1.25f, kWreck + 0.2f, kPivot + 0.2f, 547},
                           {1.4f, kWreck, kPivot, 540}}));
}

/// Racing stripes and roundels, in the space of the car.
MeshBuilder Livery() {
  constexpr Color kStripe = Rgb(0x2f5fd0);
  const Vec3 door{0.88f, 0.58f, 0.3f};
  const Vec3 sideways{0, 0, 90};
  return MeshBuilder()
      .Box({.at = {door.x, door.y, 0}, .size = {0.02f, 0.14f, 3.4f}, .color = kStripe})
      .Cylinder({.at = door, .radius = 0.24f, .height = 0.05f, .turn = sideways, .segments = 14})
      .Box({.at = door, .size = {0.07f, 0.3f, 0.07f}, .color = kStripe})
      .Plane({.at = {0.2f, CarSettings::kRoofHeight + 0.01f, -0.3f}, .size = {0.22f, 1.7f}, .color = kStripe})
      .Plane({.at = {0.2f, CarSettings::kBonnetHeight + 0.01f, 0}, .size = {0.22f, 3.4f}, .color = kStripe})
      .MirrorX();
}

/// Gives the pivot, whose first child is the car.
Ref<SceneObject> RallyCar(Set& set) {
  const Ref<SceneObject> pivot = set.scene.Create("Rally car");
  const Vehicle car = Car(set.scene, {.at = kDown * kPivot});
  car.object->transform().SetParent(pivot->transform());
  Prop(*car.object, "Livery", Livery());
  car.object->Add<RollingWheels>(car.wheels, car.tyres.front().at.y);
  for (const shape::Box& box : car.hull) set.Hazard(*car.object, box);
  pivot->Add<Animator>(CarMoves());
  return pivot;
}

/// Gives off `rate` of the effect's particles a second, once its emission is switched on.
Ref<ParticleSystem> Spray(SceneObject& holder, ParticleEffect effect, float rate) {
  effect.radius = 0.9f;
  const Ref<ParticleSystem> spray = Emitter(holder, effects::Steady(std::move(effect), rate));
  spray->playOnEnable = true;
  spray->emissionEnabled = false;
  return spray;
}

ParticleEffect Dust() {
  ParticleEffect dust = effects::Puff(Rgb(0xf0e2c8));
  dust.size = {0.5f, 0.9f};
  return dust;
}

ParticleEffect Pebbles() {
  return {.spread = 50,
          .speed = {3, 6},
          .gravity = 12,
          .mesh = props::Rock(kRock).Build(),
          .size = {0.08f, 0.2f},
          .spin = {200, 500}};
}

ParticleEffect Blaze() {
  ParticleEffect fire = effects::Fire();
  fire.radius = 0.7f;
  fire.speed = {1.2f, 2.6f};
  fire.size = {0.6f, 1.1f};
  return fire;
}

AnimatorController Moves() {
  // His head keeps one height and his hands stay low, so that the stride in which he freezes does not decide
  // the stunt, whether he ducks forwards or leans back.
  const auto step = [](Leg left, Leg right, float armSwing) {
    return Pose{.offset = kDown * 0.03f,
                .aloft = true,
                .hips = {.pitch = 10},
                .spine = {.pitch = 4},
                .head = {.pitch = -14},
                .arms = {.swing = -12, .spread = 20, .bend = 45},
                .leftArm = {.swing = -armSwing},
                .rightArm = {.swing = armSwing},
                .leftLeg = left,
                .rightLeg = right};
  };
  const Pose stride = step({.swing = 55, .bend = 25}, {.swing = -20, .bend = 60, .toe = 30}, 24);
  const Pose passing =
      step({.swing = 22, .bend = 30, .flat = true}, {.swing = 45, .bend = 120, .toe = 25}, 0);
  return AnimatorController(clips::Idle())
      .When("run", MirroredLoop(0.56f, {{0, stride}, {0.14f, passing}}))
      .When("celebrate", clips::Celebrate());
}

void PlaceCameras(Set& set, LevelCarFlipDodge& level) {
  level.vCam1 = set.Film({.priority = 3, .yaw = -9, .pitch = 8, .distance = 8, .offset = {0, 0.5f, 1}});
  level.vCam2 =
      set.Film({.priority = 2, .yaw = -78, .pitch = 0, .distance = 7.4f, .offset = {0, 0.95f, 0.95f}});
  level.vCam3 = set.Film({.priority = 1, .yaw = -165, .pitch = 9, .distance = 7.5f, .offset = {0, 0.35f, 0}});
}

}  // namespace

void CarFlip(Scene& scene) {
  Set set(scene, {.objective = "Duck under the flying car!", .atmosphere = places::AlpineDay()});
  places::RallyStage(scene, kCarStart + 1);
  Prop(scene, "Boulders", Boulders(), {0, 0, kBoulders});
  FinishLine(scene, {.at = {0, 0, kFinish - 0.5f}, .width = 5.4f});
  FilmCrew(scene, {-6.5f, 0, 1}, {0, 0, kStandstill});

  const auto level =
      set.Cast<LevelCarFlipDodge>({.path = paths::Straight(kFinish + 1), .speed = kSpeed, .moves = Moves()});
  const Ref<SceneObject> car = RallyCar(set);
  level->carTransform = car->transform();
  level->carAnimator = car->Get<Animator>();
  const Ref<SceneObject> dustHolder = scene.Create("Dust");
  level->dustParticle = Spray(*dustHolder, Dust(), 40);
  level->rockParticle = Spray(*dustHolder, Pebbles(), 16);
  level->burnParticle = Emitter(*scene.Create("Fire", {0, 1.3f, kWreck}), Blaze());
  level->hitParticle = Emitter(set.stuntman.Bone(HumanBone::Head), effects::Puff());
  PlaceCameras(set, *level);

  set.ToFreezeAt(kStandstill, level->SlowDownSeconds()).Add(level, &LevelCarFlipDodge::SecondSequence);
  // This stops his run, so it must come while the resume, which starts it again, is still playing.
  set.OnReach(kDodged).Add(level, &LevelCarFlipDodge::ActiveRun);
  set.OnFinish(kFinish).Add(level, &LevelCarFlipDodge::Celebrate);
  set.KnockDown(level, 7);
}

}  // namespace level_scenes
