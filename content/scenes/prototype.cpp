#include "levels/scripted/prototype.h"

#include "content/kit/hud/look.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/set/paths.h"
#include "content/kit/set/set.h"
#include "content/scenes/scene_list.h"
#include "game/sequencer/sequence_assets.h"
#include "platform/tween/transform_tweens.h"

namespace level_scenes {
namespace {

using namespace kit;
using namespace Taluvex;

// The run moves his carrier as far as the stunt point. From there the assets push the figure itself.
constexpr float kStuntPoint = 8;
constexpr float kStandstill = 12;
constexpr float kBlock = 12.95f;
constexpr float kFinish = 16.5f;

constexpr float kSpeed = 5;
constexpr float kJumpHeight = 1;
constexpr float kBlockHeight = 1.3f;

constexpr Color kGrey = Rgb(0xb4bac6);
constexpr Color kTape = Rgb(0xffc933);

/// A floor with a one-metre grid, and bare blocks where scenery would be.
void RehearsalStage(Scene& scene) {
  Ground(scene, kGrey);
  MeshBuilder markings;
  for (float line = -20; line <= 20; ++line) {
    markings.Plane({.at = {line, 0.01f, 10}, .size = {0.04f, 40}, .color = kGrey.Shaded(1.15f)})
        .Plane({.at = {0, 0.01f, 10 + line}, .size = {40, 0.04f}, .color = kGrey.Shaded(1.15f)});
  }
  for (const float z : {0.f, kStuntPoint, kFinish}) {
    for (const float turn : {-45, 45}) {
      markings.Plane({.at = {0, 0.02f, z}, .size = {0.12f, 1}, .turn = {0, turn, 0}, .color = kTape});
    }
  }
  Backdrop(scene, "Markings", markings);

  MeshBuilder blocks;
  for (const Vec3 top : {Vec3(-7, 3, 2), Vec3(-9, 2, 21), Vec3(-5, 4, 28), Vec3(5, 3, 24), Vec3(4, 2, -5),
                         Vec3(-3, 2.5f, -9), Vec3(-14, 4, 6)}) {
    blocks.Box({.at = top * Vec3(1, 0.5f, 1), .size = {2.5f, top.y, 2.5f}, .color = kGrey.Shaded(0.85f)});
  }
  Prop(scene, "Stand-in scenery", blocks);
  FilmCrew(scene, {-4.5f, 0, 7.5f}, {0, 0, kBlock});
}

Ref<SceneObject> Block(Set& set) {
  const shape::Box block{.at = {0, kBlockHeight / 2, 0},
                         .size = {0.6f, kBlockHeight, 0.5f},
                         .color = Rgb(0x4b93e6),
                         .round = 0.03f};
  const Ref<SceneObject> object = Prop(set.scene, "Block", MeshBuilder().Box(block), {0, 0, kBlock});
  set.Hazard(*object, block);
  return object;
}

/// Nothing in this scene takes the start prompt away, so a small one stands in for the clapperboard.
void ShrinkStartPrompt(UIManager& hud) {
  const ui::Parent widgets = hud.startRectTransform->transform().Parent()->object();
  hud.startRectTransform->object().SetActive(false);
  const auto pill = ui::AddImage(widgets, "Rehearsal prompt",
                                 {.anchor = anchor::kBottom, .at = {0, 160}, .size = {330, 40}},
                                 {.color = hud_look::kGlass, .cornerRadius = Image::kRound});
  hud.startRectTransform = ui::RectOf(pill);
  hud.startTextRectTransform = ui::RectOf(ui::AddLabel(pill, "Rehearsal: tap to start", {.size = {250, 32}},
                                                       {.fontSize = 22, .color = hud_look::kGold}));
}

Ref<Button> AddRestartButton(UIManager& hud) {
  return ui::AddButton(hud.object(), "Restart", {.anchor = anchor::kTop, .at = {-17, -49}, .size = {160, 44}},
                       {.label = "RESTART", .fontSize = 24, .color = hud_look::kOrange});
}

/// No path lifts him here, so the clips carry the height of the jump.
AnimatorController Moves() {
  const Pose top{.offset = kUp * kJumpHeight,
                 .aloft = true,
                 .arms = {.swing = 20, .spread = 80, .bend = 45},
                 .legs = {.swing = 6, .spread = 15, .bend = 12, .toe = 20}};
  const Pose touchingDown{
      .aloft = true, .arms = {.swing = 30, .spread = 55}, .legs = {.swing = 15, .spread = 8, .bend = 20}};
  return AnimatorController(clips::Idle())
      .When("Run", clips::Run())
      .When("Jump", Clip({{0, poses::Airborne()}, {0.55f, top}}))
      .When("JumpDown", Clip({{0, top}, {0.15f, top}, {0.75f, touchingDown}, {0.95f, poses::Crouching()}}))
      .When("Celebrate", clips::Celebrate());
}

void AddRun(Set& set, LevelOne& level) {
  const auto run = set.scene.assets.Make<InitialSequenceSO>();
  run->moveDistance = kStuntPoint;
  run->moveDuration = kStuntPoint / kSpeed;
  level.firstSequence = run;
  level.OnFirstSequence.Add(level.animator, &Animator::SetBool, "Run", true);
  level.OnFirstSequence.Add([run, carrier = set.carrier] {
    tween::MoveZ(carrier, run->GetMoveDistance(), run->GetMoveDuration()).SetEase(Ease::Linear);
  });
}

void AddJump(Set& set, LevelOne& level) {
  const auto jump = set.scene.assets.Make<MiddleSequenceSO>();
  jump->moveDistance = kStandstill - kStuntPoint;
  // The push starts at four times its mean speed, which is then the speed of the run.
  jump->moveDuration = 4 * jump->moveDistance / kSpeed;
  jump->transitionEvent.Add(&level, &LevelOne::ActivateJoints);
  level.secondSequence = jump;
}

void AddLanding(Set& set, LevelOne& level) {
  const auto landing = set.scene.assets.Make<ThirdSequenceSO>();
  landing->moveDistance = kFinish - kStandstill;
  landing->moveDuration = 1.7f;
  landing->ease = Ease::OutSine;
  level.thirdSequence = landing;
}

}  // namespace

void Prototype(Scene& scene) {
  Set set(scene, {.objective = "Do the splits over the block!",
                  .atmosphere = {.skyTop = Rgb(0x76839c),
                                 .horizon = Rgb(0xd5dae3),
                                 .sunDirection = {-0.5f, -0.8f, -0.4f},
                                 .hazeStart = 14,
                                 .hazeEnd = 60},
                  .isInPlayingOrder = false});
  RehearsalStage(scene);
  ShrinkStartPrompt(*set.hud.manager);

  const auto level =
      set.BringOnStuntman({.path = paths::Straight(kFinish), .moves = Moves()}).Add<LevelOne>();
  set.FillRig(*level, kBothLegs);
  level->restartBtn = AddRestartButton(*set.hud.manager);
  level->continueBtn = set.hud.continueButton;
  level->uiButton = set.hud.continueRect;
  level->path = set.path;
  level->animator = set.stuntman.animator;
  level->obstacle = Block(set);
  AddRun(set, *level);
  AddJump(set, *level);
  AddLanding(set, *level);

  set.Film({.yaw = 192, .pitch = 12, .distance = 7, .offset = {0, -0.2f, 0}});
  set.posing->isAngularOffsetExist = true;
  set.posing->ShowUpButton.Add(level, &LevelOne::ActivateButton);
  set.OnReach(kStuntPoint - 0.05f).Add(level, &LevelOne::FirstToSecondStateTransition);
  set.OnFall().Add(level, &LevelOne::RagdollControl, true);
  set.OnFall().Add(level, &LevelOne::ApplyForce, 9.f);
}

}  // namespace level_scenes
