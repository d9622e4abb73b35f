/*
 * Stages a stunt in which the stuntman slides down a snow ramp, leaps, and is slowed to a
 * standstill in mid-air beside a crossed ball that he must touch. Casting comes first, because the
 * ramp, the cross, the cameras and the cues need his path, carrier or hips. The ball's kinematic
 * state is the switch that the parts share: while it is held, his progress along the path places
 * it, and once a header or a fall lets it go, physics moves it. Cues along the path call the
 * level's steps in turn, up to the finish.
 */
#include "levels/scripted/ball_hit.h"

#include "content/kit/palette.h"
#include "content/kit/places/sports/frozen_lake.h"
#include "content/kit/props/gags/football.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/props/scenery/decorations.h"
#include "content/kit/set/path_tools.h"
#include "content/kit/set/paths.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"
#include "platform/math/scalar.h"
#include "platform/particles/stock_effects.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::Level14;

constexpr float kSpeed = 4.5f;
constexpr float kTowerHeight = 3.2f;
// These are z coordinates along the course. He leaves the ramp at 13, hangs 2.4 metres further on,
// and lands at 20.7, just beyond the keeper, whom he must therefore pass in the air.
constexpr float kLip = 13;
constexpr float kStandstill = 15.4f;
constexpr float kKeeper = 20.3f;
constexpr float kLanding = 20.7f;
constexpr float kFinish = 24.2f;
constexpr float kGoal = 26.7f;

constexpr float kLipHeight = 1;
/// High enough to lift him clear of the keeper in the picture.
constexpr float kJumpArc = 2.1f;

const Vec3 kWinger{4.2f, 0, 17.5f};
/// Where the cross hangs at the standstill: a metre ahead of him, beside his head.
const Vec3 kHeader{0.75f, 4.07f, kStandstill + 1};
// At 12 metres a second along z, the 11.2 metres from the header at z 16.4 to the front of the
// net's sensor at z 27.6 take about 0.93 seconds of game time.
const Vec3 kShot{-1.35f, 1.2f, 12};  ///< The ball's velocity after the header.
constexpr float kBallRadius = 0.27f;
constexpr const char* kBallTag = "Ball";

BezierPath Course() {
  // The course runs half a metre past the finish, so that the finish cue lies on it and not at its
  // very end.
  return paths::Hops({0, kTowerHeight, 0}, {{{0, kTowerHeight, 0.6f}},
                                            {{0, kLipHeight, kLip}, -1.2f},
                                            {{0, 0, kLanding}, kJumpArc},
                                            {{0, 0, kFinish + 0.5f}}});
}

/// A bank of snow under the course as far as the lip, with an icy track and flags along it.
void Ramp(Set& set) {
  constexpr int kSteps = 26;
  const float length = set.path->ClosestDistance({0, kLipHeight, kLip});
  // The side view of the bank, as z and height. These three corners make the foot and the back
  // slope, and the points of the path that follow close the outline along the top, from the start
  // to the lip.
  std::vector<Vec2> profile{{kLip, 0}, {-9, 0}, {-2, kTowerHeight}};
  MeshBuilder ramp;
  for (int step = 0; step <= kSteps; ++step) {
    const Vec3 at = set.path->PointAt(length * step / kSteps);
    profile.emplace_back(at.z, at.y);
    // Flags stand at steps 2, 6, 10 and so on to 26, seven in a row, with gold at 2, 10, 18 and 26
    // and pink between them.
    if (step % 4 != 2) continue;
    const Color color = step % 8 == 2 ? palette::kGold : Rgb(0xff5f8f);
    ramp.Add(props::Pennant({.height = 0.7f, .flag = {0.4f, 0.3f}, .color = color, .pole = palette::kInk}),
             {.at = at + kRight * 1.2f});
  }
  // Mirrored while only the flags are in the mesh, which gives the track a row on each side. The
  // turn of -90 degrees lays the profile's x along z. Lowering the snow and pushing the track
  // forward by 0.02 keeps their surfaces apart, as they would otherwise coincide and flicker.
  ramp.MirrorX()
      .Extrude({.at = kDown * 0.02f,
                .outline = profile,
                .depth = 2.8f,
                .turn = {0, -90, 0},
                .color = Rgb(0xd3e2f7)})
      .Extrude({.at = kForward * 0.02f,
                .outline = profile,
                .depth = 1.4f,
                .turn = {0, -90, 0},
                .color = Rgb(0x58b4ee)});
  Prop(set.scene, "Ramp", ramp);
}

