/*
 * Builds a ballpark scene in which the stuntman slides for home while a catcher holds her mitt
 * across his line. She is made before the fielder, because her mitt is both a hazard for the
 * runner and the target of the throw, which the level's first event sets off. His progress along a
 * straight path does the rest: dust from 3.8, the freeze at 7.2, ActiveRun at 10.1 and the finish
 * at 14.2.
 */
#include "levels/pose/baseball.h"

#include "content/kit/places/sports/ballpark.h"
#include "content/kit/props/gags/dizzy_stars.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/set/paths.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"
#include "platform/math/scalar.h"
#include "platform/particles/stock_effects.h"
#include "platform/tween/tween.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::LevelBaseballDodge;

// Home, the finish and both players are offsets from this, so the stunt moves as one: at 7.2 the
// catcher stands at 7.92, just beyond the point where he freezes. The 3.8 in KickUpDust() is a
// literal and has to be moved by hand.
constexpr float kStandstill = 7.2f;
constexpr float kHome = kStandstill + 1.6f;
constexpr float kFinish = kStandstill + 7;
const Vec3 kCatcher{-0.88f, 0, kStandstill + 0.72f};
const Vec3 kFielder{-5, 0, kStandstill + 6};

constexpr Color kTeam = Rgb(0x2f6df0);
constexpr Color kLeather = Rgb(0x9c5a26);

// Works on its own copy of the look, so skin, hair and whatever else the kit does not cover come
// through from the caller.
Look InTeamKit(Look look) {
  look.shirt = look.headgearColor = kTeam;
  look.motif = Motif::Buttons;
  look.legwear = Legwear::Trousers;
  look.trousers = kWhite;
  look.headgear = Headgear::Cap;
  return look;
}

/// She holds her mitt out across the base line, as high as his head.
Pose Tagging() {
  // Hips and spine together tip her forward by 16 degrees, so a swing of 113 leaves the arm at
  // about 97 from hanging, a little above level. Change the pitch and the mitt changes height with
  // it.
  return {.hips = {.pitch = 8},
          .spine = {.pitch = 8, .turn = 10},
          .head = {.pitch = -10, .turn = 25},
          .leftArm = {.swing = 113},
          .rightArm = {.swing = -30, .spread = 45, .bend = 50},
          .legs = {.swing = 18, .spread = 14, .bend = 20, .flat = true}};
}

AnimationClip Swipe() {
  Pose spun = Tagging();
  spun.hips.turn = 150;
  spun.leftArm.swing = 140;
  spun.rightLeg = {.swing = -30, .bend = 50};
  // She starts in the pose that "catch" ends in and holds it for 0.12 s, then spins round with the
  // mitt.
  return Clip({{0, Tagging()}, {0.12f, Tagging()}, {0.55f, spun}});
}

AnimationClip Sulk() {
  const Pose drooping{.hips = {.turn = -70},
                      .spine = {.pitch = 22},
                      .head = {.pitch = 30, .turn = 20},
                      .arms = {.swing = 20, .spread = 6},
                      .legs = {.turn = -12}};
  Pose shaking = drooping;
  shaking.head.turn = -20;
  // The two poses differ only in the turn of the head, 20 one way and 20 the other, so she shakes
  // it once a second.
  return Loop(1, {{0, drooping}, {0.5f, shaking}});
}

// She is placed with a turn of 90, facing across the base line, and the hips turn from there.
// Waiting at -100 leaves her at -10, looking up the field, reaching at -60 leaves her at 30, and
// Tagging() brings her round to the full 90.
AnimatorController CatcherMoves() {
  Pose waiting = poses::Crouching();
  waiting.hips.turn = -100;
  Pose bobbing = waiting;
  bobbing.legs.bend -= 20;
  const Pose reaching{.offset = {0, 0.15f, 0},
                      .hips = {.turn = -60},
                      .head = {.pitch = -20},
                      .leftArm = {.swing = 150, .spread = 20},
                      .rightArm = {.spread = 50}};
  return AnimatorController(Loop(0.8f, {{0, waiting}, {0.4f, bobbing}}))
      .Add("catch", Clip({{0, waiting}, {0.16f, reaching}, {0.42f, Tagging()}}))
      .Add("touch", Swipe())
      .When("sad", Sulk(), {.fade = 0.6f})
      .When("happy", clips::Celebrate());
}

