/*
 * Plays whole stunts in a real level and checks steps, pace, limbs, cameras and outcome. The first
 * tap starts step 0; a step may slow the run to a standstill and open the limbs for posing, and
 * continue or the next cue ends it and speeds the run up again. The last entry in a list of steps
 * is the end marker, which completes the level instead of starting a step, so {{}, {}} has one
 * real step. Stage must be called first in each test, since it builds the level and fills `stunt`,
 * `diary` and `hud`.
 */
#include "content/kit/set/sequencer.h"
#include "game/sequencer/base_class_for_stuntman_level.h"
#include "tests/game/level_flow_test.h"
#include "tests/playtest/sights.h"

namespace {

using namespace ostaryn;
using playtest::Outcomes;
using Taluvex::Limb;

/// Writes down what it hears of the sequencer.
class Diary final : public BaseClassForStuntmanLevel {
 public:
  // Holds entries such as "start 0" and "end 0" in the order in which they were heard.
  Lines steps;
  // One entry per update of a blend, with the step's id and the pace at that moment, so the size
  // also measures how long the blend took.
  std::vector<std::pair<int, float>> slowDown;
  std::vector<std::pair<int, float>> speedUp;

 private:
  void OnSequenceStart(int id) override { steps.push_back(fmt::format("start {}", id)); }
  void OnSequenceEnd(int id) override { steps.push_back(fmt::format("end {}", id)); }
  void OnTimeBlendIn(int id, float pace) override { slowDown.emplace_back(id, pace); }
  void OnTimeBlendOut(int id, float pace) override { speedUp.emplace_back(id, pace); }
};

class StuntmanBehaviourTest : public LevelFlowTest {
 protected:
  /// Opens a level that plays `steps`. Of its limbs, the left leg and the head are enabled and the arm is
  /// not.
  void Stage(std::vector<StuntSequence> steps) {
    // Index 1 is the first level after the start-up scene. The steps are captured by value because
    // the scene is built later, in Launch, and again on every reload.
    application.scenes[1].build = [this, steps](Scene& scene) {
      kit::Set set(scene, {});
      stunt = CastOnSequencer(set, {.path = BezierPath::Straight({kZero, {100, 0, 0}}), .speed = 6},
                              {Limb::LeftLeg, Limb::LeftArm, Limb::Head});
      set.carrier->SetRotation(kNoRotation);
      // Limbs and steps are set while the scene is being built; once the stunt has been created,
      // its list of steps can no longer be replaced.
      stunt->_stuntmanLimbs[1]._enableLimb = false;
      stunt->_stuntSequence = steps;
      diary = stunt->object().Add<Diary>();
      // Replaces the HUD of the plain level that the base fixture had opened.
      hud = set.hud;
    };
    Launch();
  }

  // The path runs straight along X from the origin, so X is the distance covered.
  float Distance() const { return stunt->transform().Position().x; }
  float ButtonScale() const { return hud.continueRect->transform().LocalScale().x; }
  const StuntmanLimb& Leg() const { return stunt->_stuntmanLimbs[0]; }
  const StuntmanLimb& Arm() const { return stunt->_stuntmanLimbs[1]; }
  const StuntmanLimb& Head() const { return stunt->_stuntmanLimbs[2]; }

  const StuntSequence kPosing{._enableTimeBlend = true, ._durationForBlending = 2, ._activateJoints = true};

