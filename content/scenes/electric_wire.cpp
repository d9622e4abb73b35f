#include "levels/pose/electric_wire.h"

#include "content/kit/palette.h"
#include "content/kit/places/country/prairie.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/props/vehicles/motorbike.h"
#include "content/kit/props/vehicles/rolling_wheels.h"
#include "content/kit/props/vehicles/train.h"
#include "content/kit/set/camera_swing.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"
#include "platform/particles/stock_effects.h"
#include "platform/render/drawables/mesh_renderer.h"
#include "platform/tween/transform_tweens.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::LevelElectricWire;

constexpr float kStart = -4;
constexpr float kRampFoot = 9;
constexpr float kRampLip = 15.5f;
constexpr float kRampHeight = 5;
/// So far short of where the bike stalls that it keeps pace with him, and hangs right below him.
constexpr float kStandstill = 24.6f;
constexpr float kRailway = kStandstill + 1.55f;
constexpr float kPastTheWires = 35;

/// The path runs this far above the tyres, so that he need not sink through the bike to lie flat on it.
constexpr float kSaddle = 0.8f;
constexpr float kFlightHeight = 9.5f;
constexpr float kHipsInFlight = 0.2f;  ///< Above the path.
constexpr float kHalfGap = 0.65f;

constexpr int kCarriages = 6;
constexpr Color kSpark = Rgb(0x8ff4ff);

BezierPath Course() {
  // Where the slope changes, the path does so a little before the ground under it.
  const Vec3 foot{0, kSaddle, kRampFoot - 0.24f};
  const Vec3 slope{0, kRampHeight, kRampLip - kRampFoot};
  return BezierPath({{.at = {0, kSaddle, kStart}, .straight = true},
                     {.at = foot + kBack * 1.2f},
                     {.at = foot + slope * 0.18f, .straight = true},
                     {.at = foot + slope},
                     {.at = {0, kFlightHeight, kStandstill - 0.2f}, .straight = true},
                     {.at = {0, kFlightHeight, kRailway + 2}},
                     {.at = LevelElectricWire::kLanding, .in = Vec3(0, 4, -2)}});
}

MeshBuilder Ramp() {
  constexpr int kPlanks = 10;
  constexpr Color kPaint = palette::kBlue;
  const Vec3 slope{0, kRampHeight, kRampLip - kRampFoot};
  const Vec3 foot{0, 0, kRampFoot};
  MeshBuilder ramp;
  ramp.Wedge({.at = foot + slope / 2.f, .size = slope + kRight * 2.2f, .color = kPaint});
  for (int plank = 0; plank < kPlanks; ++plank) {
    ramp.Plane({.at = foot + slope * ((plank + 0.5f) / kPlanks) + kUp * 0.02f,
                .size = {1.8f, 0.4f},
                .turn = {-AngleBetween(slope, kForward), 0, 0},
                .color = palette::kGold});
  }
  return ramp;
}

void CrashMat(Scene& scene) {
  const Vec3 top = LevelElectricWire::kLanding;
  const shape::Box mat{
      .at = top - kUp * (top.y / 2), .size = {4.4f, top.y, 5}, .color = palette::kBlue, .round = 0.25f};
  MeshBuilder model;
  model.Box(mat)
      .Disc({.at = top + kUp * 0.01f, .radius = 1.7f, .color = palette::kGold})
      .Disc({.at = top + kUp * 0.02f, .radius = 1.1f, .color = mat.color});
  Solid(*Prop(scene, "Crash mat", model), mat);
}

/// A mast beside the railway whose two arms reach over it, at the heights of the wires.
MeshBuilder Mast(float lowerWire, float upperWire) {
  constexpr Color kSteel = Rgb(0x4c5470);
  constexpr float kReach = 2;
  MeshBuilder mast;
  mast.Rod({.from = {0, 0, kReach},
            .to = {0, upperWire + 1, kReach},
            .radius = 0.16f,
            .color = kSteel,
            .segments = 6})
      .Extrude({.at = {0, lowerWire - 2.4f, kReach},
                .outline = {{-0.6f, -0.45f}, {0.6f, -0.45f}, {0, 0.55f}},
                .depth = 0.36f,
                .turn = {0, 90, 0},
                .color = palette::kGold});
  for (const float wire : {lowerWire, upperWire}) {
    mast.Rod(
        {.from = {0, wire, kReach}, .to = {0, wire, 0}, .radius = 0.06f, .color = kSteel, .segments = 6});
    for (const float z : {0.15f, 0.3f, 0.45f}) {
      mast.Cylinder(
          {.at = {0, wire, z}, .radius = 0.16f, .height = 0.07f, .turn = {90, 0, 0}, .segments = 8});
    }
  }
  return mast;
}

