/*
 * Builds a gym scene in which a stuntman runs along z, bounces off a trampoline and flies between
 * two towers of cheerleaders. Trampoline is the entry point: it places the props, casts the level
 * with its path and poses, then hands the level its obstacle, cheerleaders and cameras. Triggers
 * along the path drive the level's steps from there, with the freeze just short of the towers.
 * Props, paths and triggers share the same z constants, so changing one moves both what is built
 * and when it fires.
 */
#include "levels/scripted/trampoline.h"

#include "content/kit/palette.h"
#include "content/kit/places/sports/gym.h"
#include "content/kit/props/gags/squash.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/set/paths.h"
#include "content/kit/set/set.h"
#include "content/kit/star_mesh.h"
#include "content/scenes/scene_list.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::Level15;

constexpr float kSpeed = 6;
// From here to kFinish these are z positions, and they must stay in ascending order. The towers
// stand close to the middle of the big hop, (10 + 16.8) / 2 = 13.4, where he is near the top of
// his arc.
constexpr float kTakeOff = 7;
constexpr float kTrampoline = 10;
constexpr float kStandstill = 12.75f;
constexpr float kTowers = 13.5f;
constexpr float kLanding = 16.8f;
constexpr float kFinish = 19.8f;

constexpr float kBedHeight = 0.45f;
constexpr float kTowerX = 0.92f;
constexpr float kPodiumHeight = 0.3f;
constexpr float kShoulderHeight = 1.2f;
constexpr float kCheerSpeed = 7;

constexpr Color kTeam = Rgb(0x2f6df0);

// The second point lies 0.1 below the bed, so that he sinks into it before the bounce. The path
// runs 0.5 past kFinish, which leaves the finish trigger short of its end.
BezierPath Course() {
  return paths::Hops(kZero, {{{0, 0, kTakeOff}},
                             {{0, kBedHeight - 0.1f, kTrampoline}, 0.8f},
                             {{0, 0, kLanding}, 1.8f},
                             {{0, 0, kFinish + 0.5f}}});
}

Ref<SceneObject> TrampolineProp(Scene& scene) {
  constexpr float kRadius = 0.95f;
  MeshBuilder model;
  model.Disc({.at = kUp * kBedHeight, .radius = kRadius, .color = Rgb(0x2b2b48)})
      .Add(StarMesh(0.4f, palette::kGold), {.at = kUp * kBedHeight, .turn = {90, 0, 0}})
      .Torus({.at = kUp * kBedHeight, .radius = kRadius, .thickness = 0.2f, .color = Rgb(0xff5f8f)});
  // Six legs, at 30, 90, 150, 210, 270 and 330 degrees round the rim.
  for (float heading = 30; heading < 360; heading += 60) {
    const Vec3 foot = AngleAxis(heading, kUp) * kForward * kRadius;
    model.Rod({.from = foot, .to = foot + kUp * kBedHeight, .radius = 0.04f, .color = Rgb(0x9aa0a8)});
  }
  const Ref<SceneObject> trampoline = Prop(scene, "Trampoline", model, {0, 0, kTrampoline});
  // Centred at half the bed's height, so that it reaches from the floor exactly up to the bed.
  Solid(*trampoline, shape::Box{.at = kUp * (kBedHeight / 2), .size = {1.6f, kBedHeight, 1.6f}});
  return trampoline;
}

/// The two podiums. Their origin, from which a fall blows the cheerleaders away, is in the gap above them.
Ref<SceneObject> Podiums(Scene& scene) {
  constexpr float kBlastHeight = 1.5f;
  const Ref<SceneObject> podiums = scene.Create("Podiums", {0, kBlastHeight, kTowers});
  MeshBuilder model;
  for (const float x : {-kTowerX, kTowerX}) {
    // Positions are relative to the raised origin: 0.15 - 1.5 = -1.35 puts the box's middle 0.15
    // above the floor, and its underside on it. The inner edges are at x = 0.52 and -0.52, which
    // leaves a gap of 1.04.
    const shape::Box box{.at = {x, kPodiumHeight / 2 - kBlastHeight, 0},
                         .size = {0.8f, kPodiumHeight, 0.8f},
                         .color = palette::kGold,
                         .round = 0.05f};
    // The star shares the box's centre, so its depth is stretched to bring it out to the faces.
    model.Box(box).Add(StarMesh(0.12f, kTeam), {.at = box.at, .scale = {1, 1, 28}});
    Solid(*podiums, box);
  }
  Prop(*podiums, "Boxes", model);
  return podiums;
}

/// The team's carpet, on which he lands and takes his bow.
MeshBuilder Carpet() {
  // The layers are 0.01 apart in height, so that they don't flicker through one another. The
  // smaller blue sheet leaves a white border 0.15 wide.
  return MeshBuilder()
      .Plane({.at = kUp * 0.01f, .size = {4.6f, 7.4f}, .color = kWhite})
      .Plane({.at = kUp * 0.02f, .size = {4.3f, 7.1f}, .color = Rgb(0x7fb0f5)})
      .Add(StarMesh(1.3f, palette::kGold),
           {.at = {0, 0.03f, 1.2f}, .scale = {1, 1, 0.02f}, .turn = {-90, 0, 0}});
}

