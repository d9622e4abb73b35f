/*
 * Registers periodic and delayed actions and checks the exact frame numbers in which they run.
 * Noting makes an action that appends the current frame to a list, so timing, order and missed
 * calls can all be read from two vectors. Add_Update takes an owner, an action, a gap and a first
 * delay, and returns the key that Remove_Update needs.
 */
#include "toolkit/timing/centralizer.h"

#include "platform/engine/timing.h"
#include "tests/support/engine_test.h"

namespace {

using VEKT::Centralizer;
using Frames = std::vector<std::int64_t>;

class CentralizerTest : public EngineTest {
 protected:
  // A sixteenth of a second is exact in binary, so sums of steps carry no error: 0.125 seconds is
  // 2 frames and 0.25 is 4.
  CentralizerTest() { frameSeconds = 0.0625f; }

  /// An action that notes the frames in which it runs.
  static ActionRunner::Action Noting(Frames& frames) {
    // The list is captured by reference, so it must outlive the registered action.
    return [&frames] { frames.push_back(timing::Frame()); };
  }

  static void Fail() { throw std::runtime_error("oops"); }

  Ref<Component> owner = Spawn<Component>();
  Frames first, second;
};

TEST_F(CentralizerTest, PeriodicActionsKeepTheirGapsUntilRemovedAndKeysAreNotReused) {
  EXPECT_EQ(Centralizer::Add_Update(owner, Noting(first), 0.25f, 0), 0);
  EXPECT_EQ(Centralizer::Add_Update(owner, Noting(second), 0.25f, 0.125f), 1);
  RunFrames(7);
  EXPECT_TRUE(Centralizer::Remove_Update(1));
  EXPECT_FALSE(Centralizer::Remove_Update(1));
  RunFrames(4);
  // With a first delay of 0 the action runs inside Add_Update itself, hence frame 0.
  EXPECT_EQ(first, (Frames{0, 4, 8}));
  EXPECT_EQ(second, (Frames{2, 6}));
  EXPECT_EQ(Centralizer::Add_Update(owner, Noting(second), 1), 2);
}

TEST_F(CentralizerTest, APeriodicActionRestsWithItsOwnerAndDiesWithIt) {
  const int key = Centralizer::Add_Update(owner, Noting(first), 0.125f, 0.125f);
  owner->SetEnabled(false);
  RunFrames(10);
  owner->SetEnabled(true);
  RunFrames(3);
  owner->Destroy();
  RunFrames(5);
  // The call was due in frame 2, while the owner was disabled. It is made once in frame 11, the
  // missed ones are not made up, and the next gap counts from there.
  EXPECT_EQ(first, (Frames{11, 13}));
  EXPECT_FALSE(Centralizer::Remove_Update(key));
}

TEST_F(CentralizerTest, AnActionThatThrowsIsDroppedAndTheOthersGoOn) {
  // A call made at once throws to the caller and uses up no key, as the 0 returned below shows.
  // The later failures happen inside a frame and are logged instead.
  EXPECT_THROW(Centralizer::Add_Update(owner, Fail, 0), std::runtime_error);
  EXPECT_EQ(Centralizer::Add_Update(owner, Fail, 0, 0.01f), 0);
  Centralizer::Add_Update(owner, Noting(first), 0, 0.01f);
  Centralizer::Add_DelayedAct(Fail, 0);
  Centralizer::Add_DelayedAct(Noting(second), 0);
  RunFrames(2);
  // One line for the periodic action and one for the delayed one. Had the periodic one stayed
  // listed, the second frame would have added a third.
  EXPECT_EQ(TakeErrors(), (Lines{"oops", "oops"}));
  EXPECT_EQ(first, (Frames{1, 2}));
  EXPECT_EQ(second, Frames{1});
}

TEST_F(CentralizerTest, ActionsMayAddAndRemoveActions) {
  const auto rearrange = [this] {
    // The action removes itself while it runs, and then the failing one before its turn; an "oops"
    // in the console would fail the test. Its replacement runs at once in frame 1 and must not run
    // again in that frame.
    Centralizer::Remove_Update(0);
    Centralizer::Remove_Update(1);
    Centralizer::Add_Update(owner, Noting(first), 0);
  };
  Centralizer::Add_Update(owner, rearrange, 0, 0.01f);
  Centralizer::Add_Update(owner, Fail, 0, 0.01f);
  Centralizer::Add_DelayedAct([this] { Centralizer::Add_DelayedAct(Noting(second), 0); }, 0);
  RunFrames(2);
  EXPECT_EQ(first, (Frames{1, 2}));
  // A delayed action added by another waits for the next frame, even with a delay of 0.
  EXPECT_EQ(second, Frames{2});
}

// Neither these steps nor 0.2 is exact in binary, so a plain running sum could land a frame early
// or late. At 30 frames a second the gap is 6 frames, and the tenth call falls in frame 60, the
// same as the delayed action.
TEST_F(CentralizerTest, TimesAreMetInTheFrameWhoseTimesReachThemAtAnyFrameRate) {
  for (const int framesASecond : {30, 50, 60}) {
    frameSeconds = 1.f / static_cast<float>(framesASecond);
    const auto start = timing::Frame();
    first.clear();
    second.clear();
    Centralizer::Add_DelayedAct(Noting(first), 2);
    const int key = Centralizer::Add_Update(owner, Noting(second), 0.2f, 0.2f);
    RunFrames(2 * framesASecond);
    // Otherwise this action would go on writing to the list during the next rate.
    Centralizer::Remove_Update(key);
    EXPECT_EQ(first, Frames{start + 2 * framesASecond}) << framesASecond << " frames a second";
    ASSERT_EQ(second.size(), 10u) << framesASecond << " frames a second";
    EXPECT_EQ(second.back(), start + 2 * framesASecond) << framesASecond << " frames a second";
  }
}

TEST_F(CentralizerTest, OnlyRealTimeDelaysRunWhileTheGameIsPaused) {
  timing::SetScale(0);
  Centralizer::Add_DelayedAct(Noting(first), 0.125f);
  Centralizer::Add_DelayedAct(Noting(second), 0.125f, true);
  RunFrames(5);
  EXPECT_EQ(first, Frames{});
  EXPECT_EQ(second, Frames{2});
}

TEST_F(CentralizerTest, TheRunnerOutlivesTheSceneButABoundActionDoesNot) {
  EXPECT_FALSE(Centralizer::Remove_Update(0));
  // The failed removal above must not have created a runner.
  EXPECT_FALSE(scenes::Find<ActionRunner>());
  Centralizer::Add_DelayedAct(Noting(first), 0.125f);
  Centralizer::Add_DelayedMonoAct(owner, Noting(second), 0);
  Centralizer::Add_DelayedMonoAct(owner, Noting(second), 0.125f);
  owner->SetEnabled(false);
  scenes::Load(1);
  RunFrames(5);
  EXPECT_EQ(first, Frames{2});
  // Disabling the owner does not hold back a bound delayed action, unlike a periodic one. The
  // second is dropped because its owner went with the scene before frame 2.
  EXPECT_EQ(second, Frames{1});
}

TEST_F(CentralizerTest, MissingOwnersAndActionsAreRefused) {
  // Refused before the call that a delay of 0 would make at once, so Fail does not throw here.
  EXPECT_EQ(Centralizer::Add_Update({}, Fail, 1), -1);
  EXPECT_EQ(Centralizer::Add_Update(owner, {}, 1), -1);
  Centralizer::Add_DelayedAct({}, 0);
  RunFrames();
  EXPECT_EQ(TakeErrors(), (Lines{"Tried to add null mono behaviour on unified update manager!",
                                 "Tried to add null action on unified update manager!",
                                 "Tried to add null action on delayed act manager!"}));
}

}  // namespace
