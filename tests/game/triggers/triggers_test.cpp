/*
 * Kinematic visitors are put on or near a trigger, frames are run so that contacts get reported,
 * and callbacks append to `heard`, whose content and order the tests then compare. The last three
 * tests need no contact at all: they raise a channel or switch listeners on and off, and check
 * which responses ran. Nothing is reported until frames run, so a test's checks on contacts follow
 * a `RunFrames` or `RunSeconds`.
 */
#include "game/triggers/game_event.h"
#include "game/triggers/generic_trigger.h"
#include "game/triggers/on_collision_event.h"
#include "game/triggers/stuntman_event_trigger.h"
#include "platform/particles/particle_system.h"
#include "tests/platform/physics/physics_test.h"

namespace Taluvex {
namespace {

class TriggersTest : public PhysicsTest {
 protected:
  // The tag is set before any frame runs, so it is in place when the trigger first meets the
  // visitor.
  static Ref<Transform> Visitor(std::string name, std::string tag, Vec3 position) {
    const Ref<Rigidbody> ball = KinematicBall(std::move(name), position);
    ball->object().tag = std::move(tag);
    return ball->transform();
  }

  Ref<GameEventListener> Listener(Ref<GameEvent> channel, std::string name) {
    return Spawn<GameEventListener>([&](GameEventListener& listener) {
      listener.Event = channel;
      // `name` is captured by value because the response runs long after this call has returned.
      listener.Response.Add([this, name] { heard.push_back(name); });
    });
  }

  const Vec3 kFarAway{0, 0, 50};
  Lines heard;
};

TEST_F(TriggersTest, AGenericTriggerReportsTheFirstEntryAndTheFirstExitOfItsTag) {
  const Ref<GenericTrigger> trigger = Trigger("Bar", kZero)->object().Add<GenericTrigger>();
  trigger->comparisonTag = "Player";
  trigger->onTriggerEnterCallback.Add([&](Ref<SceneObject> other) { heard.push_back("in " + other->name); });
  trigger->onTriggerExitCallback.Add([&](Ref<SceneObject> other) { heard.push_back("out " + other->name); });
  const Ref<Transform> pigeon = Visitor("Pigeon", "Bird", kZero);
  RunFrames();
  EXPECT_FALSE(trigger->isCollided);

  const Ref<Transform> foot = Visitor("Foot", "Player", kZero);
  const Ref<Transform> knee = Visitor("Knee", "Player", kZero);
  // A frame runs before each departure, so the exits happen one at a time: Pigeon is ignored for
  // its tag, Knee gives the one reported exit, and Foot, the last to go, is no longer reported.
  for (const Ref<Transform>& leaving : {pigeon, knee, foot}) {
    RunFrames();
    leaving->SetPosition(kFarAway);
  }
  RunFrames();
  // The flag stays set although all visitors have left by now.
  EXPECT_TRUE(trigger->isCollided);
  EXPECT_EQ(heard, (Lines{"in Foot", "out Knee"}));
  EXPECT_EQ(TakeInfo(), Lines{"Foot_TRIGGER_ENTERED_"});
}

TEST_F(TriggersTest, HitParticlesPlayOnceWhereTheVisitorIsNearest) {
  const Ref<GenericTrigger> trigger = Trigger("Bar", kZero)->object().Add<GenericTrigger>();
  trigger->isParticleApplicable = true;
  // The first prefab has no particle system and must be tolerated; only the second can account for
  // the one effect found below.
  trigger->hitParticlePrefab = {MakeAsset<Template>([](SceneObject&) {}),
                                MakeAsset<Template>([](SceneObject& root) { root.Add<ParticleSystem>(); })};
  Visitor("Foot", "", {0.9f, 0, 0});
  Visitor("Knee", "", kZero);
  RunFrames();

  const std::vector<Ref<ParticleSystem>> made = scenes::FindAll<ParticleSystem>();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_TRUE(made[0]->IsPlaying());
  // The point is 0.5 short of Foot's centre at 0.9, on the side that faces the trigger. Knee
  // enters too but adds no second effect.
  EXPECT_TRUE(IsNear(made[0]->transform().Position(), {0.4f, 0, 0}));
}

TEST_F(TriggersTest, AStuntmanTriggerFiresOnceForWhateverComesFirst) {
  const auto trigger = Trigger("Mark", kZero)->object().Add<ostaryn::toolset::StuntmanEventTrigger>();
  trigger->OnTriggerEnterEvent.Add([&] { heard.push_back("fired"); });
  Visitor("Foot", "Player", kZero);
  Visitor("Pigeon", "Bird", kZero);
  RunFrames();
  Visitor("Latecomer", "Player", kZero);
  RunFrames();
  EXPECT_EQ(heard, Lines{"fired"});
}

TEST_F(TriggersTest, ACollisionRelayHearsABounceBeginAndEnd) {
  struct Relay final : OnCollisionEvent {
    void OnCollisionEnterCallback(const Collision&) override { lines.push_back("enter"); }
    void OnCollisionExitCallback(const Collision&) override { lines.push_back("exit"); }
    Lines lines;
  };
  Floor()->bounce = 0.8f;
  const Ref<Relay> relay = Ball("Ball", {0, 1.5f, 0})->object().Add<Relay>();
  // This leaves time for one fall and rebound but not for a second contact, hence exactly one
  // enter and one exit.
  RunSeconds(0.8f);
  EXPECT_EQ(relay->lines, (Lines{"enter", "exit"}));
  EXPECT_GT(relay->transform().Position().y, 1);
}

TEST_F(TriggersTest, AChannelRunsEachEnabledListenerOnceNewestFirst) {
  const Ref<GameEvent> channel = MakeAsset<GameEvent>();
  channel->Raise();
  // "new" is heard without being registered by hand, so listeners register themselves. "old" is
  // therefore registered twice here and must still answer only once.
  channel->RegisterListener(Listener(channel, "old"));
  Listener(channel, "off")->SetEnabled(false);
  Listener(channel, "new");
  channel->Raise();
  EXPECT_EQ(heard, (Lines{"new", "old"}));
}

TEST_F(TriggersTest, AListenerWithoutAChannelCanBeSwitchedOffAndOnAgain) {
  const Ref<GameEventListener> stray = Listener({}, "stray");
  stray->SetEnabled(false);
  stray->SetEnabled(true);
  RunFrames();
  EXPECT_TRUE(stray->IsEnabled());
}

TEST_F(TriggersTest, AResponseMayDisableSeveralListeners) {
  const Ref<GameEvent> channel = MakeAsset<GameEvent>();
  const std::vector listeners{Listener(channel, "a"), Listener(channel, "b"), Listener(channel, "c"),
                              Listener(channel, "d")};
  // The newest listener runs first and switches off a, c and itself while the channel is still
  // going through its listeners. b must be neither skipped nor run twice, and c and a must stay
  // silent.
  listeners[3]->Response.Add([&] {
    for (const int index : {0, 2, 3}) listeners[index]->SetEnabled(false);
  });
  channel->Raise();
  EXPECT_EQ(heard, (Lines{"d", "b"}));
}

}  // namespace
}  // namespace Taluvex