/// A zigzag of lightning along x, which stays so close to a wire that it is no hazard of its own.
MeshBuilder Arcing() {
  constexpr int kKinks = 64;
  const auto kink = [](int index) {
    const float side = index % 2 ? 1 : -1;
    return Vec3((index - kKinks / 2) * 0.3f, side * (0.06f + 0.03f * std::sin(index * 2.4f)), 0.05f);
  };
  MeshBuilder arcing;
  for (int index = 0; index < kKinks; ++index) {
    arcing.Rod({.from = kink(index), .to = kink(index + 1), .radius = 0.016f, .segments = 3});
  }
  return arcing;
}

/// Little sparks that never stop jumping off a live wire.
ParticleEffect Crackle() {
  ParticleEffect crackle = effects::Sparks(kSpark);
  crackle.burst = 3;
  crackle.duration = 0.2f;
  crackle.looping = true;
  crackle.speed = {1, 2};
  crackle.size = {0.15f, 0.3f};
  return crackle;
}

Ref<SceneObject> PowerLine(Set& set) {
  constexpr float kMiddle = kFlightHeight + kHipsInFlight + 0.03f;
  constexpr float kLower = kMiddle - kHalfGap;
  constexpr float kUpper = kMiddle + kHalfGap;
  // It faces the way he comes from, which is the way that it throws him.
  const Ref<SceneObject> line = set.scene.Create("Power line", {0, 0, kRailway});
  line->transform().SetRotation(Euler({0, 180, 0}));
  const shape::Rod cable{
      .from = kLeft * 70.f, .to = kRight * 70.f, .radius = 0.04f, .color = kSpark, .segments = 6};
  const MeshBuilder model = Arcing().Rod(cable);
  for (const float height : {kLower, kUpper}) {
    const Ref<SceneObject> wire = Prop(*line, "Wire", model, kUp * height);
    wire->Get<MeshRenderer>()->unlit = true;
    set.SoftHazard(*wire, cable);
    Emitter(*wire, Crackle())->playOnEnable = true;
  }
  // None stands between him and the camera as it swings round.
  MeshBuilder masts;
  for (const float x : {-66, -42, -18, 13, 37}) masts.Add(Mast(kLower, kUpper), {.at = {x, 0, kRailway}});
  Prop(set.scene, "Masts", masts);
  return line;
}

Ref<Transform> PassingTrain(Scene& scene) {
  const Ref<SceneObject> train = Prop(scene, "Train", props::Train(kCarriages, Rgb(0x39405c), Rgb(0x8a55c9)),
                                      {-5, 0, kRailway}, {0, 90, 0});
  for (const shape::Box& box : props::TrainBounds(kCarriages)) Solid(*train, box);
  return train->transform();
}

/// It is held to his carrier until `letGo`, and touches nothing until the script drops it.
void Bike(Set& set, LevelElectricWire& level, Event<>& letGo) {
  const Motorbike bike =
      MakeMotorbike(set.carrier->object(), {.at = kDown * kSaddle, .paint = palette::kGold});
  level.bikeTransform = bike.object->transform();
  bike.object->Add<RollingWheels>(bike.wheels, Motorbike::kWheelRadius);
  // Askew, so that it topples when it lands.
  level.bikeCollider =
      Solid(*bike.object, shape::Box{.at = {0, 0.48f, 0}, .size = {0.2f, 0.9f, 2}, .turn = {0, 0, -14}});
  level.bikeCollider->SetEnabled(false);
  // Light enough for the script's knocks to show.
  const Ref<Rigidbody> body = HeldBody(*bike.object, 8);
  body->SetGravity(false);
  letGo.Add(body, &Rigidbody::SetKinematic, false);
}

