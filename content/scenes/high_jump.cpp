#include "levels/scripted/high_jump.h"

#include "content/kit/props/film_crew.h"
#include "content/kit/props/grandstand.h"
#include "content/kit/props/nature.h"
#include "content/kit/props/striped_rod.h"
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
constexpr float kFinish = 20.5f;

constexpr float kLowerBar = 1.32f;
constexpr float kUpperBar = 2.78f;
constexpr float kHalfSpan = 1.3f;

constexpr Color kRed = Rgb(0xf0453a);
constexpr Color kYellow = Rgb(0xffc933);

void Stadium(Scene& scene) {
  Ground(scene, Rgb(0x63c655));
  MeshBuilder stadium = props::Hills(Rgb(0x58b868));
  stadium.Plane({.at = {0, 0.01f, 15}, .size = {6, 70}, .color = Rgb(0x4b93e6)});
  for (const float x : {-3, -1, 1, 3}) stadium.Plane({.at = {x, 0.02f, 15}, .size = {0.08f, 70}});
  const MeshBuilder stand = props::Grandstand(kRed);
  for (const float z : {3, 34, 47}) stadium.Add(stand, {.at = {-17, 0, z}});
  stadium.Add(stand, {.at = {-5, 0, 52}, .turn = {0, 90, 0}})
      .Add(props::FinishLine(2), {.at = {0, 0, kFinish - 0.5f}});
  Backdrop(scene, "Stadium", stadium);
  FilmCrew(scene, {-5.5f, 0, 23}, {0, 0, kBars});
}

Ref<SceneObject> Uprights(Scene& scene) {
  const MeshBuilder model =
      MeshBuilder()
          .Rod({.from = {kHalfSpan, 0, 0}, .to = {kHalfSpan, kUpperBar + 0.25f, 0}, .radius = 0.04f})
          .Sphere({.at = {kHalfSpan, kUpperBar + 0.3f, 0}, .radius = 0.09f, .color = kYellow})
          .Cylinder({.at = {kHalfSpan, 0.06f, 0},
                     .radius = 0.3f,
                     .height = 0.12f,
                     .color = kYellow,
                     .round = 0.04f})
          .MirrorX();
  return Prop(scene, "Uprights", model, {0, 0, kBars});
}

/// A striped bar that comes down with the stuntman.
void Bar(Set& set, float height) {
  const shape::Rod bar{
      .from = {-kHalfSpan + 0.06f, 0, 0}, .to = {kHalfSpan - 0.06f, 0, 0}, .radius = 0.06f, .color = kRed};
  const Ref<SceneObject> object = Prop(set.scene, "Bar", props::StripedRod(bar, 9), {0, height, kBars});
  set.Hazard(*object, bar);
  const Ref<Rigidbody> body = HeldBody(*object, 4);
  body->angularDrag = 3;
  set.OnFall().Add(body, &Rigidbody::SetKinematic, false);
}

AnimatorController Moves() {
  const Pose reaching{.aloft = true,
                      .arms = {.swing = -35, .spread = 30, .bend = 15},
                      .legs = {.toe = 25},
                      .leftLeg = {.swing = 32, .bend = 18},
                      .rightLeg = {.swing = -20, .bend = 18}};
  Pose dropping = reaching;
  dropping.arms = {.swing = -30, .spread = 70, .bend = 10};
  return AnimatorController(clips::Idle())
      .When("Run", clips::Run())
      .When("Jump",
            Motion::Blend("Blend2", {Clip({{0, poses::Airborne()}, {0.18f, reaching}}), Hold(dropping)}))
      .When("JumpDown", clips::Land().Lasting(0.3f), {.fade = 0.05f, .then = "Run"})
      .When("Celebrate", clips::Celebrate());
}

}  // namespace

void HighJump(Scene& scene) {
  Set set(scene, {.objective = "Lift your feet and duck your head to fit between the bars!"});
  Stadium(scene);
  Bar(set, kLowerBar);
  Bar(set, kUpperBar);

  const auto level = set.Cast<LevelTwoTest>(
      {.path =
           paths::WithLeap({.takeOff = kTakeOff, .landing = kLanding, .height = 1.15f, .end = kFinish + 1}),
       .moves = Moves()});
  level->obstacle = Uprights(scene);
  level->vCam1 = set.Film({.priority = 2, .yaw = -14, .pitch = 12, .distance = 8, .offset = {0, 0.2f, 1}});
  level->vCam2 = set.Film({.yaw = -62, .pitch = 3, .distance = 7, .offset = {0, 0.15f, 0.45f}});

  set.ToFreezeAt(kStandstill, 1.5f).Add(level, &LevelTwoTest::SecondSequence);
  set.OnReach(kLanding - 0.3f).Add(level, &LevelTwoTest::ActiveRun);
  set.OnFinish(kFinish).Add(level, &LevelTwoTest::Celebrate);
  set.TurnToCameraAtFinish();
  set.KnockDown(level, 9);
}

}  // namespace level_scenes
