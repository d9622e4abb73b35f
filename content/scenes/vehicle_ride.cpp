#include "levels/scripted/vehicle_ride.h"

#include "content/kit/palette.h"
#include "content/kit/places/indoors/big_top.h"
#include "content/kit/props/gags/dizzy_stars.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/props/scenery/finish_line.h"
#include "content/kit/props/vehicles/motorbike.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"
#include "platform/math/scalar.h"
#include "platform/particles/stock_effects.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::level11;

// The track has two humps. He leaves the saddle half way up the first, flies through the hoop while the bike
// takes the dip below it, and meets it again half way down the second.
constexpr float kHoop = 16;
constexpr float kHumpLength = 7;
constexpr float kHumpHeight = 1;
constexpr float kTakeOff = kHoop - 0.75f * kHumpLength;
constexpr float kLanding = kHoop + 0.75f * kHumpLength;
constexpr float kStandstill = kHoop - 0.65f;
constexpr float kFinish = kHoop + kHumpLength + 3.5f;
constexpr float kEnd = kFinish + 1;
constexpr float kStep = 0.25f;  ///< Between the points of a path or of the track.

/// The hoop's half width and half height. It is wide, so that a head that ducks to one side fits too.
const Vec3 kHoopReach{1.18f, 0.83f, 1};

Vec3 TrackAt(float z) {
  const float humps = (z - kHoop) / kHumpLength;
  const float wave = std::abs(humps) < 1 ? std::sin(kPi * humps) : 0;
  return {0, kHumpHeight * wave * wave, z};
}

/// Where the bike's origin is when both of its wheels are on the track.
Vec3 BikeAt(float z) {
  constexpr float kHalfWheelbase = 0.7f;
  return (TrackAt(z - kHalfWheelbase) + TrackAt(z + kHalfWheelbase)) / 2.f;
}

/// The bike's way, except for an arc that is `rise` high between take-off and landing when that is given.
BezierPath Course(std::optional<float> rise = {}) {
  std::vector<Vec3> points;
  for (float z = 0; z <= kEnd; z += kStep) {
    const float along = (z - kHoop) / (kLanding - kHoop);
    const bool isFlying = rise && std::abs(along) < 1;
    points.push_back(isFlying ? Vec3(0, BikeAt(kTakeOff).y + *rise * (1 - along * along), z) : BikeAt(z));
  }
  return BezierPath::Smooth(points);
}

/// Makes his flight exactly as long as the bike's way over the humps, so that he lands in the saddle.
constexpr float kRise = 1.17f;

void Track(Scene& scene) {
  constexpr float kWidth = 1.3f;
  MeshBuilder model;
  const Ref<SceneObject> solid = scene.Create("Track");
  std::vector<Vec2> flank;
  for (int slat = 0; slat < 2 * kHumpLength / (2 * kStep); ++slat) {
    const Vec3 from = TrackAt(kHoop - kHumpLength + slat * 2 * kStep);
    const Vec3 to = TrackAt(from.z + 2 * kStep);
    const shape::Box board{.at = (from + to) / 2.f + kDown * 0.04f,
                           .size = {kWidth, 0.1f, glm::distance(from, to) + 0.02f},
                           .turn = {glm::degrees(std::atan2(from.y - to.y, to.z - from.z)), 0, 0},
                           .color = slat % 2 ? Rgb(0x23b5b0) : Rgb(0x8fe6dc)};
    model.Box(board);
    Solid(*solid, board);
    if (slat % 2 == 0 && to.y > 0.2f) {
      const float height = board.at.y - 0.08f;
      const shape::Box trestle{
          .at = {0, height / 2, board.at.z}, .size = {kWidth - 0.15f, height, 0.16f}, .color = Rgb(0x6a45c4)};
      model.Box(trestle);
      Solid(*solid, trestle);
    }
  }
  Prop(*solid, "Humps", model);
}

/// Burns alike whichever way up the bike lands.
ParticleEffect Blaze() {
  ParticleEffect blaze = effects::Fire();
  blaze.spread = 180;
  blaze.speed = {0.2f, 0.6f};
  blaze.gravity = -4.5f;
  return blaze;
}

/// Seats him on the bike, which keeps to the track.
void Bike(Set& set, level11& level) {
  const Motorbike bike = MakeMotorbike(set.scene);
  MakeCrashable(bike);
  // Half a turn short of where the script turns them to, so that they roll smoothly.
  for (const Ref<Transform>& wheel : bike.wheels) wheel->SetLocalRotation(Euler({-178, 0, 0}));
  set.stuntman.object->transform().SetLocalPosition(Motorbike::kRiderAt);

  level.rampCarPath = set.scene.Create("Bike path")->Add<Path>(Course());
  level.carTransform = bike.object->transform();
  level.wheels = bike.wheels;
  level.firePrefab = Emitter(*bike.object, Blaze(), {0, 0.45f, 0});
  set.OnWin().Add(Emitter(*bike.object, effects::Puff(), {0, 0.1f, -0.8f}), &ParticleSystem::Play);
}

ParticleEffect LickOfFlame(Vec3 outwards) {
  ParticleEffect flame = effects::Fire();
  flame.rate = 8;
  flame.radius = 0.08f;
  flame.direction = outwards;
  flame.speed = {0.2f, 0.5f};
  flame.lifetime = {0.35f, 0.5f};
  flame.size = {0.16f, 0.26f};
  return flame;
}

