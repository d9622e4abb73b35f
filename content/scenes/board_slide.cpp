/*
 * Builds a beach scene in which the stuntman slides under a rocket-driven surfboard that comes at
 * him with a villain on top. Runner and board move towards each other at set speeds, and the
 * constants make them meet where he freezes. Once over him, the surfer runs into a leaning palm,
 * whose sensor tells the level to knock him off. If the stuntman is hit instead, the fall sets off
 * his tumble, a wider shot and the surfer's gloating.
 */
#include "levels/scripted/board_slide.h"

#include "content/kit/figure/tumble.h"
#include "content/kit/palette.h"
#include "content/kit/places/country/tropical_island.h"
#include "content/kit/props/gags/dizzy_stars.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/props/scenery/beach.h"
#include "content/kit/props/scenery/finish_line.h"
#include "content/kit/set/paths.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"
#include "platform/particles/stock_effects.h"

namespace level_scenes {
namespace {

using namespace kit;
using Taluvex::Level12;

constexpr float kSpeed = 6;
constexpr float kStandstill = 14;
constexpr float kBackOnHisFeet = kStandstill + 3.8f;
constexpr float kFinish = kStandstill + 7;
// Short of the standstill, so the runner has passed under the palm before the freeze, while the
// surfer, coming the other way, meets it only after he has gone over him.
constexpr float kPalm = kStandstill - 2;

// Together with kSpeed this decides where the two meet. He needs 14 / 6 = 2.33 s to reach the
// standstill, in which the board covers 9.33. Starting from 24.83, its middle is then at 15.5 and
// its nose at about 14.78.
constexpr float kBoardSpeed = 4;
constexpr float kBoardHeight = 1.11f;
const Vec3 kBoardSize{0.75f, 0.16f, 1.45f};
/// The board freezes with its nose just beyond the reach of his hand, however far he bows.
constexpr float kBoardStart = kStandstill + 1.5f + kBoardSpeed * kStandstill / kSpeed;

// Surfer() puts this tag on his colliders and LeaningPalm() has its sensor look for it, so both
// must use the same one.
constexpr const char* kKillerTag = "Killer";

ParticleEffect RocketFlame() {
  ParticleEffect flame = effects::Fire();
  flame.radius = 0.03f;
  // The board flies towards -z, so the flame has to stream the other way to trail behind it.
  flame.direction = kForward;
  flame.speed = {2.5f, 3.5f};
  flame.lifetime = {0.2f, 0.3f};
  flame.size = {0.16f, 0.26f};
  return flame;
}

/// A flying surfboard with its nose to -z and a rocket on its tail.
Ref<SceneObject> RocketBoard(Set& set) {
  // The board's tail is at 0.725, half its length, so the nozzle at 0.8 sticks out just behind it.
  const Vec3 nozzle{0, 0.15f, 0.8f};
  MeshBuilder model = props::Surfboard(Rgb(0x8a45e6), kBoardSize);
  model
      .Limb({.from = {0, nozzle.y, 0.48f},
             .to = {0, nozzle.y, 0.65f},
             .radius = 0.12f,
             .color = palette::kGold})
      .Rod({.from = {0, nozzle.y, 0.65f},
            .to = nozzle,
            .radius = 0.08f,
            .endRadius = 0.14f,
            .color = Rgb(0x4a4f63)});
  const Ref<SceneObject> board = Prop(set.scene, "Board", model, {0, kBoardHeight, kBoardStart});
  HeldBody(*board, 10);
  // Two boxes fill the oval: its length, and its width.
  set.Hazard(*board, shape::Box{.size = kBoardSize * Vec3(0.45f, 0.6f, 0.92f)});
  // Each box leaves out the corners that the other would wrongly fill: one is 0.34 wide and 1.33
  // long, the other 0.68 and 0.80. Both are 0.096 thick, which puts the underside of the hazard at
  // about 1.06 above the ground.
  set.Hazard(*board, shape::Box{.size = kBoardSize * Vec3(0.9f, 0.6f, 0.55f)});
  Emitter(*board, RocketFlame(), nozzle)->playOnEnable = true;
  return board;
}

Figure Surfer(SceneObject& stance) {
  Look look = looks::Villain();
  look.sleeves = Sleeves::Short;
  look.legwear = Legwear::Shorts;
  look.trousers = palette::kGreen;
  const Pose surfing{.spine = {.pitch = 12, .turn = 18, .lean = 8},
                     .head = {.turn = 30},
                     .arms = {.spread = 75, .bend = 20},
                     .legs = {.swing = 30, .spread = 14, .turn = 15, .bend = 55, .flat = true}};
  Pose wobbling = surfing;
  wobbling.spine.lean = -8;
  const Figure surfer = MakeFigure(
      stance, look,
      AnimatorController(Loop(1.4f, {{0, surfing}, {0.7f, wobbling}})).When("Gloat", clips::Dance()),
      {.name = "Surfer", .turn = 105});
  // The tag goes on the objects that hold the colliders, not just on the figure, since those are
  // what touch the palm's sensor.
  for (const Ref<Collider>& collider : surfer.colliders) collider->object().tag = kKillerTag;
  return surfer;
}

/// Puts him on his board, and the board on its way.
Figure SendTheSurfer(Set& set, Level12& level) {
  // The board comes first, as the lines below hang on it: the stance is made as its child, and the
  // surfer as a child of the stance, so he rides along.
  level.obstacle = RocketBoard(set);
  level.boardTransform = level.obstacle->transform();
  // It arrives at the shack long after the end panel has opened.
  level.boardDuration = (kBoardStart - level.boardZValue) / kBoardSpeed;
  level.killerTransform = level.obstacle->CreateChild("Killer", {0, 0.06f, -0.1f})->transform();
  const Figure surfer = Surfer(level.killerTransform->object());
  level.killerColliders = surfer.colliders;
  return surfer;
}

/// A palm that leans across the boardwalk, too high for a runner and too low for a surfer.
/// Gives the event of the surfer finding that out.
Taluvex::CustomGameObjectEvent& LeaningPalm(Set& set) {
  const Vec3 knee{-2.4f, 1.7f, 0};
  const Vec3 elbow{-1.3f, 2.35f, 0};
  // Over the middle of the boardwalk this is about 2.52 up, and 2.37 on its underside. Its one
  // shape is drawn, made solid and used for the sensor, so the surfer hits what is seen.
  const shape::Rod overhang{
      .from = elbow, .to = {1.7f, 2.75f, 0}, .radius = 0.15f, .color = props::kPalmBark};
  const MeshBuilder model =
      MeshBuilder()
          .Limb({.from = {-3, 0, 0},
                 .to = knee,
                 .radius = 0.24f,
                 .endRadius = 0.18f,
                 .color = props::kPalmBark})
          .Limb({.from = knee, .to = elbow, .radius = 0.18f, .endRadius = 0.15f, .color = props::kPalmBark})
          .Limb(overhang)
          .Add(props::PalmCrown(), {.at = overhang.to, .scale = Vec3(0.7f), .turn = {0, 0, -25}});
  const Ref<SceneObject> palm = Prop(set.scene, "Palm", model, {0, 0, kPalm});
  Solid(*palm, overhang);

  const auto sensor = set.Sensor(*palm, overhang);
  // Without the tag the sensor could answer to other colliders as well, and the surfer might be
  // thrown off before he got there.
  sensor->comparisonTag = kKillerTag;
  sensor->onTriggerEnterCallback.Add(Emitter(*palm, effects::Sparks(), {0, 2.5f, 0.2f}),
                                     &ParticleSystem::Play);
  return sensor->onTriggerEnterCallback;
}

AnimatorController Moves() {
  // Hips and spine cancel out, so he sits bolt upright with one hand high, right in the board's
  // way. In the gliding pose they add up to -68, which lays him nearly flat. The blend covers
  // everything between the two.
  const Pose showingOff{.hips = {.pitch = -62},
                        .spine = {.pitch = 62},
                        .head = {.pitch = -6, .turn = 20},
                        .leftArm = {.swing = -38, .spread = 22, .bend = 10},
                        .rightArm = {.swing = 133, .spread = 12},
                        .leftLeg = {.swing = 27, .spread = 6, .bend = 4, .toe = 15},
                        .rightLeg = {.swing = 48, .spread = 8, .bend = 8, .toe = 20}};
  const Pose gliding{.hips = {.pitch = -80},
                     .spine = {.pitch = 12},
                     .head = {.pitch = 12},
                     .arms = {.spread = 25, .bend = 15},
                     .legs = {.swing = 10, .spread = 6, .bend = 4, .toe = 15}};
  return AnimatorController(clips::Idle())
      .When("Run", clips::Run())
      .When("Slide", Motion::Blend("Blend", {Hold(gliding), Hold(showingOff)}))
      .When("Celebrate", clips::Celebrate());
}

/// The board bowls him over backwards, and the camera draws back to keep both him and the surfer.
void WipeOut(const Figure& stuntman, Ref<VirtualCamera> camera) {
  Tumble(stuntman, {0, 5, -0.6f}, {-12, 0, 0});
  // These change the camera's own fields over the same 0.8 s, so that distance and aim arrive
  // together: 9.6 goes to 12.5 and 0.95 to 1.2.
  tween::Field(camera, camera->distance, 12.5f, 0.8f);
  tween::Field(camera, camera->aimOffset.z, 1.2f, 0.8f);
}

void PlaceCameras(Set& set, Level12& level) {
  level.vCam1 = set.Film(
      {.priority = 3, .yaw = -11, .pitch = 3, .distance = 10.5f, .offset = {0, 0.3f, 1}, .fieldOfView = 40});
  // Square to the board's way and a little below it, so that the board's height over him reads at a glance,
  // with the surfer whole.
  level.vCam2 =
      set.Film({.yaw = -90, .pitch = -3, .distance = 9.6f, .offset = {0, 1.35f, 0.95f}, .fieldOfView = 36});
  level.vCam3 =
      set.Film({.yaw = 191, .pitch = 7, .distance = 10, .offset = {0, 0.5f, -0.3f}, .fieldOfView = 38});
}

}  // namespace

void BoardSlide(Scene& scene) {
  Set set(scene, {.objective = "Duck your head and your hand to slide under the board!",
                  .atmosphere = places::IslandSunset()});
  places::TropicalIsland(scene);
  FinishLine(scene, {.at = {0, 0.01f, kFinish - 0.6f}, .width = 2.2f});
  FilmCrew(scene, {-4.2f, 0, 8.5f}, {0, 0, kStandstill});

  const auto level =
      set.Cast<Level12>({.path = paths::Straight(kFinish + 1), .speed = kSpeed, .moves = Moves()});
  const Figure surfer = SendTheSurfer(set, *level);
  PlaceCameras(set, *level);

  // The marks are passed in this order: the freeze at 14, back on his feet at 17.8 and the finish
  // at 21, with the path running on to 22.
  set.ToFreezeAt(kStandstill, Level12::kSlowDownSeconds).Add(level, &Level12::SecondSequence);
  set.OnReach(kBackOnHisFeet).Add(level, &Level12::ActiveRun);
  set.OnFinish(kFinish).Add(level, &Level12::Celebrate);
  set.CelebrateAtFinish();
  set.TurnToCameraAtFinish();
  set.KnockDown(level, 1);
  // The figure is captured by copy because the set is a local of this function and is gone by the
  // time he falls. The camera is looked up through the level at that moment.
  set.OnFall().Add([level, stuntman = set.stuntman] { WipeOut(stuntman, level->vCam2); });
  DizzyAfterFall(set);
  set.OnFall().Add(surfer.animator, &Animator::SetBool, "Gloat", true);

  // This must stay a reference: with plain auto the two listeners would be added to a copy and the
  // sensor would never call them.
  auto& clotheslined = LeaningPalm(set);
  clotheslined.Add(level, &Level12::KillerRadgoll, true);
  clotheslined.Add(level, &Level12::KillerForce, 8.f);
}

}  // namespace level_scenes
