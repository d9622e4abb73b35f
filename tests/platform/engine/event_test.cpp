/*
 * Raises events at a small component that logs what it hears, then compares the log, which shows
 * both who was called and in which order.
 */
#include "tests/support/engine_test.h"

namespace {

struct Ear : Component {
  void Hear(int value) { console::Info("heard {}", value); }
  void Flinch() { console::Info("flinched"); }
};

using EventTest = EngineTest;

TEST_F(EventTest, AMethodTakesTheEventsArgumentsOrBoundOnesOrNone) {
  const auto ear = Spawn<Ear>();
  Event<int> event;
  event.Add(ear, &Ear::Hear);
  event.Add(ear, &Ear::Hear, 7);
  event.Add(ear, &Ear::Flinch);
  event.Raise(1);
  EXPECT_EQ(TakeInfo(), (Lines{"heard 1", "heard 7", "flinched"}));

  // Only the latest registration of the method goes: the bound 7 falls silent, while the earlier
  // one still hears 2.
  event.Remove(ear, &Ear::Hear);
  event.Raise(2);
  EXPECT_EQ(TakeInfo(), (Lines{"heard 2", "flinched"}));
}

TEST_F(EventTest, TheListMayChangeAndListenersMayFailDuringARaise) {
  const auto ear = Spawn<Ear>();
  Event<> event;
  // A listener removed during the raise is not called any more, one added has to wait for the next
  // raise, and an exception is logged without keeping the later listeners from their turn.
  event.Add([&] {
    event.Remove(ear, &Ear::Flinch);
    event.Add(ear, &Ear::Hear, 1);
    throw std::runtime_error("broken");
  });
  event.Add(ear, &Ear::Flinch);
  event.Add(ear, &Ear::Hear, 2);
  event.Raise();
  EXPECT_EQ(TakeInfo(), Lines{"heard 2"});
  EXPECT_EQ(TakeErrors(), Lines{"broken"});
}

TEST_F(EventTest, AListenerThatDestroysItsObjectIsSkippedFromThenOn) {
  const auto ear = Spawn<Ear>();
  Event<> event;
  event.Add(ear, [ear] { ear->object().Destroy(); });
  event.Add(ear, &Ear::Flinch);
  event.Raise();
  RunFrames();
  event.Raise();
  EXPECT_EQ(TakeInfo(), Lines{"flinched"});
  EXPECT_FALSE(event.HasListeners());
}

}  // namespace