Ref<Rigidbody> Ball(Scene& scene) {
  const Ref<SceneObject> ball = Prop(scene, "Ball", props::Football(kBallRadius));
  // The tag goes on the child that holds the collider, not on the ball's own object.
  Solid(*ball, shape::Sphere{.radius = kBallRadius})->object().tag = kBallTag;
  const Ref<Rigidbody> body = HeldBody(*ball, 0.5f);
  body->angularDrag = 3;
  return body;
}

/// Its net stops the ball, and answers it with confetti.
void Goal(Set& set, SceneObject& ball) {
  const Vec3 size{5.2f, 2.6f, 1.4f};
  const Ref<SceneObject> goal =
      Prop(set.scene, "Goal", props::FootballGoal(size, palette::kGold), {0, 0, kGoal});
  // One box serves twice. As a sensor it reaches from 0.9 to 1.9 behind the goal's origin; moved
  // back by half its depth, it becomes a solid from 1.4 to 2.4. The ball thus enters the sensor,
  // and scores, before anything stops it.
  shape::Box net{.at = {0, size.y / 2, size.z}, .size = {size.x, size.y, 1}};
  const auto scored = set.Sensor(*goal, net);
  // Replaces the stuntman's tag, which `Sensor` has set, so that the ball scores and he does not.
  scored->comparisonTag = kBallTag;
  scored->onTriggerEnterCallback.Add(Emitter(ball, effects::Confetti()), &ParticleSystem::Play);
  net.at.z += net.size.z / 2;
  Solid(*goal, net);
}

/// The winger's cross keeps time with the stuntman's own progress, and so freezes when he does.
void Cross(Set& set, Ref<Rigidbody> ball) {
  const Pose windUp{.arms = {.spread = 50}, .rightLeg = {.swing = -45, .bend = 70}};
  const Pose strike{.spine = {.pitch = -12}, .arms = {.spread = 60}, .rightLeg = {.swing = 75}};
  Look look = looks::Boy();
  look.sleeves = Sleeves::Long;
  look.legwear = Legwear::Trousers;
  const Figure winger = MakeFigure(
      *set.scene.Create("Winger", kWinger), look,
      AnimatorController(clips::Wave())
          .When("Kick", Clip({{0, windUp}, {0.2f, strike}, {0.8f, poses::Standing()}}), {.then = "idle"}),
      {.turn = -115, .ragdoll = false});
  constexpr float kKick = 8;
  // Comes 0.6 metres before the ball leaves, to give the leg time to swing.
  set.OnReach(kKick - 0.6f).Add(winger.animator, &Animator::SetTrigger, "Kick");

  const Vec3 foot = kWinger + Vec3(-0.55f, kBallRadius, -0.25f);
  const auto progress = TrackProgress(set.path, set.carrier);
  // Turns a place into a share of the whole path, the unit in which progress is reported. The
  // nearest point of the path is taken, so the places below need only be roughly on it.
  const auto shareAt = [&](Vec3 point) { return set.path->ClosestDistance(point) / set.path->Length(); };
  const float kicked = shareAt({0, kLipHeight, kKick});
  // The ball arrives 0.4 metres before the standstill, so that it already hangs in place when he
  // stops.
  const float arrived = shareAt({0, kJumpArc + 0.2f, kStandstill - 0.4f});
  progress->OnPassingInterpolatedValueByPositionOnPath.Add([=](float shareOfPath) {
    // Once the ball is let go, placing it here would overrule its flight.
    if (!ball->IsKinematic()) return;
    const float share = InverseLerp(kicked, arrived, shareOfPath);
    // The added height is 0 at both ends and 1 metre half way: a share of 0.25 adds 0.75. This
    // bends the straight line from foot to header into an arc.
    ball->transform().SetPosition(Lerp(foot, kHeader, share) + kUp * (4 * share * (1 - share)));
    ball->transform().SetRotation(Euler({20, 0, 500 * share}));
  });
}

