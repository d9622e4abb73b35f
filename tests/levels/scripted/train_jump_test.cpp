/*
 * Checks at compile time who may raise the controller's events or replace the controller, then
 * plays the train level. The station animator's PlatformEnter follows the stuntman's run from 0 to
 * 1, and the train stands at x 0 once it has arrived. Camera changes are read as the three
 * priorities, of which the highest goes live.
 */
#include "levels/scripted/train_jump.h"

#include "tests/playtest/level_test.h"

namespace {

using namespace ostaryn;

/// Whether code other than the controller's own can announce one of its moments.
template <class Controller>
concept AnnouncesToAnyone = requires(Controller& controller) {
  // Evaluated outside the controller and its friends, so an inaccessible Raise makes the concept
  // false instead of breaking the build.
  controller.OnFirstSequenceEvent.Raise();
};

/// A level script that would like to swap its controller for another.
class Usurper final : public BaseClassForLevel {
 public:
  // Has to be a template: only with a dependent Self does a forbidden assignment make the requires
  // expression false. Otherwise it would be a compile error.
  template <class Self = Usurper>
  static constexpr bool CanReplaceItsController() {
    return requires(Self & self) {
      self._stuntmanBehaviour = Ref<StuntmanBehaviourJumpTheTrain>();
    };
  }

 private:
  void OnFirstSequence() override {}
  void OnSecondSequence() override {}
  void OnThirdSequence() override {}
};

TEST(TrainJumpControllerTest, OnlyItAnnouncesItsMomentsAndOnlyTheBaseChoosesIt) {
  // Both checks are settled by the compiler, so the test has nothing left to do at run time.
  static_assert(!AnnouncesToAnyone<StuntmanBehaviourJumpTheTrain>);
  static_assert(!Usurper::CanReplaceItsController());
}

class TrainJumpTest : public LevelScriptTest<LevelJumpTheTrain> {
 protected:
  static StuntmanBehaviourJumpTheTrain& Stunt() { return *scenes::Find<StuntmanBehaviourJumpTheTrain>(); }
  static float Arrival() { return Level()._animatorForTrainsStation->GetFloat("PlatformEnter"); }
  static float TrainX() { return scenes::FindObject("Train")->transform().Position().x; }
  static std::array<int, 3> Priorities() {
    return {Stunt()._vCam1->priority, Stunt()._vCam2->priority, Stunt()._vCam3->priority};
  }
};

TEST_F(TrainJumpTest, TheTrainPullsInWithHisRunAndWaitsAtTheStandstill) {
  Open("train_jump");
  Do("wait 1\ntap\nwait 1");
  // The preview gives the stunt point as a fraction of the path, so it is scaled by the length. On
  // a path of 40, a value of 0.5 means 20, and after running 5 the arrival would be 0.25.
  const float stuntPoint =
      Level()._stuntPreviewPosition->PathValueOnPreview() * Stunt()._pathCreator->Length();
  EXPECT_NEAR(Arrival(), Stunt().DistanceTravelled() / stuntPoint, 0.03f);
  EXPECT_LT(TrainX(), -1);

  Do("wait handles\nwait 5");
  EXPECT_EQ(Arrival(), 1);
  EXPECT_NEAR(TrainX(), 0, 1e-3f);
  EXPECT_EQ(Stunt().AnimatorReference()->CurrentState(), "SupermanPose");
  EXPECT_EQ(Priorities(), (std::array{1, 2, 0}));
  // The line must be logged once, even though he has been hanging there for five seconds.
  EXPECT_EQ(CountLogged("AnimationWeight = 1"), 1);
}

TEST_F(TrainJumpTest, HeHoldsHisTiltUntilFullSpeedAndRollsOutAsTheTrainLeaves) {
  PlayToContinue("train_jump.pass");
  const Vec3 heading = Stunt().transform().Forward();
  RunSeconds(1.8f);
  EXPECT_TRUE(IsNear(Stunt().transform().Forward(), heading));
  EXPECT_NEAR(TrainX(), 0, 1e-3f);

  // Brings the time since Continue to 2.5 s: at 1.8 s he still had his tilt and the train stood
  // still, now he is level and rolling.
  RunSeconds(0.7f);
  EXPECT_TRUE(IsNear(Stunt().transform().Forward(), kForward));
  EXPECT_EQ(Stunt().AnimatorReference()->CurrentState(), "JumpRoll");
  EXPECT_EQ(LiveCamera(), Stunt()._vCam3);

  Do("wait panel");
  EXPECT_GT(TrainX(), 5);
  for (const char* line : {"Sequence 1", "Sequence 2", "Sequence 3"}) EXPECT_EQ(CountLogged(line), 1) << line;
}

TEST_F(TrainJumpTest, SwitchCameraRaisesOneOfThreeAndIgnoresOtherIndices) {
  Open("train_jump");
  // The order matters, as the cases run on one controller. Indices 3 and -1 are ignored, so each
  // must leave the priorities set by the case before it.
  const std::vector<std::pair<int, std::array<int, 3>>> cases{
      {0, {3, 2, 1}}, {3, {3, 2, 1}}, {1, {2, 3, 1}}, {2, {1, 2, 3}}, {-1, {1, 2, 3}}};
  for (const auto& [index, priorities] : cases) {
    Stunt().SwitchCamera(index);
    EXPECT_EQ(Priorities(), priorities) << index;
  }
}

}  // namespace
