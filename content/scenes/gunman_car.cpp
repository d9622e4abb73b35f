/*
 * Stages a leap over the bonnet of a moving car, in which the stuntman must kick a gunman off
 * without touching the car. GunmanCar builds the car and the gunman first, then hands their
 * transforms, wheels and colliders to the level through StageGetaway. From there positions along
 * the path drive the script: the freeze, the run after landing and the finish. A sensor on the
 * gunman handles the kick, while the fall callbacks handle a miss.
 */
#include "levels/scripted/gunman_car.h"

#include "content/kit/palette.h"
#include "content/kit/places/town/bank_square.h"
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
using Taluvex::LevelNine;

// Most places hang on kRoad, so the stunt moves with the road. With 13 he takes off at 9.4,
// freezes at 11.4, lands at 16.4 and finishes at 19, and the path runs on to 20 so that it does
// not end at the finish itself.
constexpr float kSpeed = 5;
constexpr float kRoad = 13;  ///< The z of the line that the car drives along.
constexpr float kStandstill = kRoad - 1.6f;
constexpr float kTakeOff = kRoad - 3.6f;
constexpr float kLanding = kRoad + 3.4f;
constexpr float kFinish = kRoad + 6;

constexpr float kCarStartX = -9;
constexpr paths::Leap kLeap{.takeOff = kTakeOff, .landing = kLanding, .height = 0.75f, .end = kFinish + 1};

/// An open car, with a driver and the loot, that no part of the stuntman may touch.
Vehicle GetawayCar(Set& set) {
  const Vehicle car =
      Car(set.scene, {.at = {kCarStartX, 0, kRoad}, .heading = 90, .paint = Rgb(0x2fd0b0), .hasRoof = false});
  HeldBody(*car.object, 1000);
  for (const shape::Box& part : car.hull) set.Hazard(*car.object, part);
  // The wheels stand out of the hull, and a fallen body must not lie in them.
  for (const shape::Box& tyre : car.tyres) Solid(*car.object, tyre);

  Look robber = looks::Boy();
  robber.skin = kFairSkin;
  robber.shirt = palette::kRubber;
  robber.motif = Motif::Stripes;
  robber.mood = Mood::Wicked;
  // He is a child of the car and rides along with it. Nothing here ever throws him, so he goes
  // without a ragdoll.
  MakeFigure(*car.object, robber, AnimatorController(clips::Ride()),
             {.name = "Driver", .at = {-0.4f, 0.35f, -0.5f}, .ragdoll = false});
  const Color sack = Rgb(0xd9b77c);
  Prop(*car.object, "Loot",
       MeshBuilder()
           .Sphere({.radius = 0.35f, .color = sack})
           .Cone({.at = {0, 0.42f, 0}, .radius = 0.06f, .topRadius = 0.18f, .height = 0.2f, .color = sack})
           .Cylinder({.at = {0, 0.1f, 0.32f},
                      .radius = 0.13f,
                      .height = 0.06f,
                      .turn = {72, 0, 0},
                      .color = palette::kGold}),
       {0.4f, 1.15f, -0.4f});
  return car;
}

/// Stands on the bonnet and fires into the air.
Figure Gunman(SceneObject& car) {
  const Pose firing{.spine = {.pitch = -4},
                    .leftArm = {.swing = 15, .spread = 50, .bend = 45},
                    .rightArm = {.swing = 150, .spread = 25, .bend = 12},
                    .legs = {.swing = 22, .spread = 10, .turn = 12, .bend = 42, .flat = true}};
  // The recoil peaks at 0.15 s of the 0.6 s loop, so the arm jerks back quickly and takes three
  // times as long to settle.
  Pose recoiling = firing;
  recoiling.rightArm.bend = 35;
  recoiling.head.pitch = -8;
  Look look = looks::Villain();
  look.shirt = Rgb(0xffb52e);
  return MakeFigure(
      car, look,
      AnimatorController(Loop(0.6f, {{0, firing}, {0.15f, recoiling}})).When("Celebrate", clips::Cheer()),
      {.name = "Gunman", .at = {0, CarSettings::kBonnetHeight, 1.5f}, .turn = 45});
}

// In the hand's own axes, where down runs along the forearm. The barrel ends here and the flash
// starts here, so both follow a change.
const Vec3 kMuzzle{0, -0.42f, 0.1f};

/// A pop gun that points the way of the forearm.
Ref<SceneObject> Gun(SceneObject& hand) {
  const Color steel = Rgb(0xc5cede);
  return Prop(
      hand, "Gun",
      MeshBuilder()
          .Box({.at = {0, -0.02f, 0}, .size = {0.07f, 0.09f, 0.24f}, .color = Rgb(0x8a5630)})
          .Limb({.from = {0, 0, kMuzzle.z}, .to = {0, -0.12f, kMuzzle.z}, .radius = 0.06f, .color = steel})
          .Rod({.from = {0, -0.1f, kMuzzle.z},
                .to = kMuzzle,
                .radius = 0.03f,
                .endRadius = 0.065f,
                .color = steel}));
}

ParticleEffect MuzzleFlash() {
  ParticleEffect flash = effects::Sparks();
  flash.burst = 14;
  flash.direction = kDown;
  flash.spread = 35;
  flash.lifetime = {0.12f, 0.25f};
  return flash;
}