AnimatorController Moves() {
  Pose riding = poses::Riding();
  riding.offset = Motorbike::kRiderAt + kDown * kSaddle;
  const Pose sprawling{.offset = {0, kHipsInFlight - skeleton::kHipsHeight, 0},
                       .aloft = true,
                       .hips = {.pitch = 90},
                       .spine = {.pitch = -52},
                       .head = {.pitch = -18, .turn = 25},
                       .arms = {.swing = -20, .spread = 62, .bend = 10},
                       .legs = {.spread = 6, .toe = 40},
                       .leftLeg = {.swing = 66, .bend = 10},
                       .rightLeg = {.swing = -42, .bend = 45}};
  const Pose flat{.hips = {.pitch = 90},
                  .head = {.pitch = -30},
                  .arms = {.spread = 70},
                  .legs = {.spread = 12, .toe = 45}};
  Pose bouncing = flat;
  bouncing.offset.y = 0.4f;
  // He lies there until the pose has faded.
  const AnimationClip bellyFlop =
      Clip({{0, flat}, {0.22f, bouncing}, {0.44f, flat}, {1.1f, flat}, {1.45f, poses::Crouching()}});
  return AnimatorController(Hold(riding))
      .When("interact", Hold(sprawling), {.fade = 0.13f})
      .When("celebrate", bellyFlop.WithEvent(0, "Landed"), {.fade = 0.1f, .then = "cheering"})
      .Add("cheering", clips::Celebrate());
}

void PlaceCameras(Set& set, LevelElectricWire& level) {
  level.vCam1 = set.Film({.priority = 3, .yaw = -11, .pitch = 2, .distance = 8.5f, .offset = {0, 0.6f, 1}});
  // A long lens at the height of the gap shows the wires as two lines, with all that is safe between them.
  level.vCam2 = set.Film({.priority = 2,
                          .yaw = -62,
                          .pitch = -1,
                          .distance = 10.5f,
                          .offset = {0, -0.25f, 0.3f},
                          .fieldOfView = 32,
                          .blendSeconds = 0.65f});
  level.vCam2->damping = 0.08f;
  level.vCam3 = set.Film({.priority = 1, .yaw = -152, .pitch = 14, .distance = 7.5f, .offset = {0, 0.3f, 0}});
  level.vCam3->damping = 0.1f;
}

}  // namespace

void ElectricWire(Scene& scene) {
  Set set(scene, {.objective = "Straighten out like an arrow to fly between the live wires!",
                  .atmosphere = places::PrairieDusk()});
  places::Prairie(scene, kRailway);
  Prop(scene, "Ramp", Ramp());
  CrashMat(scene);
  FilmCrew(scene, {-4.5f, 0, 7}, {0, 0, kRampLip});

  const auto level = set.Cast<LevelElectricWire>({.path = Course(), .speed = 10.5f, .moves = Moves()});
  level->obstacle = PowerLine(set);
  level->trainTransform = PassingTrain(scene);
  ParticleEffect shock = effects::Sparks(kSpark);
  shock.rate = 70;
  shock.duration = 2.5f;
  level->electric = Emitter(set.stuntman.Bone(HumanBone::Spine), shock);
  PlaceCameras(set, *level);

  Event<>& stuntPoint = set.ToFreezeAt(kStandstill, level->SlowDownSeconds());
  stuntPoint.Add(level, &LevelElectricWire::SecondSequence);
  // From here on the carrier keeps its tilt, and he is to fly and land level.
  stuntPoint.Add([carrier = set.carrier] { tween::Rotate(carrier, kZero, 0.3f); });
  Bike(set, *level, stuntPoint);
  set.OnReach(kPastTheWires).Add(level, &LevelElectricWire::ActiveRun);
  set.stuntman.animator->On("Landed").Add(set.referee, &Referee::CallFinish);
  set.KnockDown(level, 9);
  SwingOn(set.OnFall(), level->vCam2, {.yaw = -40, .pitch = 14, .distance = 11, .offset = {0, 0.5f, 0}});
}

}  // namespace level_scenes
