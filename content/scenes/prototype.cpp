/*
 * Sets up a rehearsal of a jump over a block, driven by three sequence assets that are made here
 * in code. Their distances of 8, 4 and 4.5 add up to kFinish: a run to the stunt point, a slowing
 * push to the standstill, and a landing. Prototype() brings on the stuntman, fills the level
 * component's fields by hand, and only then adds the sequences, as the first of them binds the
 * level's animator. Reaching the stunt point hands over from the run to the jump.
 */
#include "levels/scripted/prototype.h"

#include "content/kit/hud/look.h"
#include "content/kit/places/indoors/rehearsal_stage.h"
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
// Less than the height of the block, so the lift alone does not carry his feet over: he has to
// part his legs.
constexpr float kJumpHeight = 1;
constexpr float kBlockHeight = 1.3f;

Ref<SceneObject> Block(Set& set) {
  // Raised by half its height so that it stands on the ground. The one shape is both the model and
  // the hazard, so the two cannot drift apart.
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
  // The old prompt has to be hidden before the manager's field is pointed at the new one below, or
  // this would hide the new one.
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
  // "Jump" ends on the pose that "JumpDown" starts from and holds for 0.15 s, so he does not drop
  // between the two. The height then runs out by 0.75 s, as `touchingDown` has no offset.
  return AnimatorController(clips::Idle())
      .When("Run", clips::Run())
      .When("Jump", Clip({{0, poses::Airborne()}, {0.55f, top}}))
      .When("JumpDown", Clip({{0, top}, {0.15f, top}, {0.75f, touchingDown}, {0.95f, poses::Crouching()}}))
      .When("Celebrate", clips::Celebrate());
}

void AddRun(Set& set, LevelOne& level) {
  const auto run = set.scene.assets.Make<InitialSequenceSO>();
  run->moveDistance = kStuntPoint;
  // 8 / 5 = 1.6 s. With the linear ease he is still at full speed when the jump takes over.
  run->moveDuration = kStuntPoint / kSpeed;
  level.firstSequence = run;
  // The animator is read here and now, so it must already be in the level when this is called.
  level.OnFirstSequence.Add(level.animator, &Animator::SetBool, "Run", true);
  // Captures the asset and the carrier by value, because the event outlives this call and the Set
  // that the reference stands for.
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
  // 4.5 in 1.7 s is a mean speed of 2.65. The sine ease starts at about 1.57 times that, 4.2, and
  // brings him to rest at kFinish.
  landing->moveDistance = kFinish - kStandstill;
  landing->moveDuration = 1.7f;
  landing->ease = Ease::OutSine;
  level.thirdSequence = landing;
}

}  // namespace

void Prototype(Scene& scene) {
  Set set(scene, {.objective = "Do the splits over the block!",
                  .atmosphere = places::WorkLight(),
                  .isInPlayingOrder = false});
  places::RehearsalStage(scene, {0, kStuntPoint, kFinish});
  FilmCrew(scene, {-4.5f, 0, 7.5f}, {0, 0, kBlock});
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
  // Slightly short of the point, because the run ends exactly there: a trigger at 8 itself could
  // be missed by a rounding error.
  set.OnReach(kStuntPoint - 0.05f).Add(level, &LevelOne::FirstToSecondStateTransition);
  // Bound ahead of the push below, which needs a loose body to act on.
  set.OnFall().Add(level, &LevelOne::RagdollControl, true);
  set.OnFall().Add(level, &LevelOne::ApplyForce, 9.f);
}

}  // namespace level_scenes
