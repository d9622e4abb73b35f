/*
 * Checks the order in which batched handlers and central delays run, frame by frame. Handlers and
 * delays append letters to one shared trace, and Trace adds a bar after each frame, so an expected
 * string such as "ab||" reads as two letters in the first frame and none in the second. Handlers
 * are kept by letter, so that a test can stop, restart or destroy one, even from within another's
 * callback.
 */
#include "core/update/batched_update.h"

#include <algorithm>
#include <map>

#include "core/update/batched_update_thread.h"
#include "core/update/central_delay.h"
#include "tests/support/engine_test.h"

namespace quorin::core {
namespace {

class BatchedUpdateTest : public EngineTest {
 protected:
  BatchedUpdateTest() {
    // The services are created from the entry points when the engine starts, hence the restart
    // after setting them.
    application.entryPoints = {BatchedUpdate::CreateSingletonReference,
                               CentralDelay::CreateSingletonReference};
    Restart();
  }

  /// Starts a handler that adds its letter to the trace, and then does `more`.
  void Start(
      char letter, int interval, std::function<void()> more = [] {}) {
    auto callback = [=, this] {
      trace += letter;
      more();
    };
    // A known letter keeps its handler and its first callback; just StartUpdate is called on it
    // again, with the new interval.
    handlers.try_emplace(letter, callback).first->second.StartUpdate(interval);
  }

  /// The letters heard in each of the next frames, with a bar after every frame.
  std::string Trace(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames();
      trace += '|';
    }
    // Hands the trace over and empties it, so each call reports just what has happened since the
    // last.
    return std::exchange(trace, "");
  }

  auto Delay(float seconds, char letter, bool cancelOnSceneLoad = true) {
    return CentralDelay::Instance->SetDelay(seconds, cancelOnSceneLoad, {}, [=, this] { trace += letter; });
  }