// The trigger names are plain strings that the compiler cannot check, so "BonetJump" has to keep
// its spelling. Its motion mixes two still poses by the "Blend" parameter, from airborne to
// hanging.
AnimatorController Moves() {
  const Pose hanging{.aloft = true,
                     .hips = {.pitch = -10},
                     .head = {.pitch = 4, .turn = 15},
                     .leftArm = {.swing = 125, .spread = 30, .bend = 35},
                     .rightArm = {.swing = -60, .spread = 35, .bend = 30},
                     .legs = {.toe = 20},
                     .leftLeg = {.swing = 20, .bend = 16},
                     .rightLeg = {.swing = -24, .bend = 14}};
  return AnimatorController(clips::Idle())
      .When("Run", clips::Run())
      .When("BonetJump", Motion::Blend("Blend", {Hold(poses::Airborne()), Hold(hanging)}))
      .When("Celebrate", clips::Celebrate());
}

/// The first touch of the gunman sends him flying.
void WireKick(Set& set, Ref<LevelNine> level, const Figure& figure) {
  SceneObject& gunman = *figure.object;
  auto& kicked = set.Sensor(gunman, shape::Rod{.from = {0, 0.25f, 0}, .to = {0, 1.3f, 0}, .radius = 0.22f})
                     ->onTriggerEnterCallback;
  kicked.Add([level, dust = Emitter(gunman, effects::Puff(), {0, 0.6f, 0}),
              stars = DizzyStars(figure)](Ref<SceneObject>) {
    // After a fall FlopOntoTheBonnet pushes the stuntman forward, towards the car, and his limp
    // body may well touch the gunman. That must not count as a kick.
    if (level->HasFallen()) return;
    // Off the car, or he would shudder with it.
    level->killerTransform->SetParent({});
    // The ragdoll comes before the force, which needs loose bodies to act on.
    level->KillerRagdollControl(true);
    level->ApplyForce(19);
    dust->Play();
    stars->Play();
  });
}

/// The script's own push is for the gunman, so the stuntman's is given here. The camera makes room for the
/// gloating.
void FlopOntoTheBonnet(LevelNine& level) {
  // This relies on the ragdoll being on already, so GunmanCar registers RagdollControl on the fall
  // before this function.
  Taluvex::Shove(Taluvex::LeadBody(level.colliders), kForward, 7);
  tween::Field(level.vCam3, level.vCam3->distance, 10, 1.5f);
  tween::Field(level.vCam3, level.vCam3->followOffset.y, 1.5f, 1.5f);
}

/// The car arrives just as he freezes, with the gunman firing all the way.
void StageGetaway(LevelNine& level, const Vehicle& car, const Figure& gunman) {
  level.carTransform = car.object->transform();
  // He needs 11.4 / 5 = 2.28 s to the freeze, and the car gets 2.33. Being derived, it follows any
  // change of speed or road.
  level.carDuration = kStandstill / kSpeed + 0.05f;
  level.wheels = car.wheels;
  level.killerTransform = gunman.object->transform();
  level.killerColliders = gunman.colliders;
  // The right hand's gun must stay first: the flash is attached to front(), and the right arm is
  // the one raised to fire.
  level.guns = {Gun(gunman.Bone(HumanBone::RightHand)), Gun(gunman.Bone(HumanBone::LeftHand))};
  level.muzzleFlash = Emitter(*level.guns.front(), MuzzleFlash(), kMuzzle);
  level.loopNumberMuzzleFlash = 7;
  // This matches the 0.6 s recoil loop in Gunman, so change the two together to keep flash and arm
  // in step.
  level.delayBetweenMuzzleFlash = 600;
}

void PlaceCameras(Set& set, LevelNine& level) {
  level.vCam1 = set.Film({.priority = 3, .yaw = -21, .pitch = 11, .distance = 9, .offset = {0, 0.4f, 1}});
  level.vCam2 = set.Film({.yaw = -86, .pitch = 5, .distance = 6.7f, .offset = {0, 0.2f, 0.85f}});
  level.vCam3 = set.Film(
      {.yaw = -140, .pitch = 9, .distance = 8.2f, .offset = {-0.45f, 0.7f, 0}, .blendSeconds = 2.4f});
}

}  // namespace

void GunmanCar(Scene& scene) {
  Set set(scene, {.objective = "Swing both feet up and kick the gunman off the car!",
                  .atmosphere = places::CityNight()});
  places::BankSquare(scene, kRoad);
  // The line is drawn at 18.4, so he is already 0.6 past it when the finish at 19 is called.
  FinishLine(scene, {.at = {0, 0.02f, kFinish - 0.6f}});
  FilmCrew(scene, {-7.5f, 0, kFinish + 2.5f}, {0, 0, kRoad});
  const Vehicle car = GetawayCar(set);
  const Figure gunman = Gunman(*car.object);

  const auto level = set.Cast<LevelNine>({.path = paths::WithLeap(kLeap), .speed = kSpeed, .moves = Moves()});
  StageGetaway(*level, car, gunman);
  // Aslant, so that the gunman does not land in the stuntman's way.
  level->obstacle = Aim(scene, "Line of the kick", Euler({0, -32, 0}));
  PlaceCameras(set, *level);

  level->OnFirstSequence.Add(level, &LevelNine::RotateWheels);
  set.ToFreezeAt(kStandstill, LevelNine::kSlowDownSeconds).Add(level, &LevelNine::SecondSequence);
  WireKick(set, level, gunman);
  // The run is called 0.3 before the landing, at 16.1, while he is still coming down.
  set.OnReach(kLanding - 0.3f).Add(level, &LevelNine::ActiveRun);
  set.OnFinish(kFinish).Add(level, &LevelNine::Celebrate);
  set.TurnToCameraAtFinish();
  set.OnFall().Add(level, &LevelNine::RagdollControl, true);
  set.OnFall().Add([level] { FlopOntoTheBonnet(*level); });
  DizzyAfterFall(set);
}

}  // namespace level_scenes
