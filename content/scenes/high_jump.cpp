#include "levels/scripted/high_jump.h"

#include "content/kit/palette.h"
#include "content/kit/places/sports/stadium.h"
#include "content/kit/props/gags/dizzy_stars.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/props/scenery/finish_line.h"
#include "content/kit/props/scenery/striped_rod.h"
#include "content/kit/set/camera_swing.h"
#include "content/kit/set/paths.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::LevelTwoTest;

constexpr float kTakeOff = 10;
constexpr float kStandstill = 11.4f;
constexpr float kBars = 12.2f;
constexpr float kLanding = 14.6f;
constexpr float kFinish = 18.5f;

constexpr float kLowerBar = 1.32f;
constexpr float kUpperBar = 2.78f;
constexpr float kHalfSpan = 1.3f;
constexpr paths::Leap kLeap{.takeOff = kTakeOff, .landing = kLanding, .height = 1.15f, .end = kFinish + 1};

constexpr Color kNavy = Rgb(0x27356e);

/// A card in the right hand of `judge`. It is marked 10, and its 1 falls off when the stuntman does.
void ScoreCard(Set& set, const Figure& judge) {
  const auto card = Prop(judge.Bone(HumanBone::RightHand), "Score card",
                         MeshBuilder()
                             .Box({.size = {0.7f, 0.55f, 0.03f}})
                             .Torus({.at = {-0.1f, 0, 0},
                                     .radius = 0.14f,
                                     .thickness = 0.08f,
                                     .turn = {90, 0, 0},
                                     .color = kNavy,
                                     .segments = 12}),
                         kDown * 0.36f, {180, 0, 0});
  const auto one =
      Prop(*card, "One", MeshBuilder().Box({.size = {0.08f, 0.36f, 0.08f}, .color = kNavy}), kRight * 0.2f);
  card->transform().SetLocalScale(1.2f);
  card->SetActive(false);
  set.OnWin().Add(card, &SceneObject::SetActive, true);
  set.OnFall().Add(card, &SceneObject::SetActive, true);
  set.OnFall().Add(one, &SceneObject::SetActive, false);
}

/// Two judges behind a desk, who hold up their marks when the stunt is over.
void Jury(Set& set, Vec3 at, float turn) {
  const auto desk =
      Prop(set.scene, "Jury",
           MeshBuilder()
               .Box({.at = {0, 0.36f, 0.5f}, .size = {2, 0.72f, 0.5f}, .color = kNavy})
               .Box({.at = {0, 0.74f, 0.5f}, .size = {2.1f, 0.06f, 0.6f}})
               .Box({.at = {0, 0.4f, 0.75f}, .size = {2, 0.12f, 0.02f}, .color = palette::kGold}),
           at, {0, turn, 0});
  Pose marking = poses::Standing();
  marking.arms = {.spread = 8};
  marking.rightArm = {.swing = 172, .spread = 8};
  const AnimatorController moves = AnimatorController(clips::Idle()).When("Mark", Hold(marking));
  for (const auto& [look, x] : {std::pair(looks::Granny(), 0.5f), std::pair(looks::Waiter(), -0.5f)}) {
    const Figure judge =
        MakeFigure(*desk, look, moves, {.name = "Judge", .at = kRight * x, .ragdoll = false});
    ScoreCard(set, judge);
    const auto mark = [animator = judge.animator] { animator->SetBool("Mark", true); };
    set.OnWin().Add(mark);
    set.OnFall().Add(mark);
  }
}

Ref<SceneObject> Uprights(Scene& scene) {
  const MeshBuilder model =
      MeshBuilder()
          .Rod({.from = {kHalfSpan, 0, 0}, .to = {kHalfSpan, kUpperBar + 0.25f, 0}, .radius = 0.04f})
          .Sphere({.at = {kHalfSpan, kUpperBar + 0.3f, 0}, .radius = 0.09f, .color = palette::kGold})
          .Cylinder({.at = {kHalfSpan, 0.06f, 0},
                     .radius = 0.3f,
                     .height = 0.12f,
                     .color = palette::kGold,
                     .round = 0.04f})
          .MirrorX();
  return Prop(scene, "Uprights", model, {0, 0, kBars});
}

