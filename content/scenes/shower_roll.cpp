/*
 * Builds a beach stunt in which a runner leaps, lands in a roll, skids to a freeze before two
 * surfboards and, if he gets between them, finishes under a shower. The distances at the top serve
 * both as z positions for props and as points on his path that fire cues, so a change to one moves
 * both. The helpers make the props, figures and animators that the entry function joins together.
 * It creates the set first and casts the level script before it places cameras or cues, because
 * those are bound to the script's members.
 */
#include "levels/scripted/shower_roll.h"

#include "content/kit/palette.h"
#include "content/kit/places/country/bathing_beach.h"
#include "content/kit/props/gags/dizzy_stars.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/set/paths.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"
#include "platform/particles/stock_effects.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::LevelFiveTest;

constexpr float kTakeOff = 5.5f;
constexpr float kLanding = 9.5f;
/// Far enough on for the roll to be over when the handles appear.
constexpr float kStandstill = 15.5f;
// He freezes at 15.5, which leaves 0.8 in front of the boards while the player sets his pose.
constexpr float kSurfboards = 16.3f;
// This is 2.7 past the boards, so he holds the skid until he is well through, and still has 3.5 to
// run to the showers.
constexpr float kBackOnHisFeet = 19;
constexpr float kShowers = 22.5f;

// From the middle of the path to the near edge of a board, which makes the opening 1.34 wide.
constexpr float kHalfGap = 0.67f;
// Keeps two shower bases of radius 0.68 apart: 1.5 less 1.36 leaves 0.14 between them.
constexpr float kBatherX = -1.5f;
/// The path ends under his shower, since he runs on for some frames after the finish.
constexpr paths::Leap kLeap{.takeOff = kTakeOff, .landing = kLanding, .height = 1.15f, .end = kShowers};
constexpr Color kChrome = Rgb(0xc9d6e2);

/// Stands in the sand on one `side` of the duckboards, -1 or 1, until he knocks it over.
void Surfboard(Set& set, float side, Color color) {
  constexpr float kHalfWidth = 0.27f;
  // Across, a point is a fraction of the half width; upwards, it is a true height. The depth scale
  // of 0.05 squashes the turned shape into a board 0.1 thick.
  const std::vector<Vec2> profile{{0, 0},        {0.8f, 0},      {1, 0.4f}, {1, 1.35f},
                                  {0.8f, 1.75f}, {0.45f, 2.03f}, {0, 2.2f}};
  const MeshBuilder model =
      MeshBuilder()
          .Lathe({.profile = profile, .scale = {kHalfWidth, 1, 0.05f}, .color = color, .segments = 12})
          .Lathe({.profile = profile, .scale = {0.06f, 1, 0.06f}, .segments = 8});
  const auto board = Prop(set.scene, "Surfboard", model, {side * (kHalfGap + kHalfWidth), 0, kSurfboards});
  // Covers heights 0 to 1.7. The nose box takes over from 1.7 to 2.2, the top of the profile, so
  // the two meet without overlapping.
  set.Hazard(*board, shape::Box{.at = {0, 0.85f, 0}, .size = {2 * kHalfWidth, 1.7f, 0.1f}});
  // The nose, which is out of his reach while the board stands, but not once it lies beside him.
  Solid(*board, shape::Box{.at = {0, 1.95f, 0}, .size = {1.2f * kHalfWidth, 0.5f, 0.1f}});

  // Physics does not drive a kinematic body, so the fall first releases the board and then spins
  // it. The turn about x tips its top forward, and the one about z tips it outwards: on the left,
  // side -1 gives +2, which leans it towards negative x.
  const Ref<Rigidbody> body = HeldBody(*board, 6);
  set.OnFall().Add(body, &Rigidbody::SetKinematic, false);
  set.OnFall().Add(body, &Rigidbody::SetAngularVelocity, Vec3(3.5f, 0, -2 * side));
}

ParticleEffect Water() {
  return {.rate = 130,
          .looping = true,
          .radius = 0.14f,
          .direction = kDown,
          .spread = 14,
          .speed = {2, 3},
          .lifetime = {0.5f},
          .gravity = 8,
          .mesh = MeshBuilder().Ellipsoid({.size = {0.22f, 0.22f, 1}, .segments = 4}).Build(),
          .size = {0.12f, 0.2f},
          .colors = {Rgb(0xd8f6ff), Rgb(0x8fdcff)},
          .facing = ParticleFacing::Travel,
          .unlit = true};
}