AnimatorController GoalkeeperMoves() {
  const Pose ready{.offset = {0.04f, 0, 0},
                   .spine = {.lean = 4},
                   .arms = {.swing = 90, .spread = 75, .bend = 55},
                   .legs = {.swing = 15, .spread = 14, .bend = 30, .flat = true}};
  const Pose flying{.offset = {-1.1f, 0.25f, 0},
                    .hips = {.lean = -60},
                    .arms = {.swing = 170, .spread = 22},
                    .legs = {.spread = 8, .bend = 20}};
  Pose beaten = flying;
  beaten.offset = {-1.7f, 0, 0};
  beaten.hips = {.pitch = 80, .turn = -90};
  return AnimatorController(MirroredLoop(1.2f, {{0, ready}}))
      .When("Dive", Clip({{0, ready}, {0.28f, flying}, {0.65f, beaten}}))
      .When("Gloat", clips::Dance());
}

/// A giant who fills the way, unless there is a ball to dive for. His right axis points back at the ramp.
Figure Goalkeeper(Set& set) {
  const Look look{.build = Build::Heavy,
                  .size = 1.35f,
                  .shirt = Rgb(0x7a4fd0),
                  .motif = Motif::Stripes,
                  .trim = palette::kGold,
                  .gloves = palette::kGold,
                  .trousers = palette::kInk,
                  .headgear = Headgear::Cap,
                  .headgearColor = palette::kGold,
                  .mood = Mood::Wicked,
                  .moustache = true};

  // The turns of the spot and of the figure add up to 180 degrees, so he faces the ramp whatever
  // this angle is. It moves only the spot's axes: at 68 degrees the right axis is about (0.37, 0,
  // -0.93), back along the course and a little to the side.
  constexpr float kRebound = 68;
  const Ref<SceneObject> spot = set.scene.Create("Goalkeeper", {0, 0, kKeeper});
  spot->transform().SetRotation(Euler({0, kRebound, 0}));
  const Figure keeper =
      MakeFigure(*spot, look, GoalkeeperMoves(), {.turn = 180 - kRebound, .ragdoll = false});
  SceneObject& trunk = keeper.Bone(HumanBone::Spine);
  set.Hazard(trunk, shape::Rod{.from = kZero, .to = kUp * 0.6f, .radius = 0.3f});
  // A held body lets the solid rod follow the animated spine without giving way when it is hit.
  HeldBody(trunk, 150);
  set.OnFall().Add(keeper.animator, &Animator::SetTrigger, "Gloat");
  return keeper;
}

AnimatorController Moves() {
  const Pose skating{.hips = {.pitch = 20},
                     .head = {.pitch = -18},
                     .arms = {.swing = -10, .spread = 70, .bend = 20},
                     .legs = {.swing = 60, .spread = 10, .bend = 70, .flat = true}};
  Pose wobbling = skating;
  wobbling.spine.lean = 9;
  const Pose rising{.aloft = true,
                    .spine = {.lean = -14},
                    .arms = {.swing = -20, .bend = 25},
                    .leftArm = {.spread = 65},
                    .rightArm = {.spread = 18},
                    .legs = {.spread = 10, .bend = 55, .toe = 30},
                    .leftLeg = {.swing = 40, .bend = 30}};
  Pose striking = rising;
  striking.legs.swing = 20;
  const Pose kneeSlide{.hips = {.pitch = -15},
                       .head = {.pitch = -15},
                       .arms = {.swing = 150, .spread = 50},
                       .legs = {.swing = 15, .spread = 12, .bend = 120, .toe = 50}};
  // The blend of `ball_hit` ends with `rising` and that of `Strike` begins with it, so the two
  // motions meet in one pose.
  return AnimatorController(clips::Idle())
      .When("idle_slide", MirroredLoop(1.2f, {{0, wobbling}}))
      .When("ball_hit", Motion::Blend("Blend", {Hold(skating), Hold(rising)}))
      .When("Strike", Motion::Blend("Blend2", {Hold(rising), Hold(striking)}))
      .When("jump_down", Hold(kneeSlide))
      .When("Celebrate", clips::Celebrate(), {.fade = 0.3f});
}

