#include "levels/scripted/jump.h"

#include "content/kit/props/film_crew.h"
#include "content/kit/props/nature.h"
#include "content/kit/set/paths.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::LevelOneTest;

constexpr float kTakeOff = 9;
constexpr float kApex = 12;
constexpr float kLanding = 16;
constexpr float kFinish = 20;

constexpr Color kSand = Rgb(0xf3c27a);
constexpr Color kCanyon = Rgb(0xdd7f4b);

/// A clapboard front with a porch, 4.5 m wide.
MeshBuilder Storefront(Color paint, float height) {
  const Color trim = Rgb(0xfff0d2);
  const Color dark = Rgb(0x5a3a2a);
  return MeshBuilder()
      .Box({.at = {2, 1.15f, 1.3f}, .size = {0.16f, 2.3f, 0.16f}, .color = props::kWood})
      .Box({.at = {1.3f, 1.4f, 0}, .size = {0.95f, 1.05f, 0.1f}, .color = trim})
      .Box({.at = {1.3f, 1.4f, 0}, .size = {0.75f, 0.85f, 0.14f}, .color = Rgb(0x8fd3f0)})
      .MirrorX()
      .Box({.at = {0, height / 2, -1.5f}, .size = {4.5f, height, 3}, .color = paint})
      .Box({.at = {0, height, -0.1f}, .size = {4.8f, 0.2f, 0.5f}, .color = trim})
      .Box({.at = {0, height + 0.3f, -0.1f}, .size = {2.2f, 0.6f, 0.2f}, .color = paint})
      .Box({.at = {0, height - 0.75f, 0}, .size = {2.8f, 0.65f, 0.12f}, .color = trim, .round = 0.05f})
      .Box({.at = {0, 1.05f, 0}, .size = {1, 1.9f, 0.1f}, .color = dark})
      .Box({.at = {0, 2.45f, 0.7f},
            .size = {4.5f, 0.1f, 1.6f},
            .turn = {10, 0, 0},
            .color = paint.Shaded(0.75f)})
      .Box({.at = {0, 0.08f, 0.75f}, .size = {4.5f, 0.16f, 1.5f}, .color = props::kWood});
}

MeshBuilder Mesa() {
  return MeshBuilder()
      .Cone({.at = {0, 2, 0},
             .radius = 13,
             .topRadius = 8,
             .height = 4,
             .color = kCanyon.Shaded(1.08f),
             .segments = 7})
      .Cone(
          {.at = {0, 8, 0}, .radius = 7.5f, .topRadius = 6.5f, .height = 8, .color = kCanyon, .segments = 7});
}

void WesternTown(Scene& scene) {
  Ground(scene, kSand);
  MeshBuilder distance;
  distance.Plane({.at = {0, 0.01f, 10}, .size = {3, 200}, .color = kSand.Shaded(0.92f)})
      .Add(props::FinishLine(), {.at = {0, 0, kFinish - 0.6f}});
  for (const Vec3 at : {Vec3(-16, 0, 80), Vec3(20, 0, 95), Vec3(-60, 0, 60), Vec3(-22, 0, -62),
                        Vec3(12, 0, -75), Vec3(-62, 0, -25), Vec3(55, 0, 50)}) {
    distance.Add(Mesa(), {.at = at, .turn = {0, at.x * 7, 0}});
  }
  Backdrop(scene, "Desert", distance);

  MeshBuilder town;
  town.Add(Storefront(Rgb(0xe0604a), 4.2f), {.at = {-5.5f, 0, 3}, .turn = {0, 90, 0}})
      .Add(Storefront(Rgb(0x4fa3b8), 3.8f), {.at = {-5.5f, 0, -2.5f}, .turn = {0, 90, 0}})
      .Add(Storefront(Rgb(0xe9b44c), 4), {.at = {-5.5f, 0, 21}, .turn = {0, 90, 0}})
      .Add(Storefront(Rgb(0x8f6fc0), 4.4f), {.at = {1, 0, 34}, .turn = {0, 180, 0}})
      .Add(Storefront(Rgb(0x6fb36a), 4), {.at = {-0.5f, 0, -9}});
  for (const Vec3 at :
       {Vec3(-4.5f, 0, 10), Vec3(3.8f, 0, 2), Vec3(-6, 0, 15.5f), Vec3(5, 0, 16), Vec3(-3, 0, 30)}) {
    town.Add(props::Saguaro(), {.at = at, .turn = {0, at.z * 20, 0}})
        .Add(props::Rock(kCanyon), {.at = at + Vec3(0.9f, 0, 0.7f), .scale = Vec3(0.7f)});
  }
  Prop(scene, "Town", town);
  FilmCrew(scene, {-3.6f, 0, 13}, {0, 0, kApex});
}