/// An open-air shower that pours on `at` once it is played.
Ref<ParticleSystem> Shower(Scene& scene, Vec3 at) {
  const Vec3 rose{0, 2.55f, 0};
  // The pole stands 0.7 behind the rose, just outside the base of radius 0.68, so it is clear of
  // whoever is showering.
  const Vec3 bend{0, 2.75f, 0.7f};
  const MeshBuilder model = MeshBuilder()
                                .Limb({.from = {0, 0, bend.z}, .to = bend, .color = kChrome})
                                .Limb({.from = bend, .to = {0, bend.y, 0}, .color = kChrome})
                                .Cone({.at = rose + kUp * 0.08f,
                                       .radius = 0.24f,
                                       .topRadius = 0.05f,
                                       .height = 0.2f,
                                       .color = kChrome})
                                .Torus({.at = {0, 1.2f, bend.z - 0.08f},
                                        .radius = 0.1f,
                                        .thickness = 0.05f,
                                        .turn = {90, 0, 0},
                                        .color = palette::kRed})
                                .Cylinder({.radius = 0.68f, .height = 0.06f, .color = Rgb(0x9fe4f2)});
  return Emitter(*Prop(scene, "Shower", model, at), Water(), rose);
}

// One key is enough for the scrubbing, because the mirrored half of the loop swaps the raised arm.
AnimatorController BatherMoves() {
  Pose scrubbing = poses::Standing();
  scrubbing.hips.lean = -4;
  scrubbing.spine.lean = 10;
  scrubbing.head = {.pitch = -14, .lean = 8};
  scrubbing.leftArm = {.swing = 140, .spread = 30, .bend = 60};
  scrubbing.rightArm = {.swing = 25, .turn = 60, .bend = 100};

  Pose bashful = poses::Standing();
  bashful.spine = {.pitch = 8, .turn = 14};
  bashful.head = {.pitch = 10, .turn = -24, .lean = 12};
  bashful.arms = {.swing = 62, .spread = 8, .turn = 18, .bend = 108};
  bashful.leftLeg = {.swing = 10, .turn = -25, .bend = 45, .toe = 30};
  // Starts as a copy, so that only the spine and the head move between the two keys while the arms
  // and legs hold still.
  Pose peeping = bashful;
  peeping.spine.turn = -10;
  peeping.head.lean = 2;
  return AnimatorController(MirroredLoop(1.3f, {{0, scrubbing}}), "shower")
      .When("shy", Loop(1.2f, {{0, bashful}, {0.6f, peeping}}));
}

/// A lady in a striped bathing costume that reaches from her neck to her ankles.
Figure Bather(Scene& scene) {
  using enum HumanBone;
  constexpr Color kCostume = Rgb(0x6a3fc0);
  const Look look{.size = 0.97f,
                  .skin = kTanSkin,
                  .shirt = kCostume,
                  .sleeves = Sleeves::Short,
                  .motif = Motif::Stripes,
                  .trousers = kCostume,
                  .shoes = palette::kPink,
                  .headgear = Headgear::ShowerCap,
                  .headgearColor = palette::kPink,
                  .blush = true};
  const Figure bather =
      MakeFigure(*scene.Create("Cast"), look, BatherMoves(),
                 {.name = "Bather", .at = {kBatherX, 0.03f, kShowers}, .turn = 165, .ragdoll = false});
  // The rings taper with the leg, from a radius of about 0.097 to 0.089. The lower legs reuse them
  // at 0.87 of the width, with the height unscaled to keep the spacing.
  MeshBuilder stripes;
  for (const float drop : {0.07f, 0.17f, 0.27f})
    stripes.Cylinder({.at = kDown * drop, .radius = 0.1f - drop * 0.04f, .height = 0.05f, .segments = 8});
  for (const HumanBone bone : {LeftUpperLeg, RightUpperLeg}) Prop(bather.Bone(bone), "Stripes", stripes);
  for (const HumanBone bone : {LeftLowerLeg, RightLowerLeg})
    Prop(bather.Bone(bone), "Stripes", stripes)->transform().SetLocalScale({0.87f, 1, 0.87f});
  bather.animator->SetBool("shower", true);
  return bather;
}

