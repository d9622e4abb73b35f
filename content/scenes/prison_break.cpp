/*
 * Stages a slide on spilt soap under a prison gate that is coming down. Nothing on the path starts
 * the gate: it runs on a duration worked out from his speed, so that it has left just the right
 * gap when he freezes in front of it. PrisonBreak() builds the scenery, casts the stuntman, hands
 * the gate and the cameras to the level component, and then binds the level's methods to points on
 * the path and to a fall. The speed, the gaps and the places along z are shared by the path, the
 * gate and the triggers, so they have to be changed together.
 */
#include "levels/pose/prison_break.h"

#include "content/kit/palette.h"
#include "content/kit/places/town/prison_yard.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/props/scenery/finish_line.h"
#include "content/kit/set/camera_swing.h"
#include "content/kit/set/paths.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"
#include "platform/particles/stock_effects.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::LevelPrisonBreak;

// Used for the stuntman's run and in GateSeconds(). The two have to agree, or the gate is too high
// or too low when he gets to it.
constexpr float kSpeed = 6;
constexpr float kStandstill = 13;
constexpr float kGate = 14.2f;
constexpr float kSoapEnd = 21.5f;
constexpr float kFinish = 25;

// The room under the gate, in metres.
constexpr float kOpenGap = 2.3f;
// The gap that the player sees while posing. It has to lie between kClosedGap and kOpenGap, and
// must differ from the latter, as GateSeconds() divides by the difference.
constexpr float kGapAtStandstill = 0.77f;
constexpr float kClosedGap = 0.2f;

constexpr Color kSuds = Rgb(0xeaf8ff);

/// How long the gate must take to close, if it is to leave the right gap at the standstill.
constexpr float GateSeconds() {
  // The time before the gate starts to move. He needs 13 / 6 = 2.17 s to the standstill, which
  // leaves 1.87 s for the gate to come down by 2.3 - 0.77 = 1.53. At that steady rate the whole
  // way of 2.1 takes 1.87 * 2.1 / 1.53 = 2.56 s.
  constexpr float kGateDelay = 0.3f;
  return (kStandstill / kSpeed - kGateDelay) * (kOpenGap - kClosedGap) / (kOpenGap - kGapAtStandstill);
}

Ref<SceneObject> Gate(Set& set) {
  constexpr float kWidth = 2 * places::kPrisonGateHalfWidth;
  constexpr float kHeight = 2.8f;
  // The height of the gate's lower edge in its own space, chosen so that the edge is kClosedGap
  // above the ground when the gate's transform is at kClosedHeight. The starting height further
  // down uses the same offset to put the edge at kOpenGap.
  constexpr float kBottom = kClosedGap - LevelPrisonBreak::kClosedHeight;
  constexpr int kBars = 8;
  constexpr Color kSteel = Rgb(0x8797c4);

  const shape::Box beam{
      .at = {0, kBottom + 0.13f, 0}, .size = {kWidth, 0.26f, 0.2f}, .color = palette::kGold};
  MeshBuilder model;
  model.Box(beam);
  for (int bar = 0; bar < kBars; ++bar) {
    // Centres the bars in eight equal strips, which leaves half a space at either end: the first
    // is at -7/16 of the width and the last at +7/16.
    const float x = (bar + 0.5f) * kWidth / kBars - kWidth / 2;
    // The dark blocks are a little taller and deeper than the beam, so their faces stand proud of
    // it and do not flicker against it.
    model.Box({.at = {x, beam.at.y, 0}, .size = {0.15f, 0.265f, 0.21f}, .color = Rgb(0x23263a)})
        .Rod({.from = {x, beam.at.y, 0}, .to = {x, kBottom + kHeight, 0}, .color = kSteel, .segments = 6});
  }
  for (const float height : {kHeight / 2, kHeight}) {
    model.Box({.at = {0, kBottom + height, 0}, .size = {kWidth, 0.12f, 0.14f}, .color = kSteel});
  }
  const Ref<SceneObject> gate = Prop(set.scene, "Gate", model, {0, kOpenGap - kBottom, kGate});
  // One box over the full width and height, so the spaces between the bars count as gate too. Its
  // underside is at kBottom, level with that of the beam.
  set.Hazard(*gate, shape::Box{.at = {0, kBottom + kHeight / 2, 0}, .size = {kWidth, kHeight, beam.size.z}});
  return gate;
}

/// The slick that he slides on, and the bucket that it was spilled from.
void SpiltSoap(Scene& scene) {
  MeshBuilder soap;
  // Discs of radius 0.85 at steps of 1.1 overlap into one slick. The last is centred at 20.5 and
  // ends at 21.35, just short of kSoapEnd, where he starts to run again.
  for (float z = 1.8f; z < kSoapEnd; z += 1.1f) {
    // A sine in place of random numbers, so the slick looks the same at every build. Its sign
    // picks the side for the suds, and its value scales them between 0.7 and 1.3.
    const float wobble = std::sin(z * 2.3f);
    soap.Disc({.at = {0.12f * wobble, 0.025f, z}, .radius = 0.85f, .color = Rgb(0x6fd0f5), .segments = 12})
        .Dome({.at = {wobble > 0 ? -0.75f : 0.85f, 0, z + 0.4f},
               .size = Vec3(0.3f, 0.13f, 0.36f) * (1 + 0.3f * wobble),
               .color = kSuds,
               .segments = 7});
  }
  soap.Cone({.at = {1.05f, 0.22f, 1.7f},
             .radius = 0.18f,
             .topRadius = 0.25f,
             .height = 0.45f,
             .turn = {0, 20, 80},
             .color = palette::kGold})
      .Rod({.from = {1.2f, 0.08f, 2.8f}, .to = {2, 0.04f, 4}, .radius = 0.03f, .color = Rgb(0xc98d52)})
      .Dome({.at = {1.15f, 0, 2.7f}, .size = {0.45f, 0.18f, 0.45f}, .color = kWhite, .segments = 8});
  Backdrop(scene, "Soap", soap);
}