/// An outsize mitt on her left hand. Gives its middle.
Ref<Transform> GiveMitt(Set& set, const Figure& girl) {
  // One shape serves as the model's palm and as the hazard, so the two cannot drift apart. The
  // fingers reach beyond it but are not part of the hazard.
  const shape::Sphere palm{.radius = 0.19f, .color = kLeather, .segments = 12};
  MeshBuilder model;
  model.Sphere(palm).Cylinder(
      {.at = {0, 0.17f, 0}, .radius = 0.11f, .height = 0.08f, .color = Rgb(0xffe7b0)});
  // Four fingers lie 24 degrees apart, and the one at -70 stands off from them as a thumb.
  for (const float angle : {-70, -24, 0, 24, 48}) {
    model.Limb({.to = Euler({angle, 0, 0}) * kDown * 0.22f,
                .radius = 0.06f,
                .color = kLeather.Shaded(1.15f),
                .segments = 6});
  }
  const auto mitt = Prop(girl.Bone(HumanBone::LeftHand), "Mitt", model, {0, -0.12f, 0});
  set.SoftHazard(*mitt, palm);
  return mitt->transform();
}

MeshBuilder Ball() {
  // The ring's radius of 0.097 is just under the ball's 0.1, so its thickness makes the seam stand
  // out from the surface.
  return MeshBuilder()
      .Sphere({.radius = 0.1f, .segments = 10})
      .Torus({.radius = 0.097f,
              .thickness = 0.018f,
              .turn = {30, 0, 40},
              .color = Rgb(0xe5283c),
              .segments = 10});
}

/// Her team-mate, whose throw leaves with the first tap and is in the mitt when she has reached up for it.
void Fielder(SceneObject& team, LevelBaseballDodge& level, Ref<Transform> mitt) {
  const Pose windUp{.spine = {.turn = 25},
                    .leftArm = {.swing = 70},
                    .rightArm = {.swing = 170, .spread = 40, .bend = 40},
                    .leftLeg = {.swing = 25, .bend = 15}};
  const Pose followThrough{.spine = {.pitch = 25, .turn = -25},
                           .rightArm = {.swing = 50},
                           .leftLeg = {.swing = 35, .bend = 35},
                           .rightLeg = {.swing = -20}};
  // A turn of 142 faces him to the catcher, who is 4.12 away along +x and 5.28 along -z:
  // atan2(4.12, -5.28) is 142 degrees. Moving either of them calls for a new angle.
  const Figure boy =
      MakeFigure(team, InTeamKit(looks::Boy()),
                 AnimatorController(Hold(windUp))
                     .Add("throw", Clip({{0, windUp}, {0.2f, followThrough}, {1, poses::Standing()}})),
                 {.name = "Fielder", .at = kFielder, .turn = 142, .ragdoll = false});
  const Ref<Transform> ball =
      Prop(boy.Bone(HumanBone::RightHand), "Ball", Ball(), {0, -0.08f, 0})->transform();

  // The references are captured by copy, because the event fires long after this function has
  // returned.
  level.OnFirstSequence.Add([ball, mitt, animator = boy.animator] {
    const Vec3 pocket{0.19f, -0.1f, 0};
    animator->Play("throw");
    ball->SetParent(mitt);
    // The pocket is worked out afresh at each step, so the ball homes in on a mitt that is still
    // moving. The arc adds 7 * share * (1 - share), which is 1.75 at half way and nothing at
    // either end, so the ball finishes exactly in the pocket, and as a child of the mitt it stays
    // with it.
    tween::Float(ball, 0, 1, 1.18f, [=, from = ball->Position()](float share) {
      ball->SetPosition(Lerp(from, mitt->ToWorld(pocket), share) + kUp * 7.f * share * (1 - share));
    }).SetEase(Ease::Linear);
  });
}

