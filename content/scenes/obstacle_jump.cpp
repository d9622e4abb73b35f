/*
 * Builds the level in which a stuntman flies through a hole in a foam wall, bounces off a ball and
 * lands in a television studio. `ObstacleJump` casts him on the path from `Course`, and hooks
 * along z then drive both the level and his animator. The wall is two separate halves that share
 * the hole's rim, held in place until a fall sends them flying apart. Positions of props, path
 * points and hooks come from the same constants and have to stay in step.
 */
#include "levels/scripted/obstacle_jump.h"

#include "content/kit/palette.h"
#include "content/kit/places/indoors/tv_studio.h"
#include "content/kit/props/gags/squash.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/props/people/onlooker.h"
#include "content/kit/set/paths.h"
#include "content/kit/set/set.h"
#include "content/kit/star_mesh.h"
#include "content/scenes/scene_list.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::LevelEight;

// The distances rise in the order in which he passes them. He freezes at 9.4, already in the air
// and one short of the wall, so the hole is still ahead of him while he is posed.
constexpr float kSpeed = 4;
constexpr float kTakeOff = 6.9f;
constexpr float kStandstill = 9.4f;
constexpr float kWall = 10.4f;
constexpr float kBouncer = 13.2f;
constexpr float kLanding = 17.4f;

constexpr float kHoleHeight = 2.3f;  ///< Of its middle, where his hips pass.
constexpr float kBouncerHeight = 0.7f;

constexpr Color kFoam = Rgb(0x2fc9d6);

/// The pose outlasts the flight through the wall, so he bounces once before he has to find his feet.
BezierPath Course() {
  // The middle point lies at a height of 0.7 - 0.55 = 0.15, well below the top of the ball. The
  // last stretch ends at 17.9, just beyond the finish hook at 17.7, so keep it longer than that
  // hook's offset.
  return paths::Hops(kZero, {{{0, 0, kTakeOff}},
                             {{0, kBouncerHeight - 0.55f, kBouncer}, 1.43f},
                             {{0, 0, kLanding}, 1.3f},
                             {{0, 0, kLanding + 0.5f}}});
}

/// One piece of foam. Its outline is measured from the middle of the hole, and begins with `rimCorners`
/// corners of the hole's rim.
struct WallHalf {
  std::vector<Vec2> outline;
  // These corners must come first in `outline`, because `AddHalf` tells rim from outer edge by
  // index alone.
  std::size_t rimCorners;
  std::vector<Vec2> stars;
  Vec3 flight;  ///< Its velocity when the wall breaks.
};

void AddHalf(Set& set, SceneObject& wall, const WallHalf& half) {
  MeshBuilder model;
  model.Extrude({.outline = half.outline, .depth = 0.08f, .color = kFoam});
  for (const Vec2 star : half.stars) {
    model.Add(StarMesh(0.24f, kWhite), {.at = {star, 0}, .scale = {1, 1, 4}, .turn = {0, 0, star.x * 30}});
  }

  const Ref<SceneObject> piece = wall.CreateChild("Wall half");
  // The modulo closes the outline, joining the last corner to the first. Every edge becomes a
  // hazard, the outer ones included, but gold trim goes only on the rim: five rim corners give
  // four trimmed edges, 0 to 3.
  for (std::size_t corner = 0; corner < half.outline.size(); ++corner) {
    const shape::Rod edge{.from = {half.outline[corner], 0},
                          .to = {half.outline[(corner + 1) % half.outline.size()], 0},
                          .radius = 0.05f,
                          .color = palette::kGold};
    set.Hazard(*piece, edge);
    if (corner + 1 < half.rimCorners) model.Limb(edge);
  }
  Prop(*piece, "Foam", model);

  // `half` refers to a temporary that is gone by the time he falls, so the flight is captured by
  // value. The spin follows from its sideways part: -3.2 gives 0.96 about z and 3.2 gives -0.96,
  // so the halves turn opposite ways.
  set.OnFall().Add([body = HeldBody(*piece, 30), flight = half.flight] {
    body->SetKinematic(false);
    body->SetVelocity(flight);
    body->SetAngularVelocity({-1, 0, -0.3f * flight.x});
  });
}

/// A foam wall with a slanting hole: room for the head up on the right, and for the legs down on the left.
Ref<SceneObject> HoleInTheWall(Set& set) {
  constexpr float kSide = 1.6f;
  constexpr float kTop = 1.6f;
  // Heights here are relative to the wall's origin at 2.3, which puts the bottom edge 0.05 above
  // the ground. That is the radius of the rods along it, so they just touch the floor.
  constexpr float kFloor = 0.05f - kHoleHeight;
  const Vec2 upperSeam{0.4f, 1.1f};
  const Vec2 lowerSeam{-0.1f, -1.25f};
  const Ref<SceneObject> wall = set.scene.Create("Wall", {0, kHoleHeight, kWall});
  // Both outlines start at the upper seam and have the lower seam as their fifth corner. The
  // halves therefore meet without a gap, and their rims together close the hole. Move a seam
  // through its constant, never in one outline alone.
  AddHalf(set, *wall,
          {.outline = {upperSeam,
                       {-0.45f, 0.5f},
                       {-1.1f, 0.5f},
                       {-1.1f, -0.75f},
                       lowerSeam,
                       {lowerSeam.x, kFloor},
                       {-kSide, kFloor},
                       {-kSide, kTop},
                       {upperSeam.x, kTop}},
           .rimCorners = 5,
           .stars = {{-0.95f, 1.1f}, {-1, -1.6f}},
           .flight = {-3.2f, 2, -1.5f}});
  AddHalf(set, *wall,
          {.outline = {upperSeam,
                       {1.15f, 0.7f},
                       {1.15f, -0.45f},
                       {0.45f, -0.45f},
                       lowerSeam,
                       {lowerSeam.x, kFloor},
                       {kSide, kFloor},
                       {kSide, kTop},
                       {upperSeam.x, kTop}},
           .rimCorners = 5,
           .stars = {{1.05f, -1.05f}, {0.45f, -1.7f}},
           .flight = {3.2f, 2, -1.5f}});
  return wall;
}

