#include "levels/pose/joust.h"

#include "content/kit/palette.h"
#include "content/kit/places/sports/tiltyard.h"
#include "content/kit/props/gags/dizzy_stars.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/props/scenery/finish_line.h"
#include "content/kit/props/scenery/striped_rod.h"
#include "content/kit/props/vehicles/toy_horse.h"
#include "content/kit/set/paths.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"
#include "platform/tween/transform_tweens.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::LevelFatLadyJoust;
using Taluvex::PlayerCommonElements;

// He crosses the lanes along x, and the lances meet above the origin.
constexpr paths::Leap kLeap{
    .takeOff = -3.1f, .landing = 4.2f, .height = 0.98f, .end = 8.3f, .start = -11, .heading = 90};
const Vec3 kStandstill{-0.78f, 0.85f, 0};
const Vec3 kFinish{8.1f, 0, 0};
constexpr float kSpeed = 6;

constexpr float kChargeSpeed = 5;
constexpr float kLaneX = 2.7f;
/// How far each lady has still to go at the standstill, which takes her as long as her lance's swing.
constexpr float kRunIn = 4.15f;
constexpr float kLanceLength = 4.6f;
const Vec3 kGrip{0.42f, 1.3f, 0.3f};  ///< Her right hand, local to her horse.

/// What tells the two ladies apart.
struct Entrant {
  float heading;
  Color color;
  Color hair;
  float aimHeight;   ///< Of her glove at the standstill.
  float finalPitch;  ///< Degrees by which her lance points down when it strikes.
  Vec3 struck;       ///< The local angles at which the level ends her swing.
};

const Entrant kLowRider{.heading = 0,
                        .color = palette::kBlue,
                        .hair = Rgb(0xffd45e),
                        .aimHeight = 0.88f,
                        .finalPitch = 5,
                        .struck = LevelFatLadyJoust::kLance1Struck};
const Entrant kHighRider{.heading = 180,
                         .color = Rgb(0x9256d9),
                         .hair = Rgb(0xd9622b),
                         .aimHeight = 2.73f,
                         .finalPitch = -9,
                         .struck = LevelFatLadyJoust::kLance2Struck};

struct Jouster {
  Ref<Transform> horse;
  Ref<Animator> animator;
  Ref<PlayerCommonElements> element;
  Ref<Transform> lance;
};

/// A striped pole along z with a boxing glove on its end.
MeshBuilder LanceModel(const shape::Rod& pole, const shape::Sphere& glove) {
  return props::StripedRod(pole, 12)
      .Sphere(glove)
      .Ellipsoid({.at = glove.at + Vec3(0.15f, 0.08f, -0.09f),
                  .size = {0.18f, 0.18f, 0.28f},
                  .color = glove.color.Shaded(0.85f),
                  .segments = 8})
      .Rod(
          {.from = glove.at + kBack * 0.32f, .to = glove.at + kBack * 0.14f, .radius = 0.11f, .segments = 10})
      .Rod({.from = kForward * 0.12f,
            .to = kForward * 0.5f,
            .radius = 0.2f,
            .endRadius = 0.05f,
            .color = palette::kGold,
            .segments = 10});
}

/// The lance starts aimed at the stuntman's path, in a mount that is turned so that the swing ends straight
/// across the lanes.
Ref<Transform> Lance(Set& set, SceneObject& horse, const Entrant& entrant) {
  const shape::Rod pole{
      .from = kBack * 0.5f, .to = kForward * kLanceLength, .radius = 0.06f, .color = entrant.color};
  const shape::Sphere glove{.at = pole.to, .radius = 0.2f, .color = entrant.color, .segments = 12};

  const Ref<SceneObject> mount = horse.CreateChild("Mount", kGrip);
  mount->transform().SetLocalRotation(Euler({entrant.finalPitch, 90, 0}) *
                                      glm::inverse(Euler(entrant.struck)));
  const Ref<SceneObject> lance = Prop(*mount, "Lance", LanceModel(pole, glove));
  const Vec3 aim{kLaneX, entrant.aimHeight, kRunIn + 0.1f};
  lance->transform().LookAt(horse.transform().ToWorld(aim));

  const auto collider = lance->Add<CapsuleCollider>(0.12f, kLanceLength + 0.5f, CapsuleCollider::Axis::Z);
  collider->center = (pole.from + pole.to) / 2.f;
  collider->SetEnabled(false);
  HeldBody(*lance, 5)->angularDrag = 3;
  set.Hazard(*lance, pole);
  set.Hazard(*lance, glove);

  // Having hit him, she raises her lance in triumph and so spares the other.
  set.OnFall().Add([mount] { tween::LocalRotate(mount->transform(), {-50, 0, 50}, 0.9f); });
  return lance->transform();
}

Pose Seated() {
  return {.spine = {.pitch = 8},
          .leftArm = {.swing = 50, .turn = 25, .bend = 40},
          .rightArm = {.swing = 5, .spread = 8, .bend = 85},
          .legs = {.swing = 70, .turn = 48, .bend = 75, .flat = true}};
}

AnimationClip Gallop() {
  Pose bounced = Seated();
  bounced.offset.y = 0.06f;
  bounced.head.pitch = -10;
  return Loop(0.35f, {{0, Seated()}, {0.17f, bounced}});
}

/// She twists round in the saddle to wave him goodbye.
AnimationClip Gloat() {
  Pose waving = Seated();
  waving.spine.turn = -70;
  waving.head.turn = -75;
  waving.leftArm = {.swing = 170, .spread = 50};
  Pose waved = waving;
  waved.leftArm.spread = 15;
  return Loop(0.5f, {{0, waving}, {0.25f, waved}});
}

