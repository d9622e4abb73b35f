#include "levels/scripted/wall_run.h"

#include "content/kit/palette.h"
#include "content/kit/places/town/back_lane.h"
#include "content/kit/props/gags/dizzy_stars.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/props/scenery/finish_line.h"
#include "content/kit/set/group.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::LevelFourTest;

constexpr float kWall = 1.3f;  ///< The x of its face.
constexpr float kRunHeight = 2.46f;
constexpr float kStandstill = 14.4f;
constexpr float kBackInStride = 17.4f;
constexpr float kFinish = 26;

/// Puts her broom a metre ahead of him at the standstill.
const Vec3 kGrannyStart{0.6f, 0, 19.3f};
constexpr float kGrannySpeed = 1.2f;
/// Long enough to take her out of sight.
constexpr float kGrannySeconds = 40;

/// Up the wall in a curve, level along it, and down again.
BezierPath Course() {
  return BezierPath({{.straight = true},
                     {.at = {0, 0, 6}},
                     {.at = {kWall, 0.7f, 9}, .roll = 55, .out = Vec3(0, 0.6f, 1)},
                     {.at = {kWall, kRunHeight, 13}, .roll = 80, .straight = true},
                     {.at = {kWall, kRunHeight, 17}, .roll = 80},
                     {.at = {kWall, 0.7f, 21}, .roll = 55, .out = Vec3(0, -0.6f, 1)},
                     {.at = {0, 0, 24}, .straight = true},
                     {.at = {0, 0, kFinish + 1}}});
}

AnimatorController Moves() {
  // On the wall his left side is the lower one.
  const Pose dangling{.aloft = true,
                      .head = {.lean = 22},
                      .leftArm = {.spread = 92, .bend = 6},
                      .rightArm = {.spread = 115, .bend = 20},
                      .leftLeg = {.spread = 62, .bend = 8, .toe = 25},
                      .rightLeg = {.swing = 8, .spread = 10, .bend = 14, .flat = true}};
  return AnimatorController(clips::Idle())
      .When("Run", clips::Run())
      .When("Jump", Hold(dangling))
      .When("Celebrate", clips::Celebrate());
}

/// One of her four poses in a pair of steps, with the broom upright and the other fist shaking.
Pose Marching(int beat) {
  const Pose stride{.leftLeg = {.swing = 24, .bend = 5}, .rightLeg = {.swing = -17, .bend = 12}};
  const Pose passing{.leftLeg = {.swing = 3, .bend = 8, .flat = true}, .rightLeg = {.swing = 26, .bend = 60}};
  Pose pose = beat % 2 ? passing : stride;
  if (beat % 4 >= 2) pose = Mirrored(pose);
  pose.head = {.pitch = -16};
  pose.rightArm = {.swing = 55, .bend = 35};
  pose.leftArm = {.swing = 70, .spread = 55, .bend = beat % 2 ? 95.f : 55.f};
  return pose;
}

/// The same step, with the broom brought down on the pavement.
Pose Swatting(int beat) {
  Pose pose = Marching(beat);
  pose.spine.pitch = 38;
  pose.head.pitch = -30;
  pose.rightArm = {.swing = 16, .bend = 6};
  return pose;
}

/// She swats three times as he comes, and then marches on with the broom held high.
AnimatorController GrannyMoves() {
  constexpr float kBeat = 0.18f;
  std::vector<PoseKey> swats;
  for (int beat = 0; beat <= 12; ++beat)
    swats.push_back({beat * kBeat, beat % 4 == 2 ? Swatting(beat) : Marching(beat)});
  std::vector<PoseKey> steps;
  for (int beat = 0; beat < 4; ++beat) steps.push_back({beat * kBeat, Marching(beat)});

  Pose waiting = poses::Standing();
  waiting.arms = {};
  waiting.leftArm = {.swing = -45, .turn = 90, .bend = 95};
  waiting.rightArm = {.bend = 90};
  Pose gloating = waiting;
  gloating.offset.y = 0.18f;
  gloating.leftArm = {.swing = 170, .spread = 35};
  gloating.rightArm = {.swing = 75, .spread = 15, .bend = 20};
  return AnimatorController(Hold(waiting))
      .When("Slam", Clip(swats), {.then = "March"})
      .Add("March", Loop(4 * kBeat, steps))
      .When("Celebrate", Loop(0.6f, {{0, waiting}, {0.3f, gloating}}));
}