/// A burning hoop across the track, on two poles that stand clear of the bike.
Ref<SceneObject> HoopOfFire(Set& set, float height) {
  constexpr int kPieces = 24;
  const Vec3 shoulder{1.38f, 0, 0};
  MeshBuilder model = MeshBuilder()
                          .Limb({.from = kRight * kHoopReach, .to = shoulder, .radius = 0.035f})
                          .Rod({.from = shoulder, .to = shoulder + kDown * height, .radius = 0.04f})
                          .Cone({.at = shoulder + kDown * (height - 0.15f),
                                 .radius = 0.28f,
                                 .topRadius = 0.1f,
                                 .height = 0.3f,
                                 .color = palette::kGold})
                          .MirrorX();
  const Ref<SceneObject> hoop = set.scene.Create("Hoop", {0, height, kHoop});

  const auto rim = [](int piece) { return AngleAxis(360.f * piece / kPieces, kForward) * kUp * kHoopReach; };
  for (int piece = 0; piece < kPieces; ++piece) {
    const shape::Rod rod{
        .from = rim(piece), .to = rim(piece + 1), .radius = 0.055f, .color = palette::kGold, .segments = 6};
    model.Limb(rod);
    set.Hazard(*hoop, rod);
    Emitter(*hoop, LickOfFlame(rim(piece)), rim(piece) * 1.1f)->playOnEnable = true;
  }
  for (const Vec3 top : {shoulder, -shoulder})
    Solid(*hoop, shape::Rod{.from = top, .to = top + kDown * height});
  Prop(*hoop, "Hoop", model);
  return hoop;
}

AnimatorController Moves() {
  // Reaching for the hoop, as a leap does.
  const Pose hanging{.offset = {0, -0.2f, 0},
                     .aloft = true,
                     .spine = {.pitch = 10},
                     .arms = {.swing = 150, .spread = 30, .bend = 10},
                     .legs = {.swing = -10, .spread = 20, .bend = 16, .toe = 25}};
  Pose cheering = poses::Riding();
  cheering.spine = {.pitch = -6, .lean = 7};
  cheering.head = {.pitch = -6, .turn = 15};
  cheering.arms = {.swing = 165, .spread = 35, .bend = 10};
  Pose pumping = cheering;
  pumping.spine.lean = -7;
  pumping.arms = {.swing = 110, .spread = 55, .bend = 70};
  return AnimatorController(clips::Ride(), "sit")
      .When("jump", Motion::Blend("Blend", {Hold(poses::Riding()), Hold(hanging)}))
      .When("Celebrate", Loop(0.7f, {{0, cheering}, {0.35f, pumping}}));
}

/// Lifts the camera and widens its view, to find him and the bike in the dip behind the hump.
void CraneUp(Ref<VirtualCamera> camera) {
  tween::Field(camera, camera->followOffset.y, 5.5f, 1.2f).SetEase(Ease::InOutSine);
  tween::Field(camera, camera->aimOffset.x, -0.8f, 1.2f).SetEase(Ease::InOutSine);
  tween::Field(camera, camera->fieldOfView, 32, 1.2f).SetEase(Ease::InOutSine);
}

void PlaceCameras(Set& set, level11& level) {
  level.vCam1 = set.Film(
      {.priority = 3, .yaw = -9, .pitch = 9, .distance = 10, .offset = {0, 0.1f, 0.6f}, .fieldOfView = 40});
  // From ahead and to one side, so that the hoop still reads as a ring while the hump that he left and the
  // bike in the dip below show where he leapt from. It follows the carrier, so that it does not drop behind
  // the hump when he falls.
  level.vCam2 = set.Film({.yaw = -138,
                          .pitch = 8,
                          .distance = 11.5f,
                          .offset = {0, 0.5f, 0.3f},
                          .fieldOfView = 30,
                          .blendSeconds = 1.7f,
                          .subject = set.carrier});
  level.vCam3 = set.Film({.yaw = 222, .pitch = 10, .distance = 7.5f, .offset = {0, 0.3f, 0.2f}});
}

}  // namespace

void VehicleRide(Scene& scene) {
  Set set(scene, {.objective = "Tuck in your feet and head to fly through the hoop of fire!",
                  .atmosphere = places::Limelight()});
  places::BigTop(scene, {0, 0, 11});
  Track(scene);
  FinishLine(scene, {.at = {0, 0.03f, kFinish - 1.2f}});
  FilmCrew(scene, {-5.2f, 0, 16}, {0, 0, kHoop});

  const auto level = set.Cast<level11>({.path = Course(kRise), .speed = 7, .moves = Moves()});
  level->slowDownWaitTime = 2.5f;
  Bike(set, *level);
  level->obstacle = HoopOfFire(set, BikeAt(kTakeOff).y + kRise + 1.08f);
  set.posing->isAngularOffsetExist = true;
  PlaceCameras(set, *level);

  set.ToFreezeAt(kStandstill, level->slowDownWaitTime).Add(level, &level11::SecondSequence);
  set.OnReach(kLanding - 1.5f).Add(level, &level11::ActiveRun);
  set.OnFinish(kFinish).Add(level, &level11::Celebrate);
  set.CelebrateAtFinish();
  set.KnockDown(level, 0.9f);
  set.OnFall().Add([level] { CraneUp(level->vCam2); });
  DizzyAfterFall(set);
}

}  // namespace level_scenes
