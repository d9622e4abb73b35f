/*
 * Stages a chase in which a heavy lady runs up behind the stuntman, leaps over him while he is
 * slowed to a standstill, and lands in a grape vat. His progress drives everything: it fires the
 * cues that advance a list of steps, and it sets how far she is along her own path. Her height and
 * her poses are animated separately on top of that. The order of setup matters, since she is
 * geared to his path and carrier, her script needs her animators, and the steps bind to both
 * scripts.
 */
#include "levels/scripted/stomp.h"

#include "content/kit/palette.h"
#include "content/kit/places/country/vineyard.h"
#include "content/kit/props/people/film_crew.h"
#include "content/kit/props/scenery/finish_line.h"
#include "content/kit/set/camera_swing.h"
#include "content/kit/set/path_tools.h"
#include "content/kit/set/paths.h"
#include "content/kit/set/sequencer.h"
#include "content/scenes/scene_list.h"
#include "platform/particles/stock_effects.h"

namespace level_scenes {
namespace {

using namespace kit;
using ostaryn::LevelFattyLadyAsPlayer;
using ostaryn::StuntmanBehaviour;
using Taluvex::Limb;

// The champion grape stomper catches up with him from behind, and leapfrogs him into her vat.
constexpr float kSpeed = 4;
constexpr float kSlowDown = 1.5f;  ///< Seconds.
constexpr float kStandstill = 10;
constexpr float kClear = 13;
constexpr float kFinish = 20;

// At his speed of 4 she runs at 7.2, which is how she can start behind him and still catch up.
constexpr float kLadysPace = 1.8f;  ///< Her metres to each of his.
constexpr float kLadysGap = 1;      ///< How far behind him she is at the standstill.
// Works out at 10 - 1 - 18 = -9. While he covers 10 metres she covers 18, which brings her to 9,
// one metre behind him.
constexpr float kLadysStart = kStandstill - kLadysGap - kLadysPace * kStandstill;
/// Metres along her path. A little short of her standstill, so that she gets there at any frame rate.
constexpr float kOverHim = kLadysPace * kStandstill - 0.6f;
constexpr float kLeapHeight = 0.88f;
const Vec3 kVat{-1.9f, 0, 17.5f};

// Index of the leapfrog in the list that Steps returns, so it has to change if a step is put in
// before it.
constexpr int kLeapfrogStep = 1;

// Three nested layers: the carrier moves along the path, the leap raises its child, and the figure
// inside that plays the poses. Each can change without disturbing the others.
struct Lady {
  Ref<Path> path;
  Ref<Transform> carrier;  ///< Stays on the ground.
  Ref<Animator> leap;      ///< Lifts her off it.
  Figure figure;
};

/// She rises on her way to him, and comes down between him and the vat.
AnimatorController Leap() {
  const auto heights = [](std::vector<Track::Key> keys) {
    return AnimationClip({{.property = Track::Property::Position, .keys = std::move(keys)}});
  };
  constexpr float kTakeOff = 0.72f;
  const Vec3 aloft = kUp * kLeapHeight;
  // Both clips are scrubbed by a parameter rather than played by the clock, so her height follows
  // the action even in slow motion. She stays on the ground until 0.72, then rises to 0.88 by 0.9.
  const AnimationClip up = heights({{0, kZero}, {kTakeOff, kZero}, {0.9f, aloft}, {1, aloft}});
  // Begins at the height where the first clip ends, so the switch needs no fade. She peaks at 0.88
  // * 1.4, about 1.23, and comes down to 0.2, inside the vat. The landing event sits at 0.95 so
  // that it still fires if the scrub stops just short of 1.
  const AnimationClip down = heights({{0, aloft}, {0.45f, aloft}, {0.72f, aloft * 1.4f}, {1, kUp * 0.2f}});
  return AnimatorController(Motion::Scrub("UnderFatLady", up.WithEvent(kTakeOff, "TookOff")))
      .Add("Down", Motion::Scrub("StompPoint", down.WithEvent(0.95f, "Landed")))
      .Add({.to = "Down", .when = "StompPoint", .fade = 0});
}

// She waves until she is told to run. Her stride of 0.42 seconds is quicker than his 0.62, to suit
// her greater pace.
AnimatorController LadysMoves() {
  const Pose straddle{.aloft = true,
                      .arms = {.spread = 125, .bend = 20},
                      .legs = {.swing = 8, .spread = 76, .bend = 6, .toe = 35}};
  Pose flapping = straddle;
  flapping.arms = {.spread = 95, .bend = 5};
  const Pose kneeUp{.hips = {.lean = 5},
                    .head = {.lean = -10},
                    .arms = {.swing = 100, .spread = 70, .bend = 60},
                    .rightLeg = {.swing = 80, .spread = 20, .bend = 95}};
  const Pose stamp{.arms = {.spread = 60, .bend = 40},
                   .legs = {.swing = 25, .spread = 12, .bend = 50, .flat = true}};
  return AnimatorController(clips::Wave())
      .When("Run", clips::Run().Lasting(0.42f))
      .When("Leap", Loop(0.4f, {{0, straddle}, {0.2f, flapping}}), {.fade = 0.12f})
      .When("Stomp", MirroredLoop(0.9f, {{0, stamp}, {0.25f, kneeUp}}));
}

// A splash of 40 drops at once, then 14 a second for 8 seconds, which adds about 112 more while
// she stamps.
ParticleEffect Juice() {
  return {.burst = 40,
          .rate = 14,
          .duration = 8,
          .radius = 0.6f,
          .spread = 45,
          .speed = {2, 5},
          .lifetime = {0.5f, 0.9f},
          .gravity = 10,
          .size = {0.1f, 0.22f},
          .colors = {places::kGrape, places::kGrape.Shaded(1.4f)}};
}

Lady BringOnLady(Set& set) {
  Lady lady;
  // Runs straight up behind him and bends aside to the vat only towards the end, well past the
  // place where he stands still.
  lady.path = set.scene.Create("Lady's path")
                  ->Add<Path>(BezierPath({{.at = {0, 0, kLadysStart}, .straight = true},
                                          {.at = {0, 0, 12.5f}},
                                          {.at = kVat, .in = Vec3(0, 0, -1)}}));
  // Placed at the start of her path at once, so she is already in position before his first
  // progress update.
  lady.carrier = set.scene.Create("Lady's carrier", lady.path->PointAt(0))->transform();
  SceneObject& lift = *lady.carrier->object().CreateChild("Leap");
  lady.leap = lift.Add<Animator>(Leap());

  Look look = looks::HeavyLady();
  look.size = 1.1f;
  look.legwear = Legwear::Trousers;
  look.hair = Hair::Pigtails;
  look.shirt = palette::kGold;
  look.trousers = look.shoes = places::kGrape;
  lady.figure = MakeFigure(lift, look, LadysMoves(), {.name = "Lady"});
  set.Hazard(lady.figure);

  // The events of the leap clips switch her poses, which keeps them in step with her height. The
  // dust hangs on the carrier, so it stays on the ground when she goes up.
  Event<>& tookOff = lady.leap->On("TookOff");
  tookOff.Add(lady.figure.animator, &Animator::SetTrigger, "Leap");
  tookOff.Add(Emitter(lady.carrier->object(), effects::Puff(Rgb(0xf3dfb4))), &ParticleSystem::Play);
  Event<>& landed = lady.leap->On("Landed");
  landed.Add(lady.figure.animator, &Animator::SetTrigger, "Stomp");
  // This call also builds the vat, which then carries the juice.
  landed.Add(Emitter(*places::GrapeVat(set.scene, kVat), Juice(), {0, 0.6f, 0}), &ParticleSystem::Play);
  return lady;
}

/// She is geared to his carrier, so she slows and resumes with him and goes on to her vat when he falls.
void GearLadyToStuntman(const Lady& lady, Set& set) {
  // Turns his progress from 0 to 1 into metres along her path. Her path is about 27 metres long,
  // so she reaches the vat when he has gone about 15.
  const float wholeWay = kLadysPace * set.path->Length();
  // The callback outlives this function, so it keeps its own copies of the references instead of
  // the lady passed in.
  TrackProgress(set.path, set.carrier)
      ->OnPassingInterpolatedValueByPositionOnPath.Add(
          [wholeWay, path = lady.path, carrier = lady.carrier](float progress) {
            carrier->SetPosition(path->PointAt(progress * wholeWay));
          });
}

// The script sits on the stuntman, yet it works her animators and tracks her carrier. It measures
// her against two marks, one at 17.4 metres, just before she is over him, and one at 99 percent of
// her path, which she can reach without hitting the exact end.
Ref<LevelFattyLadyAsPlayer> AddLadysScript(const Lady& lady, Set& set) {
  const auto level = set.stuntman.object->Add<LevelFattyLadyAsPlayer>();
  level->_targetAnimator = lady.figure.animator;
  level->_targetMovingAnimator = lady.leap;
  level->_pathPreviewOfFatLadyOverStuntman = MarkPlace(lady.path, kOverHim);
  level->_pathPreviewAtStuntPosition = MarkPlace(lady.path, 0.99f * lady.path->Length());
  level->_pathTrackerOfFatLady = TrackProgress(lady.path, lady.carrier);
  return level;
}

AnimatorController Moves() {
  // His hips keep one height, so that the stride in which he freezes does not decide the stunt.
  const auto panic = [](Leg left, Leg right) {
    // Both arms are thrown up in every panic pose, so the player always has to pull them down.
    return Pose{
        .aloft = true, .arms = {.swing = 175, .spread = 34, .bend = 8}, .leftLeg = left, .rightLeg = right};
  };
  const Pose stride = panic({.swing = 45, .bend = 25}, {.swing = -30, .bend = 60, .toe = 30});
  const Pose passing = panic({.swing = 8, .bend = 15}, {.swing = 40, .bend = 115, .toe = 25});
  return AnimatorController(clips::Idle())
      .When("Run", clips::Run().Lasting(0.62f))
      .When("Panic", MirroredLoop(0.6f, {{0, stride}, {0.15f, passing}}), {.fade = 0.1f})
      .When("Celebrate", clips::Celebrate());
}

// Three cues lead through four steps: the standstill starts the leapfrog, the clear point starts
// the home stretch, and the finish moves on to the empty end marker. Without that marker the last
// cue would have no step to go to.
std::vector<ostaryn::StuntSequence> Steps(Set& set, Ref<StuntmanBehaviour> stunt,
                                          Ref<LevelFattyLadyAsPlayer> level) {
  ostaryn::StuntSequence chase{
      ._virtualCameraOnBegin =
          set.Film({.priority = 1, .yaw = 166, .pitch = 11, .distance = 8, .offset = {0.25f, 0.1f, 0}})};
  chase._OnSequenceBeginEvent.Add(level, &LevelFattyLadyAsPlayer::TransitionRunningManUnderFatLady);
  chase._OnSequenceBeginEvent.Add(level->_targetAnimator, &Animator::SetTrigger, "Run");

  // The blend lasts as long as the slowdown given to the freeze cue, so both use the same
  // constant.
  ostaryn::StuntSequence leapfrog{
      ._enableTimeBlend = true,
      ._durationForBlending = kSlowDown,
      ._activateJoints = true,
      ._virtualCameraOnBegin = set.Film({.yaw = 172, .pitch = 2, .distance = 5.8f, .offset = {0, 0.55f, 0}}),
      ._virtualCameraOnEnd =
          set.Film({.yaw = 177, .pitch = 14, .distance = 11.5f, .offset = {-0.9f, 0.4f, 0}})};
  leapfrog._OnSequenceBeginEvent.Add(set.stuntman.animator, &Animator::SetTrigger, "Panic");
  leapfrog._OnSequenceEndEvent.Add(level, &LevelFattyLadyAsPlayer::TransitionRunningManAtStuntPoint);

  ostaryn::StuntSequence homeStretch{
      ._deactivateJointsIfAny = true,
      ._virtualCameraOnEnd =
          set.Film({.yaw = 196, .pitch = 10, .distance = 7.5f, .offset = {-0.5f, 0.3f, 0}})};
  homeStretch._OnSequenceBeginEvent.Add(stunt, &StuntmanBehaviour::Run, true);

  const ostaryn::StuntSequence endMarker;
  return {chase, leapfrog, homeStretch, endMarker};
}

}  // namespace

void Stomp(Scene& scene) {
  Set set(scene, {.objective = "Pull your arms down and duck, so that she can leap over you!",
                  .atmosphere = places::HarvestSun()});
  places::Vineyard(scene);
  FilmCrew(scene, {-4.4f, 0, 15.2f}, kVat);
  FinishLine(scene, {.at = {0, 0, kFinish - 0.5f}, .width = 2.4f});

  // The path runs one metre past the finish, so he still has ground to cover when the last cue
  // fires. Only the arms and the head are listed for posing.
  const auto stunt =
      CastOnSequencer(set, {.path = paths::Straight(kFinish + 1), .speed = kSpeed, .moves = Moves()},
                      {Limb::LeftArm, Limb::RightArm, Limb::Head});
  const Lady lady = BringOnLady(set);
  GearLadyToStuntman(lady, set);
  const auto level = AddLadysScript(lady, set);
  set.posing->isAngularOffsetExist = true;

  // Has to come before the fall camera is wired below, which takes its wide shot out of this list.
  stunt->_stuntSequence = Steps(set, stunt, level);
  for (Event<>* cue :
       {&set.ToFreezeAt(kStandstill, kSlowDown), &set.OnReach(kClear), &set.OnFinish(kFinish)}) {
    cue->Add(stunt, &StuntmanBehaviour::GoToNextSequence);
  }
  // Not on the last step's end, which a second click on the shrinking Continue can bring about early.
  set.OnWin().Add(stunt, &StuntmanBehaviour::Run, false);
  // She catches him from behind, so he goes down on his face.
  const Ref<Rigidbody> torso = set.stuntman.Bone(HumanBone::Spine).Get<Rigidbody>();
  // Takes the torso by value, because the fall can come long after this function has returned.
  set.OnFall().Add([torso] { Taluvex::Shove(*torso, kForward, 14); });
  const Ref<VirtualCamera> wideShot = stunt->_stuntSequence.at(kLeapfrogStep)._virtualCameraOnEnd;
  SwingOn(set.OnFall(), wideShot,
          {.yaw = 335, .pitch = 15, .distance = 6.5f, .offset = {-0.3f, 0.6f, 0}, .seconds = 2});
}

}  // namespace level_scenes