/// A striped bar that comes down with the stuntman.
void Bar(Set& set, float height) {
  const shape::Rod bar{.from = {-kHalfSpan + 0.06f, 0, 0},
                       .to = {kHalfSpan - 0.06f, 0, 0},
                       .radius = 0.07f,
                       .color = palette::kRed};
  const Ref<SceneObject> object = Prop(set.scene, "Bar", props::StripedRod(bar, 9), {0, height, kBars});
  set.Hazard(*object, bar);
  const Ref<Rigidbody> body = HeldBody(*object, 4);
  body->angularDrag = 3;
  set.OnFall().Add(body, &Rigidbody::SetKinematic, false);
}

/// "Blend" takes him from the take-off into the stride in which he freezes, and after Continue "Blend2"
/// spreads his arms for the landing.
Motion Leap() {
  const Pose striding{.aloft = true,
                      .head = {.turn = 45},
                      .arms = {.swing = -35, .spread = 30, .bend = 15},
                      .legs = {.toe = 25},
                      .leftLeg = {.swing = 32, .bend = 18},
                      .rightLeg = {.swing = -20, .bend = 18}};
  Pose dropping = striding;
  dropping.head = {};
  dropping.arms = {.swing = -30, .spread = 70, .bend = 10};
  Motion leap = Motion::Blend("Blend2", {Clip({{0, poses::Airborne()}, {1, striding}}), Hold(dropping)});
  leap.timeParameter = "Blend";
  return leap;
}

AnimatorController Moves() {
  return AnimatorController(clips::Idle())
      .When("Run", clips::Run())
      .When("Jump", Leap())
      .When("JumpDown", clips::Land().Lasting(0.3f), {.fade = 0.05f, .then = "Run"})
      .When("Celebrate", clips::Celebrate());
}

/// The run-up's camera takes over again at Continue. From behind it would have to follow him through the
/// bars, so it has moved round by then. At the finish it steps aside, lest he hide the jury.
void FilmTheLandingFromAhead(Set& set, Ref<VirtualCamera> camera) {
  constexpr float kDistance = 6.8f;
  const Vec3 offset = kUp * 0.45f;
  SwingOn(set.OnContinue(), camera,
          {.yaw = -160, .pitch = 6, .distance = kDistance, .offset = offset, .seconds = 0});
  SwingOn(set.OnWin(), camera, {.yaw = -177, .pitch = 6, .distance = kDistance, .offset = offset});
}

void PlaceCameras(Set& set, LevelTwoTest& level) {
  level.vCam1 = set.Film({.priority = 2, .yaw = -13, .pitch = 17, .distance = 8, .offset = {0, 0.2f, 0.8f}});
  // From far off, with a long lens, so that the bars stay level and the gap between them keeps its height
  // across the picture; and from the side enough that his feet stand apart.
  level.vCam2 =
      set.Film({.yaw = -64, .pitch = 1, .distance = 12.5f, .offset = {0, 0.2f, 0.45f}, .fieldOfView = 26});
  FilmTheLandingFromAhead(set, level.vCam1);
}

}  // namespace

void HighJump(Scene& scene) {
  Set set(scene, {.objective = "Lift your feet and duck your head to fit between the bars!",
                  .atmosphere = places::StadiumDay()});
  // The scoreboard is behind him at the standstill.
  places::Stadium(scene, kBars + 2.6f);
  FinishLine(scene, {.at = {0, 0, kFinish - 0.5f}, .width = 3.6f});
  FilmCrew(scene, {-4.5f, 0, 23}, {0, 0, kBars});
  Jury(set, {-3, 0, 9}, 25);
  Bar(set, kLowerBar);
  Bar(set, kUpperBar);

  const auto level = set.Cast<LevelTwoTest>({.path = paths::WithLeap(kLeap), .moves = Moves()});
  level->obstacle = Uprights(scene);
  PlaceCameras(set, *level);

  set.ToFreezeAt(kStandstill, LevelTwoTest::kSlowDownSeconds).Add(level, &LevelTwoTest::SecondSequence);
  set.OnReach(kLanding - 0.3f).Add(level, &LevelTwoTest::ActiveRun);
  set.OnFinish(kFinish).Add(level, &LevelTwoTest::Celebrate);
  set.KnockDown(level, 9);
  DizzyAfterFall(set);
}

}  // namespace level_scenes