/// The warder who has thrown the switch, and shakes his fist.
void Warder(Scene& scene) {
  Pose fistUp = poses::Standing();
  fistUp.leftArm = {.swing = -45, .turn = 90, .bend = 80};
  fistUp.rightArm = {.swing = 140, .spread = 15, .bend = 10};
  Pose fistDown = fistUp;
  fistDown.spine.pitch = 10;
  fistDown.rightArm = {.swing = 95, .spread = 15, .bend = 70};
  Look look = looks::Policeman();
  look.skin = kFairSkin;
  look.build = Build::Heavy;
  look.mood = Mood::Wicked;
  MakeFigure(*scene.Create("Guard post", {-2.3f, 0, 12.7f}), look,
             AnimatorController(Loop(0.4f, {{0, fistUp}, {0.2f, fistDown}})),
             {.name = "Warder", .turn = 80, .ragdoll = false});
}

AnimatorController Moves() {
  const Pose slipping{.offset = {0, 0.25f, 0},
                      .hips = {.pitch = -55},
                      .head = {.pitch = 20},
                      .arms = {.swing = 60, .spread = 70, .bend = 30},
                      .leftLeg = {.swing = 95},
                      .rightLeg = {.swing = 30, .bend = 40}};
  // Flat on his back with the left leg up at 100 degrees and the right at 62. These are what the
  // player has to bring down to get under the gate.
  const Pose heelsUp{.hips = {.pitch = -90},
                     .head = {.pitch = 22, .turn = 35},
                     .arms = {.swing = 4, .spread = 55, .bend = 8},
                     .legs = {.spread = 5, .toe = 20},
                     .leftLeg = {.swing = 100, .bend = 8},
                     .rightLeg = {.swing = 62, .bend = 8}};
  return AnimatorController(clips::Idle())
      .When("run", clips::Run(), {.fade = 0.2f})
      .When("interact", Clip({{0, slipping}, {0.2f, slipping}, {0.42f, heelsUp}}))
      .When("celebrate", clips::Celebrate());
}

void PlaceCameras(Set& set, LevelPrisonBreak& level) {
  level.vCam1 = set.Film({.priority = 3, .yaw = -13, .pitch = 9, .distance = 8, .offset = {0, 0.5f, 1}});
  level.vCam2 =
      set.Film({.priority = 2, .yaw = -76, .pitch = 8, .distance = 5.8f, .offset = {0, 0.75f, 0.35f}});
  // Slow enough to be abreast of the gate as he passes under it.
  level.vCam3 = set.Film(
      {.priority = 1, .yaw = -160, .pitch = 7, .distance = 7, .offset = {0, 0.6f, 0}, .blendSeconds = 3.6f});
}

}  // namespace

void PrisonBreak(Scene& scene) {
  Set set(scene, {.objective = "Get both legs down flat to slide under the gate!",
                  .atmosphere = places::PrisonNight()});
  places::PrisonYard(scene, kGate);
  SpiltSoap(scene);
  Warder(scene);
  FinishLine(scene, {.at = {0, 0, kFinish - 0.5f}});
  FilmCrew(scene, {-4.6f, 0, 19}, {0, 0, kGate});

  // Only the end of the path stops him.
  const auto level = set.Cast<LevelPrisonBreak>(
      {.path = paths::Straight(kFinish + 0.4f), .speed = kSpeed, .moves = Moves()});
  // The obstacle has to be set first, since the next line takes the gate's transform from it.
  level->obstacle = Gate(set);
  level->gateTransform = level->obstacle->transform();
  level->gateDuration = GateSeconds();
  level->hitParticle = Emitter(*scene.Create("Threshold", {0, 0.3f, kGate}), effects::Sparks());
  PlaceCameras(set, *level);

  set.ToFreezeAt(kStandstill, level->SlowDownSeconds()).Add(level, &LevelPrisonBreak::SecondSequence);
  set.OnReach(kSoapEnd).Add(level, &LevelPrisonBreak::ActiveRun);
  set.OnFinish(kFinish).Add(level, &LevelPrisonBreak::Celebrate);
  set.KnockDown(level, 8);
  // Reads vCam3 at this point, so PlaceCameras() has to have run. On a fall the view swings round
  // from behind the gate to the side.
  SwingOn(set.OnFall(), level->vCam3, {.yaw = -66, .pitch = 9, .distance = 6, .offset = {0, 0.6f, 0}});
}

}  // namespace level_scenes