AnimatorController Moves() {
  // The hips tilt back by 30 but the spine bends forward by 26, so his trunk is only 4 degrees off
  // upright. That keeps his head high until the player leans him back.
  const Pose sliding{.hips = {.pitch = -30},
                     .spine = {.pitch = 26},
                     .head = {.pitch = 2},
                     .arms = {.swing = -10, .spread = 50, .bend = 60},
                     .leftLeg = {.swing = 58, .spread = 6, .bend = 2, .toe = 15},
                     .rightLeg = {.swing = 76, .spread = 10, .bend = 38, .toe = 20}};
  return AnimatorController(clips::Idle())
      .When("run", clips::Run(), {.fade = 0.25f})
      .When("interact", Hold(sliding), {.fade = 0.25f})
      .When("celebrate", clips::Celebrate());
}

void KickUpDust(Set& set) {
  ParticleEffect dust = effects::Puff(Rgb(0xf5d9ae));
  // A steady trail in place of a single puff. At full speed 0.9 s takes him from 3.8 to 7.85, so
  // it covers the slide as far as the standstill. The emitter sits on the carrier and moves along
  // with it.
  dust.burst = 0;
  dust.rate = 35;
  dust.duration = 0.9f;
  dust.size = {0.15f, 0.35f};
  dust.speed = {0.5f, 1.5f};
  set.OnReach(3.8f).Add(Emitter(set.carrier->object(), dust), &ParticleSystem::Play);
}

void PlaceCameras(Set& set, LevelBaseballDodge& level) {
  level.vCam1 =
      set.Film({.priority = 4, .yaw = -14, .pitch = 13, .distance = 8.5f, .offset = {-0.3f, 0.1f, 1.5f}});
  level.vCam2 = set.Film({.priority = 3,
                          .yaw = -76,
                          .pitch = 5,
                          .distance = 5.2f,
                          .offset = {0, 0.6f, 0.15f},
                          .blendSeconds = 1.3f});
  level.vCam3 = set.Film({.priority = 2, .yaw = -110, .pitch = 9, .distance = 6.2f, .offset = {0, 1, 0}});
  level.vCam4 = set.Film({.priority = 1, .yaw = -187, .pitch = 10, .distance = 6.5f, .offset = {0, 0.4f, 0}});
}

}  // namespace

void Baseball(Scene& scene) {
  Set set(scene, {.objective = "Lean back and down to slide home under her mitt!",
                  .atmosphere = places::BallparkEvening()});
  places::Ballpark(scene, kHome);
  FilmCrew(scene, {-4.5f, 0, -4}, kCatcher);

  // The path runs 1 beyond the finish, so that he reaches the finish before the path gives out.
  const auto level =
      set.Cast<LevelBaseballDodge>({.path = paths::Straight(kFinish + 1), .speed = 4.5f, .moves = Moves()});
  SceneObject& team = *scene.Create("Team");
  Look look = InTeamKit(looks::Girl());
  look.hair = Hair::Pigtails;
  const Figure girl = MakeFigure(team, look, CatcherMoves(),
                                 {.name = "Catcher", .at = kCatcher, .turn = 90, .ragdoll = false});
  Fielder(team, *level, GiveMitt(set, girl));
  KickUpDust(set);
  level->girlAnimator = girl.animator;
  level->hitParticle = DizzyStars(set.stuntman);
  PlaceCameras(set, *level);

  set.ToFreezeAt(kStandstill, level->SlowDownSeconds()).Add(level, &LevelBaseballDodge::SecondSequence);
  set.OnReach(kHome + 1.3f).Add(level, &LevelBaseballDodge::ActiveRun);
  set.OnFinish(kFinish).Add(level, &LevelBaseballDodge::Celebrate);
  set.TurnToCameraAtFinish();
  set.KnockDown(level, 240);
}

}  // namespace level_scenes