/// A prickly ball in a barrel, as high as the jumping stuntman's knees.
Ref<SceneObject> PottedCactus(Set& set, Vec3 at) {
  const shape::Sphere ball{.at = {0, 0.98f, 0}, .radius = 0.47f, .color = Rgb(0x3fae4f), .segments = 16};
  MeshBuilder model;
  model.Sphere(ball).Lathe(
      {.profile = {{0, 0}, {0.42f, 0}, {0.5f, 0.35f}, {0.44f, 0.7f}, {0, 0.7f}}, .color = props::kWood});
  for (const float height : {0.15f, 0.55f}) {
    model.Torus({.at = {0, height, 0}, .radius = 0.46f, .thickness = 0.06f, .color = Rgb(0x5b5560)});
  }
  for (const float pitch : {10, -18, -45, -70}) {
    for (float heading = pitch; heading < 360 + pitch; heading += pitch < -60 ? 72 : 36) {
      const Vec3 out = Euler({pitch, heading, 0}) * kForward;
      model.Rod({.from = ball.at + out * 0.45f,
                 .to = ball.at + out * 0.58f,
                 .radius = 0.022f,
                 .endRadius = 0.002f,
                 .color = Rgb(0xfff6c8),
                 .segments = 4});
    }
  }
  const Ref<SceneObject> cactus = Prop(set.scene, "Cactus", model, at);
  set.Hazard(*cactus, ball);
  Solid(*cactus, shape::Box{.at = {0, 0.35f, 0}, .size = {0.85f, 0.7f, 0.85f}});
  return cactus;
}

AnimatorController Moves() {
  const Pose dangling{.aloft = true,
                      .arms = {.swing = 20, .spread = 105, .bend = 35},
                      .legs = {.swing = 8, .spread = 17, .bend = 14, .toe = 20}};
  return AnimatorController(clips::Idle())
      .When("Run", clips::Run())
      .When("Jump", Clip({{0, poses::Airborne()}, {0.4f, dangling}}))
      .When("Celebrate", clips::Celebrate());
}

}  // namespace

void Jump(Scene& scene) {
  Set set(scene, {.objective = "Do the splits over the cactus!",
                  .atmosphere = {.horizon = Rgb(0xffe9c4), .sunDirection = {-0.55f, -0.8f, -0.35f}}});
  WesternTown(scene);

  const auto level = set.Cast<LevelOneTest>(
      {.path =
           paths::WithLeap({.takeOff = kTakeOff, .landing = kLanding, .height = 1.1f, .end = kFinish + 2}),
       .moves = Moves()});
  level->obstacle = PottedCactus(set, {0, 0, kApex + 0.95f});
  level->vCam1 = set.Film({.priority = 3, .yaw = -10, .pitch = 14, .distance = 9, .offset = {0, 0.1f, 1.5f}});
  level->vCam2 =
      set.Film({.yaw = 188, .pitch = 14, .distance = 6.2f, .offset = {0, -0.35f, 0}, .blendSeconds = 2.2f});
  level->vCam3 = set.Film({.yaw = 215, .pitch = 10, .distance = 7, .offset = {0, 0.3f, 0}});

  // He faces the camera, so his left leg is the one on the hint's right.
  level->hitBoxs.at(0)->name = "HitDetectRight";
  set.posing->isTutorialEnabled = true;
  set.posing->isAngularOffsetExist = true;

  set.ToFreezeAt(kApex, 3.5f).Add(level, &LevelOneTest::SecondSequence);
  set.OnReach(kLanding - 0.4f).Add(level, &LevelOneTest::ActiveRun);
  set.OnFinish(kFinish).Add(level, &LevelOneTest::Celebrate);
  set.KnockDown(level, 9);
}

}  // namespace level_scenes