void Bouncer(Set& set) {
  constexpr float kRadius = 0.9f;
  // The centre lies at 0.7 - 0.9 = -0.2, below the ground, so the ball's top is exactly at
  // `kBouncerHeight`. The gold ring covers the line where it enters the floor.
  const shape::Sphere ball{
      .at = kUp * (kBouncerHeight - kRadius), .radius = kRadius, .color = Rgb(0xff4fb8), .segments = 20};
  const MeshBuilder model = MeshBuilder().Sphere(ball).Torus(
      {.at = kUp * 0.05f, .radius = kRadius, .thickness = 0.16f, .color = palette::kGold});
  const Ref<SceneObject> bouncer = Prop(set.scene, "Bouncer", model, {0, 0, kBouncer});
  Solid(*bouncer, ball);
  set.OnReach(kBouncer - 0.2f).Add([bouncer] { Squash(*bouncer); });
}

void ShowHost(Set& set) {
  Look look = looks::Waiter();
  look.shirt = palette::kGold;
  look.belt.reset();
  look.glasses = true;
  Onlooker(set, look, {-2.6f, 0, kLanding - 1.9f}, 45);
}

AnimatorController Moves() {
  // The arms cannot be posed, so they stay by his sides, where they fit through the hole.
  const Pose upright{.aloft = true,
                     .arms = {.swing = -8, .spread = 19, .bend = 12},
                     .legs = {.swing = 6, .bend = 10, .toe = 35},
                     .rightLeg = {.spread = 20}};
  // Assigning `arms` as a whole also drops the swing and bend of `upright`, leaving only the
  // smaller spread.
  Pose braced = upright;
  braced.arms = {.spread = 7};
  // "Brace" starts from the same pose in which "Jump" ends, so he does not jerk when one takes
  // over from the other. "TakeOff" and "Brace" are triggered by name in `ObstacleJump`, so rename
  // them in both places.
  return AnimatorController(clips::Idle())
      .When("Run", clips::Run().Lasting(0.62f))
      .When("TakeOff", clips::Jump())
      .When("Jump", Motion::Blend("Blend", {Hold(poses::Airborne()), Hold(upright)}), {.fade = 0.1f})
      .When("Brace", Motion::Blend("Blend2", {Hold(upright), Hold(braced)}))
      .When("JumpDown", clips::Land(), {.fade = 0.1f})
      .When("Celebrate", clips::Celebrate(), {.fade = 0.4f});
}

void PlaceCameras(Set& set, LevelEight& level) {
  level.vCam1 = set.Film({.priority = 2, .yaw = -12, .pitch = 10, .distance = 8, .offset = {0, 0.3f, 1}});
  // A long lens, so that the hole looks the size that it is beside him.
  level.vCam2 = set.Film({.pitch = 0, .distance = 13, .fieldOfView = 23});
  level.vCam3 =
      set.Film({.yaw = 210, .pitch = 12, .distance = 6.6f, .offset = {0, 0.35f, 0}, .blendSeconds = 0.7f});
}

}  // namespace

void ObstacleJump(Scene& scene) {
  Set set(scene, {.objective = "Lean right and swing your feet left to fit through the hole!",
                  .atmosphere = places::StudioLight()});
  places::TvStudio(scene, {0, 0, kWall});
  FilmCrew(scene, {-5.5f, 0, kWall}, {0, 0, kStandstill});

  const auto level = set.Cast<LevelEight>({.path = Course(), .speed = kSpeed, .moves = Moves()});
  level->obstacle = HoleInTheWall(set);
  Bouncer(set);
  ShowHost(set);
  set.posing->isAngularOffsetExist = true;
  PlaceCameras(set, *level);

  // Fires at 6.7, a little before the path leaves the ground at 6.9.
  set.OnReach(kTakeOff - 0.2f).Add(set.stuntman.animator, &Animator::SetTrigger, "TakeOff");
  set.ToFreezeAt(kStandstill, LevelEight::kSlowDownSeconds).Add(level, &LevelEight::SecondSequence);
  set.OnContinue().Add(set.stuntman.animator, &Animator::SetTrigger, "Brace");
  set.OnReach(kWall - 0.1f).Add(level, &LevelEight::CameraMove);
  set.OnReach(kLanding - 0.3f).Add(level, &LevelEight::ActiveRun);
  set.OnFinish(kLanding + 0.3f).Add(level, &LevelEight::Celebrate);
  set.KnockDown(level, 3);
  // The fall asks for the same camera move as the hook at 10.3, so it does not depend on his
  // getting that far.
  set.OnFall().Add(level, &LevelEight::CameraMove);
}

}  // namespace level_scenes