  std::map<char, BatchedUpdateThread> handlers;
  std::string trace;
};

TEST_F(BatchedUpdateTest, HandlersOfOneIntervalAreSpreadOverItsFrames) {
  for (const char letter : {'a', 'b', 'c', 'd'}) Start(letter, 3);
  Start('c', 1);
  Start('x', -5);
  // The fourth handler, 'd', shares the bucket of 'a', and the round repeats every three frames.
  // Starting 'c' again with interval 1 changes nothing while it is registered, and the interval -5
  // of 'x' acts like 1.
  EXPECT_EQ(Trace(5), "adbx|cx|x|adbx|cx|");
}

TEST_F(BatchedUpdateTest, ItRunsBeforeOtherScripts) {
  struct Script final : Component {
    void OnFrame() override { *trace += 's'; }
    int Order() const override { return -1000; }
    std::string* trace;
  };
  Spawn<Script>([&](Script& script) { script.trace = &trace; });
  Start('a', 1);
  EXPECT_EQ(Trace(1), "as|");
}

TEST_F(BatchedUpdateTest, ARemovalWaitsForTheNextFrameAndBeatsANewRegistration) {
  Start('a', 1, [this] {
    for (const char letter : {'a', 'a', 'b'}) handlers.at(letter).StopUpdate();
    handlers.at('b').StartUpdate(1);
  });
  Start('b', 1);
  // 'b' still runs in the first frame although 'a' has just stopped it. Its new registration is
  // lost to the pending removal, and stopping 'a' twice counts once.
  EXPECT_EQ(Trace(2), "ab||");
  EXPECT_EQ(BatchedUpdate::Instance->NumberOfInstances(), 0);
}

TEST_F(BatchedUpdateTest, HandlersCanStillBeFoundOnceBucketsAndInstancesHaveMovedUp) {
  Start('x', 1);
  for (const char letter : {'a', 'b', 'c'}) Start(letter, 4);
  for (const char letter : {'x', 'a', 'b'}) handlers.at(letter).StopUpdate();
  EXPECT_EQ(Trace(1), "|");
  Start('d', 4);
  EXPECT_EQ(Trace(5), "c||d||c|");

  for (const char letter : {'c', 'd'}) handlers.at(letter).StopUpdate();
  EXPECT_EQ(Trace(4), "||||");
  EXPECT_TRUE(BatchedUpdate::Instance->BatchUpdateHandlerTracker().empty());
}

TEST_F(BatchedUpdateTest, HandlersMayDieAndArriveWhileTheirBucketRuns) {
  Start('a', 1);
  Start('b', 1, [this] {
    // 'a' has already run in this frame and 'd' has not, so the erasures cover both sides of the
    // running position. 'd' stays silent, 'c' is not skipped, and 'e' waits for the next frame.
    // When 'b' repeats all this in the second frame, 'e' is already registered and is not doubled.
    handlers.erase('a');
    handlers.erase('d');
    Start('e', 1);
  });
  Start('c', 1);
  Start('d', 1);
  EXPECT_EQ(Trace(2), "abc|bce|");
}

TEST_F(BatchedUpdateTest, AFailureEndsThePassAndItsBucketRunsAgain) {
  // The flag is shared through a pointer, since copies of the callback must agree on whether it
  // has already thrown.
  Start('a', 3, [isFirst = std::make_shared<bool>(true)] {
    if (std::exchange(*isFirst, false)) throw std::runtime_error("oops");
  });
  Start('b', 1);
  // The throw keeps 'b' from running in the first frame. 'a' runs again in the second instead of
  // waiting out its interval of 3.
  EXPECT_EQ(Trace(3), "a|ab|b|");
  EXPECT_EQ(TakeErrors(), Lines{"oops"});
}

TEST_F(BatchedUpdateTest, AnUnloadDropsHandlersButKeepsTheRhythmOfTheirBuckets) {
  Start('a', 3);
  Start('x', 1);
  scenes::Load(1);
  EXPECT_EQ(Trace(2), "ax||");
  Start('b', 3);
  Start('c', 3);
  Start('a', 3);
  EXPECT_EQ(Trace(3), "b|ac||");
}

TEST_F(BatchedUpdateTest, ADelayReportsWhatIsLeftAndEndsOnce) {
  // A sixteenth of a second is exact in binary, so four frames add up to exactly 0.25 and the
  // shares can be compared for equality.
  frameSeconds = 0.0625f;
  std::vector<float> shares;
  const auto note = [&](float share) { shares.push_back(share); };
  CentralDelay::Instance->SetDelay(0.25f, true, note, [this] { trace += 'a'; });
  EXPECT_EQ(Trace(6), "|||a|||");
  CentralDelay::Instance->SetDelay(0, true, note, [this] { trace += 'b'; });
  EXPECT_EQ(Trace(2), "b||");
  EXPECT_EQ(shares, (std::vector<float>{0.75f, 0.5f, 0.25f, 0, 0}));
}

TEST_F(BatchedUpdateTest, ADelayEndsInTheFrameWhoseTimesReachItAtAnyFrameRate) {
  for (const int framesASecond : {30, 50, 60, 144}) {
    frameSeconds = 1.f / static_cast<float>(framesASecond);
    Delay(2, 'a');
    int frames = 0;
    // The limit ends the loop if the delay never fires; the longest case needs 2 * 144 = 288
    // frames.
    while (trace.empty() && frames < 1000) {
      RunFrames();
      ++frames;
    }
    EXPECT_EQ(frames, 2 * framesASecond) << framesASecond << " frames a second";
    trace.clear();
  }
}

TEST_F(BatchedUpdateTest, ADelayCanBeStoppedAndRestartedButNotInTheFrameOfItsEnd) {
  const auto delay = Delay(0.03f, 'a');
  const auto restart = [&] { delay->Initialization(0, true, {}, [this] { trace += 'b'; }); };
  delay->ForceUnregister();
  EXPECT_EQ(Trace(3), "|||");
  restart();
  EXPECT_EQ(Trace(1), "b|");
  // The delay has just ended in the last frame run, so this restart is ignored.
  restart();
  EXPECT_EQ(Trace(2), "||");
}

TEST_F(BatchedUpdateTest, AnEndActionThatThrowsRunsOnce) {
  CentralDelay::Instance->SetDelay(0, true, {}, [] { throw std::runtime_error("oops"); });
  RunFrames(3);
  EXPECT_EQ(TakeErrors(), Lines{"oops"});
}

TEST_F(BatchedUpdateTest, OnlyALastingDelayCountsAcrossAnUnloadWhicheverServiceCameFirst) {
  for (int order = 0; order < 2; ++order) {
    // The first round runs with the services reversed and the second with their original order
    // restored.
    std::ranges::reverse(application.entryPoints);
    Restart();
    // A weak pointer does not keep the delay alive, so its expiry shows that the service has let
    // go of it.
    const std::weak_ptr cancelled = Delay(0.05f, 'a');
    Delay(0.05f, 'b', false);
    Delay(0.01f, 'c', false);
    scenes::Load(1);
    EXPECT_EQ(Trace(4), "c||b||");
    EXPECT_TRUE(cancelled.expired());
  }
}

}  // namespace
}  // namespace quorin::core
