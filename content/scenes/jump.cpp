/*
 * Builds the level in which a running stuntman leaps a potted cactus in a western town and freezes
 * in mid-air. `Jump` dresses the set, then casts him on a path with a single leap and hands the
 * resulting level its obstacle and cameras. After that, control passes to hooks that call the
 * level as he reaches points along z. Path, props and hooks share the constants below, so moving
 * one shifts everything derived from it.
 */
#include "levels/scripted/jump.h"

#include "content/kit/palette.h"
#include "content/kit/places/town/western_town.h"
#include "content/kit/props/gags/dizzy_stars.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/props/people/onlooker.h"
#include "content/kit/props/scenery/barrel.h"
#include "content/kit/props/scenery/finish_line.h"
#include "content/kit/set/paths.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::LevelOneTest;

// Distances along z, in the order in which he passes them. The standstill must lie between
// take-off and landing, or he would freeze on the ground. The path runs on to 22, two past the
// finish, so it does not end where the celebration is triggered.
constexpr float kTakeOff = 9;
constexpr float kStandstill = 12;
constexpr float kLanding = 16;
constexpr float kFinish = 20;
constexpr paths::Leap kLeap{.takeOff = kTakeOff, .landing = kLanding, .height = 1.1f, .end = kFinish + 2};

/// An onlooker in a ten-gallon hat.
void Cowhand(Set& set, Look look, Color felt, Vec3 at, float turn) {
  look.motif = Motif::Buttons;
  look.belt = felt;
  // The band's radius of 0.225 is slightly more than the crown's, which is about 0.213 at that
  // height, so it shows all round instead of sinking into the felt.
  const MeshBuilder hat =
      MeshBuilder()
          .Lathe({.profile = {{0, 0}, {0.3f, 0}, {0.42f, 0.07f}, {0.22f, 0.05f}, {0.17f, 0.28f}, {0, 0.25f}},
                  .color = felt,
                  .segments = 12})
          .Cylinder(
              {.at = kUp * 0.08f, .radius = 0.225f, .height = 0.06f, .color = look.shirt, .segments = 12});
  Prop(Onlooker(set, look, at, turn).Bone(HumanBone::Head), "Hat", hat, kUp * 0.12f, {-8, 0, 0});
}

/// A prickly ball in a barrel, as high as the jumping stuntman's knees.
Ref<SceneObject> PottedCactus(Set& set, Vec3 at) {
  const shape::Sphere ball{.at = {0, 1.02f, 0}, .radius = 0.48f, .color = Rgb(0x3fae4f), .segments = 16};
  MeshBuilder model = props::Barrel().Sphere(ball);
  for (const float pitch : {10, -18, -45, -70}) {
    // Starting each ring at its own pitch staggers the spines. Three rings get 360 / 36 = 10 each,
    // and the small one near the top 360 / 72 = 5.
    for (float heading = pitch; heading < 360 + pitch; heading += pitch < -60 ? 72 : 36) {
      const Vec3 out = Euler({pitch, heading, 0}) * kForward;
      model.Rod({.from = ball.at + out * (ball.radius - 0.02f),
                 .to = ball.at + out * (ball.radius + 0.11f),
                 .radius = 0.022f,
                 .endRadius = 0.002f,
                 .color = Rgb(0xfff6c8),
                 .segments = 4});
    }
  }
  const Ref<SceneObject> cactus = Prop(set.scene, "Cactus", model, at);
  // The hazard is the bare ball, without the spines that stick out 0.11 beyond it.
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

void PlaceCameras(Set& set, LevelOneTest& level) {
  level.vCam1 =
      set.Film({.priority = 3, .yaw = -10, .pitch = 12, .distance = 8.5f, .offset = {0, 0.15f, 1.5f}});
  level.vCam2 =
      set.Film({.yaw = 182, .pitch = 7, .distance = 6.2f, .offset = {0, -0.45f, 0}, .blendSeconds = 2.2f});
  level.vCam3 = set.Film({.yaw = 212, .pitch = 7, .distance = 6.5f, .offset = {0, 0.45f, 0}});
}

}  // namespace

void Jump(Scene& scene) {
  Set set(scene, {.objective = "Do the splits over the cactus!", .atmosphere = places::HighNoon()});
  places::WesternTown(scene);
  FinishLine(scene, {.at = {0, 0, kFinish - 0.6f}});
  FilmCrew(scene, {-2.7f, 0, 26}, {0, 0, kStandstill});
  Cowhand(set, {.build = Build::Heavy, .shirt = Rgb(0x3f7fd0), .moustache = true}, Rgb(0x7a4a2a),
          {-2.9f, 0, 12}, 60);
  Cowhand(set, {.skin = kDarkSkin, .shirt = palette::kGold, .hair = Hair::Pigtails}, Rgb(0xfff0d2),
          {-3, 0, 18}, 70);

  const auto level = set.Cast<LevelOneTest>({.path = paths::WithLeap(kLeap), .moves = Moves()});
  // The near side of the ball is at 12.95 - 0.48 = 12.47, so he freezes just short of it.
  level->obstacle = PottedCactus(set, {0, 0, kStandstill + 0.95f});
  PlaceCameras(set, *level);

  // He faces the camera, so his left leg is the one on the hint's right.
  level->hitBoxs.at(0)->name = "HitDetectRight";
  set.posing->isTutorialEnabled = true;
  set.posing->isAngularOffsetExist = true;

  set.ToFreezeAt(kStandstill, LevelOneTest::kSlowDownSeconds).Add(level, &LevelOneTest::SecondSequence);
  set.OnReach(kLanding - 0.4f).Add(level, &LevelOneTest::ActiveRun);
  set.OnFinish(kFinish).Add(level, &LevelOneTest::Celebrate);
  set.KnockDown(level, 9);
  DizzyAfterFall(set);
}

}  // namespace level_scenes
