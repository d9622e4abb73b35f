#include "levels/pose/joust.h"

#include "content/kit/places/tiltyard.h"
#include "content/kit/props/dizzy_stars.h"
#include "content/kit/props/film_crew.h"
#include "content/kit/props/nature.h"
#include "content/kit/props/striped_rod.h"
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

constexpr Color kGold = Rgb(0xffc933);

/// What tells the two ladies apart.
struct Entrant {
  float heading;
  Color color;
  Color hair;
  float aimHeight;   ///< Of her glove at the standstill.
  float finalPitch;  ///< Degrees by which her lance points down when it strikes.
  Vec3 struck;       ///< The local angles at which the level ends her swing.
};

struct Jouster {
  Ref<Transform> horse;
  Ref<Animator> animator;
  Ref<PlayerCommonElements> element;
  Ref<Transform> lance;
};

/// A wooden horse on wheels, with its saddle 1 m up.
MeshBuilder ToyHorse(Color drape) {
  const Color paint = Rgb(0xfff1dc);
  const Color mane = Rgb(0x6b4226);
  MeshBuilder horse;
  for (const float z : {-0.5f, 0.5f}) {
    horse
        .Rod({.from = {0.22f, 0.2f, z * 1.1f},
              .to = {0.15f, 0.7f, z * 0.9f},
              .radius = 0.08f,
              .color = paint,
              .segments = 6})
        .Cylinder({.at = {0.38f, 0.17f, z},
                   .radius = 0.17f,
                   .height = 0.1f,
                   .turn = {0, 0, 90},
                   .color = kGold,
                   .segments = 10});
  }
  return horse.Sphere({.at = {0.13f, 1.47f, 0.97f}, .radius = 0.04f, .color = Rgb(0x2b2b38), .segments = 6})
      .Cone({.at = {0.09f, 1.65f, 0.82f}, .radius = 0.06f, .height = 0.2f, .color = paint, .segments = 5})
      .MirrorX()
      .Box({.at = {0, 0.2f, 0}, .size = {0.66f, 0.08f, 1.5f}, .color = props::kWood})
      .Limb({.from = {0, 0.76f, -0.45f},
             .to = {0, 0.76f, 0.45f},
             .radius = 0.26f,
             .color = paint,
             .segments = 10})
      .Limb({.from = {0, 0.85f, 0.55f},
             .to = {0, 1.38f, 0.85f},
             .radius = 0.18f,
             .endRadius = 0.14f,
             .color = paint,
             .segments = 8})
      .Limb({.from = {0, 1.42f, 0.87f},
             .to = {0, 1.27f, 1.22f},
             .radius = 0.16f,
             .endRadius = 0.12f,
             .color = paint,
             .segments = 8})
      .Limb(
          {.from = {0, 1.08f, 0.5f}, .to = {0, 1.55f, 0.75f}, .radius = 0.08f, .color = mane, .segments = 6})
      .Limb({.from = {0, 0.9f, -0.7f},
             .to = {0, 0.55f, -0.95f},
             .radius = 0.06f,
             .endRadius = 0.11f,
             .color = mane,
             .segments = 6})
      .Box({.at = {0, 0.76f, 0}, .size = {0.58f, 0.55f, 0.85f}, .color = drape.Shaded(0.8f), .round = 0.12f});
}

