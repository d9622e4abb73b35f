/*
 * Runs coroutines on a component and checks when they resume and what ends them. Announce waits
 * once and then logs the frame it woke in, so the log shows both the order and the timing of the
 * waits. The other routines fail inside a nested chain or destroy the component that runs them.
 */
#include "platform/routine/routine.h"

#include "platform/engine/timing.h"
#include "tests/support/engine_test.h"

namespace {

Routine Announce(std::string text, Wait wait) {
  co_await wait;
  console::Info("{} in frame {}", text, timing::Frame());
}

Routine Fail() {
  co_await NextFrame();
  throw std::runtime_error("broken");
}

Routine Nest() {
  co_await Announce("inner", NextFrame());
  // The exception leaves through this await and ends Nest as well.
  co_await Fail();
  console::Info("unreachable");
}

Routine DestroyOwner(Ref<Component> owner) {
  co_await NextFrame();
  owner->object().Destroy();
  // The owner dies at the end of the frame, before this wait is over, so the routine is not
  // resumed and logs nothing.
  co_await Announce("zombie", NextFrame());
}

using RoutineTest = EngineTest;

TEST_F(RoutineTest, EachKindOfWaitEndsInItsOwnFrame) {
  const auto owner = Spawn<Component>();
  timing::SetScale(0.5f);
  owner->StartRoutine(Announce("no time", Seconds(0)));
  owner->StartRoutine(Announce("frames", Frames(3)));
  owner->StartRoutine(Announce("real time", RealSeconds(0.1)));
  owner->StartRoutine(Announce("game time", Milliseconds(100)));
  owner->StartRoutine(Announce("condition", Until([] { return timing::Frame() >= 7; })));
  owner->StartRoutine(Announce("end", EndOfFrame()));
  RunFrames(20);
  // At half speed 100 ms of game time take 0.2 s of real time, hence frame 10 against frame 5 for
  // the real 0.1 s.
  EXPECT_EQ(TakeInfo(), (Lines{"no time in frame 1", "end in frame 1", "frames in frame 3",
                               "real time in frame 5", "condition in frame 7", "game time in frame 10"}));
}

TEST_F(RoutineTest, AnErrorInAnAwaitedRoutineEndsTheWholeChain) {
  const RoutineHandle handle = Spawn<Component>()->StartRoutine(Nest());
  RunFrames(5);
  EXPECT_EQ(TakeInfo(), Lines{"inner in frame 1"});
  EXPECT_EQ(TakeErrors(), Lines{"broken"});
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DeactivationEndsRoutinesForGoodButNotTasks) {
  const auto owner = Spawn<Component>();
  owner->StartRoutine(Announce("routine", NextFrame()));
  StartTask(owner, Announce("task", NextFrame()));
  StartTask(owner, Announce("stopped", NextFrame())).Stop();
  owner->object().SetActive(false);
  // Activating the object again does not bring the routine back; the task was not tied to the
  // active state in the first place.
  owner->object().SetActive(true);
  RunFrames(2);
  EXPECT_EQ(TakeInfo(), Lines{"task in frame 1"});
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwner) {
  const auto owner = Spawn<Component>();
  owner->StartRoutine(DestroyOwner(owner));
  RunFrames(5);
  EXPECT_FALSE(owner);
  EXPECT_EQ(TakeInfo(), Lines{});
}

}  // namespace