// "Skid" has no trigger of its own and is entered when the roll ends. At a speed of 5.5 a roll of
// 0.6 seconds covers 3.3, so one cued at 9.3 is over near 12.6, well before the freeze.
AnimatorController Moves() {
  const Pose skidding{.hips = {.pitch = 10},
                      .head = {.pitch = -8},
                      .arms = {.spread = 88, .bend = 6},
                      .legs = {.swing = 40, .spread = 24, .bend = 58, .flat = true}};
  return AnimatorController(clips::Idle())
      .When("Run", clips::Run())
      .When("Jump", clips::Jump())
      .When("Roll", clips::Roll().Lasting(0.6f), {.fade = 0.08f, .then = "Skid"})
      .Add("Skid", Hold(skidding))
      .When("Celebrate", clips::Celebrate());
}

// The first camera has a raised priority, so it starts as the live one. The last is shifted by
// half of the bather's x, -0.75, to centre the view between her and him.
void PlaceCameras(Set& set, LevelFiveTest& level) {
  level.vCam1 = set.Film({.priority = 3, .yaw = -11, .pitch = 14, .distance = 9, .offset = {0, 0.1f, 1.5f}});
  level.vCam2 =
      set.Film({.yaw = -4, .pitch = 19, .distance = 5.8f, .offset = {0, 1.1f, 0}, .subject = set.carrier});
  level.vCam3 = set.Film({.yaw = -24, .pitch = 13, .distance = 6.2f, .offset = {0, 0.4f, 0}});
  level.vCam4 = set.Film(
      {.yaw = -8, .pitch = 7, .distance = 7, .offset = {kBatherX / 2, 1.45f, 0}, .subject = set.carrier});
}

}  // namespace

void ShowerRoll(Scene& scene) {
  Set set(scene, {.objective = "Pull both arms in to skid between the surfboards!",
                  .atmosphere = places::SeasideSun()});
  places::BathingBeach(scene,
                       {.sandcastle = (kTakeOff + kLanding) / 2, .duckboards = 12, .showers = kShowers});
  FilmCrew(scene, {3.8f, 0, 20}, {0, 0, kSurfboards});
  Surfboard(set, -1, Rgb(0x17b890));
  Surfboard(set, 1, palette::kBlue);
  // Hers runs from the start, while his stays dry until the finish event plays it.
  Shower(scene, {kBatherX, 0, kShowers})->playOnEnable = true;
  const Ref<ParticleSystem> hisShower = Shower(scene, {0, 0, kShowers});
  const Figure bather = Bather(scene);

  const auto level =
      set.Cast<LevelFiveTest>({.path = paths::WithLeap(kLeap), .speed = 5.5f, .moves = Moves()});
  // Its right axis points down the duckboards, which is the way that a fall carries him.
  level->obstacle = Aim(scene, "Slipway", AngleAxis(-90, kUp));
  level->showerGirlAnimator = bather.animator;
  set.posing->isAngularOffsetExist = true;
  PlaceCameras(set, *level);

  // The cues come 0.2 early, about 0.04 seconds at his speed, so that each move is already
  // blending in when he leaves or meets the ground.
  set.OnReach(kTakeOff - 0.2f).Add(level, &LevelFiveTest::SecondSequence);
  set.OnReach(kLanding - 0.2f).Add(level, &LevelFiveTest::RollAnimation);
  set.ToFreezeAt(kStandstill, LevelFiveTest::kSlowDownSeconds).Add(level, &LevelFiveTest::JointSequence);
  set.OnReach(kBackOnHisFeet).Add(level, &LevelFiveTest::ActiveRun);
  // Fires at 21.9, so the water starts just before he coasts in under the rose at 22.5.
  Event<>& finish = set.OnFinish(kShowers - 0.6f);
  finish.Add(level, &LevelFiveTest::Celebrate);
  finish.Add(hisShower, &ParticleSystem::Play);
  finish.Add(Emitter(*bather.object, effects::Hearts(), {0, 1.9f, 0}), &ParticleSystem::Play);
  set.TurnToCameraAtFinish();
  set.KnockDown(level, 9);
  DizzyAfterFall(set);
}

}  // namespace level_scenes