  Ref<StuntmanBehaviour> stunt;
  Ref<Diary> diary;
};

TEST_F(StuntmanBehaviourTest, OnlyTheFirstTapStartsTheRunWhichTurnsWithThePathUntilItIsStopped) {
  // Two steps and the end marker.
  Stage({{}, {}, {}});
  RunSeconds(1);
  // No step is current until the first tap.
  EXPECT_EQ(stunt->CurrentSequenceID, -1);
  Tap();
  // A second start would write "start 0" twice.
  Tap();
  RunFrames(46);
  EXPECT_EQ(diary->steps, Lines{"start 0"});
  EXPECT_NEAR(Distance(), 6, 0.01f);
  EXPECT_TRUE(IsNear(stunt->transform().Forward(), kRight));
  EXPECT_EQ(hud.manager->startRectTransform->transform().LocalScale().x, 0);

  stunt->Run(false);
  RunSeconds(1);
  EXPECT_NEAR(Distance(), 6, 0.01f);
}

TEST_F(StuntmanBehaviourTest, TheStandstillOpensTheEnabledLimbsAndContinueFollowsTwoSecondsLater) {
  Stage({kPosing, {}});
  // Two of the three limbs are enabled, and only those get an image.
  EXPECT_EQ(stunt->_effectorManagerReference->images.size(), 2u);
  Tap();
  RunSeconds(1.8f);
  // 1.8 seconds into a blend of 2 the run is still moving, however slowly, so the limbs stay shut.
  EXPECT_FALSE(stunt->IsJointsManupulated);
  RunSeconds(0.8f);
  EXPECT_TRUE(stunt->IsJointsManupulated);
  // The pace falls as (1 - t)^5, whose average is 1/6, so 2 seconds at speed 6 cover 6 × 2 / 6 = 2
  // units.
  EXPECT_NEAR(Distance(), 2, 0.1f);
  EXPECT_EQ(stunt->AnimatorReference()->speed, 0);
  EXPECT_EQ(Leg().BoneIK()->weight, 1);
  EXPECT_EQ(Head().ChainIK()->weight, 1);
  EXPECT_EQ(Arm().BoneIK()->weight, 0);
  EXPECT_EQ(Leg().HitBox()->LocalScale().x, 1);
  // Scaled to nothing, the hit box of a disabled limb cannot be grabbed.
  EXPECT_EQ(Arm().HitBox()->LocalScale().x, 0);

  RunSeconds(1.3f);
  // 3.9 seconds after the tap the two-second wait is still running; at 5.1 the button has grown to
  // full size.
  EXPECT_EQ(ButtonScale(), 0);
  RunSeconds(1.2f);
  EXPECT_EQ(ButtonScale(), 1);
}

TEST_F(StuntmanBehaviourTest, TheLimbsOpenOnceInTheFirstUpdateThatBringsThePaceToZeroAndNotAtTheBlendsEnd) {
  Stage({{._enableTimeBlend = true, ._durationForBlending = 4, ._activateJoints = true}, {}});
  Tap();
  ASSERT_TRUE(RunUntil([this] { return stunt->IsJointsManupulated; }));
  ASSERT_FALSE(diary->slowDown.empty());
  EXPECT_EQ(diary->slowDown.back().second, 0);
  // The run stopped at the frame in which the limbs opened. A last pace of 0 with a positive one
  // before it means that they opened in the very first update at 0.
  EXPECT_GT(diary->slowDown.end()[-2].second, 0);
  // The quintic curve rounds to 0 more than a tenth of a second before its end.
  EXPECT_LT(diary->slowDown.size() * frameSeconds, 4 - 0.1f);

  // The blend still has updates with pace 0 to come, and none of them may open the limbs a second
  // time.
  stunt->DeactivateJoints();
  RunSeconds(0.5f);
  EXPECT_FALSE(stunt->IsJointsManupulated);
}

TEST_F(StuntmanBehaviourTest, ContinueAndTheNextCueEndAStepOnceAndTheNextStepClosesTheLimbs) {
  Stage({kPosing, {._deactivateJointsIfAny = true}, {}});
  Tap();
  // Long enough for the slow-down, the wait and the button's growth, so the tap finds the button.
  RunSeconds(5.2f);
  Tap(hud.continueRect->ScreenCenter());
  EXPECT_FALSE(hud.manager->objectiveRect->object().IsActive());
  RunSeconds(0.2f);
  // The button has already ended step 0, so this only goes on to step 1, and "end 0" appears once.
  stunt->GoToNextSequence();
  RunSeconds(2);

  EXPECT_EQ(diary->steps, (Lines{"start 0", "end 0", "start 1"}));
  // The speed-up takes one second in all; the change of step half-way does not start it over.
  EXPECT_NEAR(diary->speedUp.size() * frameSeconds, 1, 0.03f);
  EXPECT_EQ(diary->speedUp.front().first, 0);
  // The blend begun in step 0 runs on into step 1, and its updates carry the id of the step that
  // is current at the time.
  EXPECT_EQ(diary->speedUp.back(), std::pair(1, 1.f));
  EXPECT_EQ(ButtonScale(), 0);
  EXPECT_FALSE(stunt->IsJointsManupulated);
  EXPECT_EQ(Leg().BoneIK()->weight, 0);
  EXPECT_EQ(Head().ChainIK()->weight, 0);
}

TEST_F(StuntmanBehaviourTest, NoLimbsOpenAfterAKilledSlowDownOrOnAStepThatDoesNotAskForThem) {
  Stage({kPosing, {._enableTimeBlend = true}, {}});
  Tap();
  // The slow-down dies before it reaches 0, so the moment that opens the limbs never comes.
  tween::KillAll();
  RunSeconds(3);
  stunt->StartSequence(1);
  RunSeconds(5);
  // This blend did reach 0, so the limbs stayed shut because the step does not ask for them.
  EXPECT_EQ(diary->slowDown.back(), std::pair(1, 0.f));
  EXPECT_FALSE(stunt->IsJointsManupulated);
  EXPECT_EQ(ButtonScale(), 0);
}

TEST_F(StuntmanBehaviourTest, TheCurrentStepsCamerasOutrankTheOthers) {
  Stage({{}, {}, {}, {}});
  auto& steps = stunt->_stuntSequence;
  // Step 0 has no end camera and the marker has none at all, so the stunt must cope with steps
  // that lack them.
  for (const int id : {0, 1, 2}) steps[id]._virtualCameraOnBegin = Spawn<VirtualCamera>();
  for (const int id : {1, 2}) steps[id]._virtualCameraOnEnd = Spawn<VirtualCamera>();
  Tap();
  stunt->GoToNextSequence();
  // A step that is over falls to 0, the current one has 5, and one still to come waits at 2. The
  // current step's end camera rises to 6, above its own begin camera.
  EXPECT_EQ(steps[0].VirtualCameraBegin()->priority, 0);
  EXPECT_EQ(steps[1].VirtualCameraBegin()->priority, 5);
  EXPECT_EQ(steps[2].VirtualCameraBegin()->priority, 2);
  EXPECT_EQ(stunt->CurrentVirtualCamera, steps[1].VirtualCameraBegin());

  stunt->EndSequence();
  EXPECT_EQ(steps[1].VirtualCameraEnd()->priority, 6);
  EXPECT_EQ(steps[2].VirtualCameraEnd()->priority, 2);

  stunt->RagdollController(true);
  // After a fall the camera in use has to look at the hips, which move with the ragdoll.
  EXPECT_EQ(steps[1].VirtualCameraEnd()->lookAt, stunt->AnimatorReference()->Bone(HumanBone::Hips));
}

TEST_F(StuntmanBehaviourTest, TheEndMarkerCompletesTheLevelAndThereIsNothingBeyondIt) {
  // A single entry is the end marker itself, so the tap celebrates at once and no "start 0" is
  // written.
  Stage({StuntSequence{}});
  Tap();
  EXPECT_TRUE(stunt->AnimatorReference()->GetBool("Celebrate"));
  stunt->GoToNextSequence();
  RunSeconds(3);
  EXPECT_EQ(diary->steps, Lines{"end 0"});
  // There is no entry 1 to go on to, so the request is logged as an error and the level still
  // completes.
  EXPECT_EQ(TakeErrors(), Lines{"InvalidSequence = 1"});
  EXPECT_EQ(Outcomes(), Lines{"complete"});

  // With no steps at all, even the first tap asks for an entry that does not exist.
  Stage({});
  Tap();
  EXPECT_EQ(TakeErrors(), Lines{"InvalidSequence = 0"});
}

TEST_F(StuntmanBehaviourTest, AfterAFallTheEndMarkerNeitherCelebratesNorCompletes) {
  Stage({{}, {}});
  Tap();
  stunt->RagdollController(true);
  stunt->GoToNextSequence();
  EXPECT_FALSE(stunt->AnimatorReference()->GetBool("Celebrate"));
  // The ragdoll's bodies must be left to physics; kinematic ones would not fall.
  EXPECT_FALSE(Taluvex::LeadBody(stunt->_ragdollCollider).IsKinematic());
  // The two waits, 3.9 and then 4.2 seconds after the fall, bracket the moment at which the
  // failure shows.
  RunSeconds(3.9f);
  EXPECT_EQ(Outcomes(), Lines{});
  RunSeconds(0.3f);
  EXPECT_EQ(Outcomes(), Lines{"fail"});
}

TEST_F(StuntmanBehaviourTest, SwitchingTheRagdollOffIsNoFall) {
  Stage({{}, {}});
  Tap();
  // Only switching the ragdoll on counts as a fall. Off leaves the animator running and the
  // colliders disabled, and the end marker completes the level as usual.
  stunt->RagdollController(false);
  EXPECT_TRUE(stunt->AnimatorReference()->IsEnabled());
  EXPECT_FALSE(stunt->_ragdollCollider.at(0)->IsEnabled());
  stunt->GoToNextSequence();
  RunSeconds(5);
  EXPECT_EQ(Outcomes(), Lines{"complete"});
}

TEST_F(StuntmanBehaviourTest, AStepsEndEventMayGoOnToTheNextStep) {
  StuntSequence chained;
  // Calls back into the stunt while EndSequence is still running. The step must already count as
  // ended by then, or going on would end it a second time.
  chained._OnSequenceEndEvent.Add([this] { stunt->GoToNextSequence(); });
  Stage({chained, {}, {}});
  Tap();
  stunt->EndSequence();
  EXPECT_EQ(stunt->CurrentSequenceID, 1);
  EXPECT_EQ(CountLogged("EndSequence (0)"), 1);
}

TEST_F(StuntmanBehaviourTest, OnceItIsCreatedItsStepsCannotBeReplacedAndStillEndOnTheirOwnEvents) {
  Stage({{}, {}, {}});
  // The list refuses replacement with an exception and keeps its three steps, while the steps in
  // it can still be reached and changed.
  EXPECT_THROW(stunt->_stuntSequence = std::vector<StuntSequence>(4), std::logic_error);
  EXPECT_EQ(stunt->_stuntSequence.size(), 3u);
  Tap();
  // Raising the event from outside ends the step as well, so the EndSequence that follows finds
  // nothing left to end and logs nothing.
  stunt->_stuntSequence.at(0)._OnSequenceEndEvent.Raise();
  stunt->EndSequence();
  EXPECT_EQ(CountLogged("EndSequence (0)"), 0);
}

TEST_F(StuntmanBehaviourTest, ALevelScriptHearsEachEventOnceAndOnlyWhileEnabled) {
  Stage({{}, {}, {}});
  // Switched off during the tap, the diary misses "start 0". What comes after it is enabled again
  // is heard once each, with nothing made up for.
  diary->SetEnabled(false);
  Tap();
  diary->SetEnabled(true);
  stunt->GoToNextSequence();
  EXPECT_EQ(diary->steps, (Lines{"end 0", "start 1"}));
}

}  // namespace