/// A striped pole along z with a boxing glove on its end.
MeshBuilder LanceModel(const shape::Rod& pole, const shape::Sphere& glove) {
  return props::StripedRod(pole, 12)
      .Sphere(glove)
      .Ellipsoid({.at = glove.at + Vec3(0, 0.14f, -0.07f),
                  .size = {0.15f, 0.15f, 0.24f},
                  .color = glove.color.Shaded(0.85f),
                  .segments = 8})
      .Rod({.from = glove.at + kBack * 0.32f, .to = glove.at, .radius = 0.13f, .segments = 10})
      .Rod({.from = kForward * 0.12f,
            .to = kForward * 0.5f,
            .radius = 0.2f,
            .endRadius = 0.05f,
            .color = kGold,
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

AnimationClip Gallop() {
  const Pose seated{.spine = {.pitch = 8},
                    .leftArm = {.swing = 50, .turn = 25, .bend = 40},
                    .rightArm = {.swing = 5, .spread = 8, .bend = 85},
                    .legs = {.swing = 70, .turn = 48, .bend = 75, .flat = true}};
  Pose bounced = seated;
  bounced.offset.y = 0.06f;
  bounced.head.pitch = -10;
  return kit::Loop(0.35f, {{0, seated}, {0.17f, bounced}});
}

Jouster Saddle(Set& set, const Entrant& entrant) {
  // She reaches her place at the standstill just as he reaches his.
  const float runUp = set.path->ClosestDistance(kStandstill) * kChargeSpeed / kSpeed;
  const Vec3 start = AngleAxis(entrant.heading, kUp) * Vec3(-kLaneX, 0, -kRunIn - runUp);
  const auto horse = Prop(set.scene, "Horse", ToyHorse(entrant.color), start, {0, entrant.heading, 0});

  Look look = looks::HeavyLady();
  look.shirt = look.trousers = entrant.color;
  look.hairColor = entrant.hair;
  look.mood = Mood::Wicked;
  const Figure lady =
      MakeFigure(*horse, look, AnimatorController(Gallop()), {.name = "Lady", .at = {0, 0.55f, 0}});
  const auto element = lady.object->Add<PlayerCommonElements>();
  element->colliders = lady.colliders;
  return {horse->transform(), lady.animator, element, Lance(set, *horse, entrant)};
}

AnimatorController Moves() {
  const Pose striding{.aloft = true,
                      .head = {.turn = 40},
                      .arms = {.swing = -5, .spread = 45, .bend = 45},
                      .legs = {.toe = 25},
                      .leftLeg = {.swing = 33, .bend = 16, .toe = 15},
                      .rightLeg = {.swing = -20, .bend = 2, .toe = 20}};
  return AnimatorController(clips::Idle())
      .When("run", clips::Run())
      .When("interact", Clip({{0, poses::Airborne()}, {0.2f, striding}}))
      .When("celebrate", clips::Celebrate());
}

/// The stunt camera rides on a crane, which the level raises after a fall. From Continue on it pans with him.
Ref<VirtualCamera> CraneCamera(Set& set) {
  const Ref<Transform> crane = set.scene.Create("Crane", kStandstill + kUp * 0.6f)->transform();
  const auto camera = set.Film({.priority = 2,
                                .yaw = 17,
                                .pitch = 13,
                                .distance = 13,
                                .offset = {0.5f, 0.15f, 0},
                                .fieldOfView = 29,
                                .blendSeconds = 1.3f,
                                .subject = crane});
  camera->transform().SetParent(crane);
  camera->aimOffset = {0.25f, 0.3f, 0};
  set.hud.continueButton->onClick.Add(
      [camera, hips = set.stuntman.bones[HumanBone::Hips]] { camera->lookAt = hips; });
  return camera;
}

}  // namespace

void Joust(Scene& scene) {
  Set set(scene,
          {.objective = "Duck the high lance and lift both feet over the low one!",
           .atmosphere = {
               .skyTop = Rgb(0x5a8ff0), .horizon = Rgb(0xffeef0), .sunDirection = {-0.2f, -0.85f, 0.45f}}});
  places::Tiltyard(scene, kLaneX);
  Backdrop(scene, "Finish",
           MeshBuilder().Add(props::FinishLine(), {.at = kFinish + kLeft * 0.5f, .turn = {0, 90, 0}}));
  FilmCrew(scene, {-5.5f, 0, 9}, kZero);

  const auto level =
      set.Cast<LevelFatLadyJoust>({.path = paths::WithLeap(kLeap), .speed = kSpeed, .moves = Moves()});
  const Jouster first =
      Saddle(set, {0, Rgb(0x9256d9), Rgb(0xffd45e), 0.8f, 5, LevelFatLadyJoust::kLance1Struck});
  const Jouster second =
      Saddle(set, {180, Rgb(0x2f7fe8), Rgb(0xd9622b), 2.68f, -9, LevelFatLadyJoust::kLance2Struck});
  level->lady1Transform = first.horse;
  level->lady1Animator = first.animator;
  level->lady1Element = first.element;
  level->lady1Lance = first.lance;
  level->lady2Transform = second.horse;
  level->lady2Animator = second.animator;
  level->lady2Element = second.element;
  level->lady2Lance = second.lance;
  level->hitParticle = DizzyStars(set.stuntman);

  level->vCam1 =
      set.Film({.priority = 3, .yaw = 44, .pitch = 12, .distance = 8.5f, .offset = {0.8f, 0.2f, 0.3f}});
  level->vCam2 = CraneCamera(set);
  level->vCam3 = set.Film(
      {.priority = 1, .yaw = -94, .pitch = 13, .distance = 9, .offset = {-1, 0.8f, 0}, .blendSeconds = 0.7f});

  set.ToFreezeAt(kStandstill, 2).Add(level, &LevelFatLadyJoust::SecondSequence);
  set.OnReach(kRight * (kLeap.landing - 0.3f)).Add(level, &LevelFatLadyJoust::ActiveRun);
  set.OnFinish(kFinish).Add(level, &LevelFatLadyJoust::Celebrate);
  set.TurnToCameraAtFinish();
  set.KnockDown(level, 130);
}

}  // namespace level_scenes