MeshBuilder PomPom() {
  MeshBuilder model;
  for (int tuft = 0; tuft < 10; ++tuft) {
    // The tufts go round in steps of 36 degrees, tilted up and down by turns. Each is as far from
    // the centre as its own radius, so they all meet there and leave no hole.
    const Vec3 at = Euler({tuft % 2 ? 35 : -35, 36 * tuft, 0}) * kForward * 0.075f;
    model.Sphere({.at = at, .radius = 0.075f, .color = tuft % 3 ? palette::kGold : kWhite, .segments = 5});
  }
  return model;
}

AnimationClip PomPomShake() {
  // The target must match the name that CastCheerleader gives the prop. The first and last keys
  // are equal, so the loop has no jerk.
  const Track left{.target = "Left pom-pom",
                   .property = Track::Property::Scale,
                   .keys = {{0, kOne}, {0.15f, Vec3(1.4f)}, {0.3f, kOne}}};
  Track right = left;
  right.target = "Right pom-pom";
  return AnimationClip({left, right}).Looped();
}

/// She faces the oncoming stuntman, and twists round in her jump of `seconds` to face the way he has gone.
AnimatorController CheerMoves(float seconds) {
  const Pose steady{.arms = {.swing = 25, .turn = 22, .bend = 95}, .legs = {.spread = 14, .flat = true}};
  Pose eager = steady;
  eager.arms.bend = 115;
  eager.head.lean = 5;
  const auto cheering = [&](float turn) {
    Pose pose = steady;
    pose.hips.turn = turn;
    pose.arms = {.swing = 165, .spread = 38};
    return pose;
  };
  // Half way through the jump she is a quarter turn round, and by the end a half turn.
  Pose flying = cheering(90);
  flying.legs = {.swing = 60, .bend = 110};
  Pose landed = poses::Crouching();
  landed.hips.turn = 180;
  Pose kicking = cheering(180);
  kicking.leftLeg = {.swing = 80, .bend = 80};
  kicking.leftArm = {.swing = -130, .bend = 90};
  Pose otherKick = Mirrored(kicking);
  // Set again after the mirroring, so that every key of the cheer holds the same half turn and she
  // doesn't spin between kicks.
  otherKick.hips.turn = 180;
  return AnimatorController(Loop(0.6f, {{0, steady}, {0.3f, eager}}))
      .When("Dance", Loop(0.5f, {{0, eager}, {0.25f, cheering(0)}}))
      .When("Jump",
            Clip({{0, eager}, {seconds / 2, flying}, {seconds, cheering(180)}, {seconds + 0.15f, landed}}),
            {.then = "Cheer"})
      .Add("Cheer",
           Loop(1.2f, {{0, cheering(180)}, {0.3f, kicking}, {0.6f, cheering(180)}, {0.9f, otherKick}}));
}

struct Cheerleader {
  Vec3 from;
  Vec3 to;
  Color skin;
  Color hair;
};

/// Adds her to the level's lists, and returns her way down.
Ref<Path> CastCheerleader(Set& set, Level15& level, const Cheerleader& part) {
  const Ref<SceneObject> root = set.scene.Create("Cheerleader", part.from);
  const auto path = set.scene.Create("Way down")->Add<Path>(paths::Hops(part.from, {{part.to, 1.2f}}));
  Look look = looks::Cheerleader();
  look.legwear = Legwear::Shorts;
  look.skin = part.skin;
  look.hairColor = part.hair;
  // Her jump clip lasts as long as her path takes at kCheerSpeed, so a higher hop or a farther
  // landing spot slows the clip to suit.
  const Figure figure = MakeFigure(*root, look, CheerMoves(path->Length() / kCheerSpeed), {.turn = 180});
  const MeshBuilder pomPom = PomPom();
  Prop(figure.Bone(HumanBone::LeftHand), "Left pom-pom", pomPom);
  Prop(figure.Bone(HumanBone::RightHand), "Right pom-pom", pomPom);
  set.Hazard(figure);

  // The pom-poms' animators come first in the list, and the figures' after them.
  auto& animators = level.chicksAnimator;
  // Each call inserts at the front and appends at the back. Called for 1, 3, 2 and 4, this gives
  // the pom-poms of 4, 2, 3, 1 and then the figures of 1, 3, 2, 4, while chicks and colliderList
  // keep the order of the calls.
  animators.insert(animators.begin(), root->Add<Animator>(AnimatorController().When("Dance", PomPomShake())));
  animators.push_back(figure.animator);
  level.chicks.push_back(root->transform());
  level.colliderList.push_back({figure.colliders});
  return path;
}