/// A header sends the ball into the far corner in slow motion, and the keeper the wrong way.
void WireHeader(Set& set, Ref<Level14> level, Ref<Rigidbody> ball, const Figure& keeper) {
  const auto stars = Emitter(ball->object(), effects::Sparks());
  const auto head = [=, diver = keeper.animator](Ref<SceneObject>) {
    // A fall also frees the ball, which may then still bump into him; that must not count as a
    // header.
    if (level->HasFallen()) return;
    stars->Play();
    // Freed before it gets its velocity, because a kinematic body is not moved by one.
    ball->SetKinematic(false);
    ball->SetVelocity(kShot);
    diver->SetTrigger("Dive");
    level->SlowDownSpaceTimeAsync();
  };
  set.Sensor(ball->object(), shape::Sphere{.radius = kBallRadius})->onTriggerEnterCallback.Add(level, head);
  // Without this the ball would go on hanging in the air after he has dropped.
  set.OnFall().Add(ball, &Rigidbody::SetKinematic, false);
}

void PlaceCameras(Set& set, Level14& level) {
  level.vCam1 = set.Film({.priority = 2, .yaw = 6, .pitch = 20, .distance = 8, .offset = {0, 0, 1}});
  level.vCam2 =
      set.Film({.yaw = 4, .pitch = -7, .distance = 7.5f, .offset = {0.15f, -0.55f, 0}, .fieldOfView = 42});
  level.vCam3 = set.Film({.yaw = 10, .pitch = 6, .distance = 7, .offset = {0.1f, 0.6f, 0}});
}

}  // namespace

void BallHit(Scene& scene) {
  Set set(scene, {.objective = "Lean your head onto the ball to beat the keeper!",
                  .atmosphere = places::WinterMorning()});
  places::FrozenLake(scene, kGoal);
  FilmCrew(scene, {-5, 0, kKeeper + 3}, {0, 0, kStandstill});

  const auto level = set.Cast<Level14>({.path = Course(), .speed = kSpeed, .moves = Moves()});
  Ramp(set);
  const Ref<Rigidbody> ball = Ball(scene);
  Cross(set, ball);
  const Figure keeper = Goalkeeper(set);
  // The spot and not the figure, whose own axes are turned by a further 112 degrees.
  level->obstacle = keeper.object->transform().Parent()->object();
  Goal(set, ball->object());
  set.posing->isAngularOffsetExist = true;
  PlaceCameras(set, *level);

  // At 4.5 metres a second the cue stands 0.75 metres of path before the standstill for each
  // second of `slowdownWaitTime`, so a change of either moves it along.
  set.ToFreezeAt(kStandstill, level->slowdownWaitTime).Add(level, &Level14::SecondSequence);
  set.OnContinue().Add(set.stuntman.animator, &Animator::SetTrigger, "Strike");
  WireHeader(set, level, ball, keeper);
  set.OnReach(kLanding - 0.4f).Add(level, &Level14::ActiveRun);
  set.OnReach(kFinish - 0.6f).Add(level, &Level14::CelebrateAnimationCall);
  set.OnFinish(kFinish).Add(level, &Level14::Celebrate);
  set.TurnToCameraAtFinish();
  set.KnockDown(level, 5);
}

}  // namespace level_scenes