/// A yard broom, whose handle runs along the thumb of `hand`.
void Broom(Set& set, SceneObject& hand) {
  constexpr float kNeck = 0.88f;
  constexpr Color kStraw = Rgb(0xffd24a);
  const shape::Box head{.at = {0, 0, kNeck + 0.13f}, .size = {1.4f, 0.14f, 0.34f}};
  MeshBuilder model;
  model.Rod({.from = {0, 0, -0.5f}, .to = {0, 0, kNeck}, .radius = 0.032f, .color = palette::kWood})
      .Box({.at = {0, 0, kNeck + 0.02f},
            .size = {1.4f, 0.16f, 0.12f},
            .color = Rgb(0x8a4f28),
            .round = 0.03f});
  for (int tuft = 0; tuft < 12; ++tuft) {
    model.Box({.at = {(tuft - 5.5f) * 0.115f, 0, kNeck + 0.18f},
               .size = {0.1f, 0.13f, 0.24f},
               .color = kStraw.Shaded(tuft % 2 ? 1 : 0.9f)});
  }
  set.SoftHazard(*Prop(hand, "Broom", model), head);
}

Figure Granny(Set& set) {
  Look look = looks::Granny();
  look.mood = Mood::Wicked;
  const Figure granny = MakeFigure(*set.scene.Create("Cast"), look, GrannyMoves(),
                                   {.name = "Granny", .at = kGrannyStart, .turn = 180});
  Broom(set, granny.Bone(HumanBone::RightHand));
  return granny;
}

void PlaceCameras(Set& set, LevelFourTest& level) {
  level.startCam =
      set.Film({.priority = 2, .yaw = 6, .pitch = 12, .distance = 8.5f, .offset = {0, 0.2f, 1.5f}});
  // From the lane, behind him and to his left, so that the limbs that hang from the wall point down at the
  // broom.
  level.vCam1 = set.Film({.yaw = 45, .pitch = 12, .distance = 6.5f, .offset = {-0.3f, -0.4f, 0.4f}});
  level.vCam2 = set.Film({.yaw = 168, .pitch = 6, .distance = 6, .offset = {0, 0.35f, 0}});
}

}  // namespace

void WallRun(Scene& scene) {
  Set set(scene, {.objective = "Lift your hanging arm and leg clear of Granny's broom!",
                  .atmosphere = places::WashingDay()});
  places::BackLane(scene, kWall);
  FinishLine(scene, {.at = {0, 0.01f, kFinish - 0.5f}, .width = 2.4f});
  FilmCrew(scene, {-3.4f, 0, 35}, {0, 0, kStandstill});

  const auto level = set.Cast<LevelFourTest>({.path = Course(), .moves = Moves()});
  const Figure granny = Granny(set);
  level->obstacle = granny.object;
  level->grannyTransform = granny.object->transform();
  level->grannyAnimator = granny.animator;
  level->grannyDuration = kGrannySeconds;
  level->grannyDistance = kGrannyStart.z - kGrannySpeed * kGrannySeconds;
  level->successTarget = Group(scene, {set.Hips(), granny.object->transform()});
  set.posing->isAngularOffsetExist = true;
  PlaceCameras(set, *level);

  set.ToFreezeAt(kStandstill, LevelFourTest::kSlowDownSeconds).Add(level, &LevelFourTest::SecondSequence);
  set.OnReach(kBackInStride).Add(level, &LevelFourTest::ActiveRun);
  set.OnFinish(kFinish).Add(level, &LevelFourTest::Celebrate);
  set.KnockDown(level, 5);
  DizzyAfterFall(set);
}

}  // namespace level_scenes