Jouster Saddle(Set& set, const Entrant& entrant) {
  // She reaches her place at the standstill just as he reaches his.
  const float runUp = set.path->ClosestDistance(kStandstill) * kChargeSpeed / kSpeed;
  const Vec3 start = AngleAxis(entrant.heading, kUp) * Vec3(-kLaneX, 0, -kRunIn - runUp);
  const auto horse = Prop(set.scene, "Horse", props::ToyHorse(entrant.color), start, {0, entrant.heading, 0});

  Look look = looks::HeavyLady();
  look.shirt = look.trousers = entrant.color;
  look.hairColor = entrant.hair;
  look.mood = Mood::Wicked;
  const Figure lady =
      MakeFigure(*horse, look, AnimatorController(Gallop()).When("gloat", Gloat(), {.fade = 0.6f}),
                 {.name = "Lady", .at = {0, 0.55f, 0}});
  set.OnFall().Add(lady.animator, &Animator::SetBool, "gloat", true);
  const auto element = lady.object->Add<PlayerCommonElements>();
  element->colliders = lady.colliders;
  return {horse->transform(), lady.animator, element, Lance(set, *horse, entrant)};
}

void CastLadies(Set& set, LevelFatLadyJoust& level) {
  const Jouster first = Saddle(set, kLowRider);
  const Jouster second = Saddle(set, kHighRider);
  level.lady1Transform = first.horse;
  level.lady1Animator = first.animator;
  level.lady1Element = first.element;
  level.lady1Lance = first.lance;
  level.lady2Transform = second.horse;
  level.lady2Animator = second.animator;
  level.lady2Element = second.element;
  level.lady2Lance = second.lance;
}

AnimatorController Moves() {
  // A long stride, so that the handles of his feet stay apart in the wide stunt shot.
  const Pose striding{.aloft = true,
                      .head = {.turn = 40},
                      .arms = {.swing = -35, .spread = 35, .bend = 60},
                      .legs = {.toe = 25},
                      .leftLeg = {.swing = 33, .bend = 16, .toe = 15},
                      .rightLeg = {.swing = -38, .bend = 2, .toe = 20}};
  return AnimatorController(clips::Idle())
      .When("run", clips::Run())
      .When("interact", Clip({{0, poses::Airborne()}, {0.2f, striding}}))
      .When("celebrate", clips::Celebrate());
}

/// The stunt camera looks down the lanes over the shoulder of the low rider, with the high one facing it, so
/// that both lances run out of their holders' hands to him and their shadows cross the grass under him. It
/// rides on a crane, which the level raises after a fall. From Continue on it pans with him.
Ref<VirtualCamera> CraneCamera(Set& set) {
  const Ref<Transform> crane = set.scene.Create("Crane", kStandstill + kUp * 0.6f)->transform();
  const auto camera = set.Film({.priority = 2,
                                .yaw = 12,
                                .pitch = 18,
                                .distance = 9,
                                .offset = {-0.45f, 0.3f, 0},
                                .fieldOfView = 52,
                                .blendSeconds = 1.3f,
                                .subject = crane});
  camera->transform().SetParent(crane);
  camera->aimOffset = {0.7f, 0.1f, 0};
  camera->damping = 0.14f;
  // Above where he lies there is room for the winner as she rides off.
  set.OnFall().Add([camera] { camera->aimOffset = {0, 0.95f, 0}; });
  set.OnContinue().Add([camera, hips = set.Hips()] { camera->lookAt = hips; });
  return camera;
}

void PlaceCameras(Set& set, LevelFatLadyJoust& level) {
  level.vCam1 =
      set.Film({.priority = 3, .yaw = 35, .pitch = 11, .distance = 8.5f, .offset = {0.8f, 0.2f, 0.3f}});
  level.vCam2 = CraneCamera(set);
  level.vCam3 = set.Film({.priority = 1,
                          .yaw = -94,
                          .pitch = 11,
                          .distance = 8.5f,
                          .offset = {-1, 0.8f, 0},
                          .blendSeconds = 0.7f});
  // When he has won, the fallen ladies behind him show below the end panel.
  level.vCam3->aimOffset = {0, 1.6f, 0};
}

}  // namespace

void Joust(Scene& scene) {
  Set set(scene, {.objective = "Duck the high lance and lift both feet over the low one!",
                  .atmosphere = places::TournamentMorning()});
  places::Tiltyard(scene, kLaneX);
  FinishLine(scene, {.at = kFinish + kLeft * 0.5f, .heading = 90});
  FilmCrew(scene, {-6.5f, 0, 13}, kZero);

  const auto level =
      set.Cast<LevelFatLadyJoust>({.path = paths::WithLeap(kLeap), .speed = kSpeed, .moves = Moves()});
  CastLadies(set, *level);
  level->hitParticle = DizzyStars(set.stuntman);
  set.posing->isAngularOffsetExist = true;
  PlaceCameras(set, *level);

  set.ToFreezeAt(kStandstill, level->SlowDownSeconds()).Add(level, &LevelFatLadyJoust::SecondSequence);
  set.OnReach(kRight * (kLeap.landing - 0.3f)).Add(level, &LevelFatLadyJoust::ActiveRun);
  set.OnFinish(kFinish).Add(level, &LevelFatLadyJoust::Celebrate);
  set.TurnToCameraAtFinish();
  set.KnockDown(level, 80);
}

}  // namespace level_scenes