/// Two towers of two. The upper ones are the first to jump down.
void CastCheerleaders(Set& set, Level15& level) {
  // Multiplying by this flips x alone, which makes the left tower and its landing spots from the
  // right one's.
  const Vec3 mirror{-1, 1, 1};
  const Vec3 lower{kTowerX, kPodiumHeight, kTowers};
  // Her feet are at 0.3 + 1.2 = 1.5, on the shoulders of the one below.
  const Vec3 upper = lower + Vec3(0, kShoulderHeight, 0.06f);
  const Vec3 backRow{0.75f, 0, kFinish - 3.2f};
  const Vec3 frontRow{1.55f, 0, kFinish - 1.6f};
  // The order of these calls sets the order of the level's lists: both lower ones first, then both
  // upper ones. It differs from the numbers in the path names.
  level.cher1Path = CastCheerleader(set, level, {lower, backRow, kDarkSkin, palette::kInk});
  level.cher3Path = CastCheerleader(set, level, {lower * mirror, backRow * mirror, kFairSkin, Rgb(0xd9622b)});
  level.cher2Path = CastCheerleader(set, level, {upper, frontRow, kFairSkin, Rgb(0xffd45e)});
  level.cher4Path = CastCheerleader(set, level, {upper * mirror, frontRow * mirror, kTanSkin, Rgb(0x5b371f)});
  // The same speed timed the jump clips, so the two must change together or she lands out of step
  // with her pose.
  level.speedChick = kCheerSpeed;
  level.power = 15000;
}

AnimatorController Moves() {
  const Pose star{.aloft = true, .arms = {.spread = 72}, .legs = {.spread = 56, .toe = 35}};
  const AnimationClip spread = Hold(star);
  // The star fills the last three places of the blend, so only the first stretch of it changes the
  // pose. Bow has no trigger of its own here and follows when the roll ends.
  return AnimatorController(clips::Idle())
      .When("Run", clips::Run().Lasting(0.5f))
      .When("Jump", clips::Jump())
      .When("JumpDown", Motion::Blend("Blend", {Hold(poses::Crouching()), spread, spread, spread}),
            {.fade = 0.05f})
      .When("Roll", clips::Roll().Lasting(0.65f), {.fade = 0.08f, .then = "Bow"})
      .Add("Bow", clips::Celebrate());
}

void PlaceCameras(Set& set, Level15& level) {
  level.vCam1 = set.Film({.priority = 2, .yaw = -8, .pitch = 13, .distance = 7.5f, .offset = {0, 0.3f, 1}});
  level.vCam2 = set.Film({.pitch = 3, .distance = 10, .offset = {0, -0.35f, 0}, .fieldOfView = 32});
  level.vCam3 =
      set.Film({.yaw = 184, .pitch = 13, .distance = 8, .offset = {0, 0.3f, 0}, .blendSeconds = 0.9f});
  level.vCam4 = set.Film({.yaw = 180, .pitch = 14, .distance = 7.2f, .offset = {0, 0.5f, 0}});
}

}  // namespace

void Trampoline(Scene& scene) {
  Set set(scene,
          {.objective = "Give us a Y! Hands up high and feet together!", .atmosphere = places::GymLight()});
  places::Gym(scene, {0, 0, kTowers - 2});
  FilmCrew(scene, {-4.5f, 0, kTrampoline - 1}, {0, 0, kTowers});
  Backdrop(scene, "Carpet", Carpet())->transform().SetPosition({0, 0, kFinish - 1.2f});
  const Ref<SceneObject> trampoline = TrampolineProp(scene);

  const auto level = set.Cast<Level15>({.path = Course(), .speed = kSpeed, .moves = Moves()});
  level->obstacle = Podiums(scene);
  CastCheerleaders(set, *level);
  set.posing->isAngularOffsetExist = true;
  PlaceCameras(set, *level);

  // The triggers sit a little ahead of their marks, to give the pose time to change: 0.2 at a
  // speed of 6 is about 0.03 seconds.
  set.OnReach(kTakeOff - 0.2f).Add(level, &Level15::ChangeToJump);
  // Held by reference, so that both the level's bounce and the squash of the bed are added to the
  // same event.
  Event<>& bounce = set.OnReach(kTrampoline - 0.2f);
  bounce.Add(level, &Level15::JumpOffTrampoline);
  bounce.Add([trampoline] { Squash(*trampoline); });
  // Freezes him 0.75 before the towers, while he is still in the air.
  set.ToFreezeAt(kStandstill, Level15::kSlowDownSeconds).Add(level, &Level15::SecondSequence);
  set.OnReach(kLanding - 0.3f).Add(level, &Level15::ActiveRun);
  set.OnFinish(kFinish).Add(level, &Level15::Celebrate);
  set.KnockDown(level, 12);
}

}  // namespace level_scenes
