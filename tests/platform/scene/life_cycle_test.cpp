/*
 * Takes components through creation, frames, destruction and scene changes, and compares the calls
 * they hear with an expected log. Witness writes the calls down, while Follower, Manager and
 * Testator supply a reference that can die, a singleton and an action run in the midst of
 * destruction. TakeInfo empties the log, so a bare call to it separates one phase from the next.
 * Destroy takes effect at the end of a frame, which is why the tests step the engine before they
 * look at the outcome.
 */
#include "platform/assets/template.h"
#include "platform/scene/singleton.h"
#include "tests/support/engine_test.h"

namespace {

/// Writes each call that it hears to the console.
class Witness : public Component {
 public:
  explicit Witness(std::string label = "", int order = 0) : _label(std::move(label)), _order(order) {}

  int Order() const override { return _order; }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnQuit() override { Note("quit"); }

 private:
  void OnPhysicsStep() override { Note("physics"); }
  void OnLateFrame() override { Note("late"); }
  void Note(std::string_view call) { console::Info("{}{}", _label, call); }

  std::string _label;
  int _order;
};

struct Follower : Component {
  void OnCreate() override { console::Info("follows {}", leader->name); }
  void OnFrame() override { transform().SetPosition(leader->transform().Position()); }

  Ref<SceneObject> leader;
};

struct Manager : Component {
  static inline Ref<Manager> Instance;

  // When a reloaded scene makes a second Manager, the one already in the static slot stays and the
  // newcomer gives way.
  void OnCreate() override { KeepPersistentInstance(Instance, *this); }
  void OnFirstFrame() override { console::Info("managing"); }
};

/// Carries out one wish when it is destroyed.
struct Testator : Component {
  explicit Testator(std::function<void()> wish) : wish(std::move(wish)) {}
  void OnDestroy() override { wish(); }

  std::function<void()> wish;
};

using LifeCycleTest = EngineTest;

TEST_F(LifeCycleTest, AComponentHearsItsCallsInOrderAndDiesAtTheEndOfTheFrame) {
  const auto witness = Spawn<Witness>();
  // Physics runs in steps of 0.02 s, so 0.05 s hold two of them and leave 0.01 s over.
  engine->Step(0.05f);
  EXPECT_EQ(TakeInfo(), (Lines{"create", "enable", "first", "frame", "physics", "physics", "late"}));

  witness->object().Destroy();
  EXPECT_TRUE(witness);
  // A step of no time still calls the frame callbacks but makes no physics step, which keeps the
  // expected list short.
  engine->Step(0);
  EXPECT_EQ(TakeInfo(), (Lines{"frame", "late", "disable", "destroy"}));
  EXPECT_FALSE(witness);
}

TEST_F(LifeCycleTest, ALowerOrderingValueIsCalledFirstWhateverItsAge) {
  SceneObject::Create("Old")->Add<Witness>("old ");
  RunFrames();
  SceneObject::Create("Urgent")->Add<Witness>("urgent ", -5);
  TakeInfo();
  engine->Step(0);
  EXPECT_EQ(TakeInfo(), (Lines{"urgent first", "urgent frame", "old frame", "urgent late", "old late"}));
}

TEST_F(LifeCycleTest, AnInactiveParentHoldsBackItsChildren) {
  const auto parent = SceneObject::Create("Parent");
  parent->SetActive(false);
  parent->CreateChild("Child")->Add<Witness>();
  RunFrames();
  EXPECT_EQ(TakeInfo(), Lines{});

  // The first activation creates and enables the child, and the later ones just switch it. The
  // first-frame call waits until a frame really runs.
  for (const bool isActive : {true, false, true}) parent->SetActive(isActive);
  engine->Step(0);
  EXPECT_EQ(TakeInfo(), (Lines{"create", "enable", "disable", "enable", "first", "frame", "late"}));
}

TEST_F(LifeCycleTest, ATemplatesCopyIsWiredWholeBeforeItIsCreated) {
  const auto pair = MakeAsset<Template>("Pair", [](SceneObject& root) {
    const auto follower = root.Add<Follower>();
    // The copy has to point to its own child, not to the template's, and before OnCreate, which
    // already reads the leader's name.
    follower->leader = root.CreateChild("Leader");
  });
  const auto copy = pair->Instantiate({1, 2, 3});
  // A single line also shows that the template itself was not created as a live object.
  EXPECT_EQ(TakeInfo(), Lines{"follows Leader"});
  EXPECT_TRUE(IsNear(copy->Find("Leader")->transform().Position(), {1, 2, 3}));
}

TEST_F(LifeCycleTest, FollowingADeadReferenceEndsThatCallbackOnly) {
  const auto leader = SceneObject::Create("Leader");
  // The leader is set in the initializer because OnCreate follows the reference at once.
  Spawn<Follower>([&](Follower& follower) { follower.leader = leader; });
  Spawn<Witness>();
  leader->Destroy();
  RunFrames();
  // The leader died at the end of the frame before. A new object that takes over its slot must not
  // pass for it, so the old reference has to fail in the next frame.
  SceneObject::Create("Heir to the leader's slot");
  RunFrames();
  EXPECT_EQ(TakeErrors(), Lines{"Followed a dead reference to SceneObject"});
  EXPECT_EQ(CountLogged("frame"), 2);
}

TEST_F(LifeCycleTest, ASingletonOutlivesScenesButNotTheEngine) {
  application.scenes[0].build = [](Scene& scene) { scene.Create("Manager")->Add<Manager>(); };
  Restart();
  const auto first = Manager::Instance;
  // Loading the same scene again builds a second Manager. That "managing" is logged once shows
  // that it did not live to its first frame.
  scenes::Load(0);
  RunFrames(2);
  EXPECT_EQ(scenes::FindAll<Manager>(), std::vector{first});
  EXPECT_EQ(TakeInfo(), Lines{"managing"});

  Spawn<Witness>();
  Restart();
  EXPECT_EQ(TakeInfo(), (Lines{"create", "enable", "quit", "disable", "destroy"}));
  EXPECT_FALSE(first);
  // The static slot outlives the engine, so the new Manager must be able to replace the dead
  // reference in it.
  EXPECT_TRUE(Manager::Instance);
}

TEST_F(LifeCycleTest, WhatIsHungOnADyingObjectDiesWithItInGoodOrder) {
  const auto older = Spawn<Witness>();
  const auto dying = SceneObject::Create("Dying");
  // The wish runs while `dying` is being destroyed and gives it a new child at that moment, which
  // must then be destroyed too, and once.
  dying->Add<Testator>([=] { older->transform().SetParent(dying->transform()); });
  RunFrames();
  dying->Destroy();
  RunFrames();
  EXPECT_EQ(CountLogged("destroy"), 1);
  EXPECT_FALSE(older);
}

TEST_F(LifeCycleTest, AChildCanBeSavedFromItsDyingParentOnlyWhole) {
  const auto parent = SceneObject::Create("Parent");
  const auto halfGone = parent->CreateChild("Half gone");
  const auto saved = parent->CreateChild("Saved");
  // The order matters here: this witness is added before the testator and the saved one after it,
  // so the destruction has already reached this child when the wish tries to free both.
  halfGone->Add<Witness>("lost ");
  parent->Add<Testator>([=] {
    halfGone->transform().SetParent({});
    saved->transform().SetParent({});
  });
  saved->Add<Witness>("saved ");
  parent->Destroy();
  RunFrames();
  EXPECT_FALSE(halfGone);

  TakeInfo();
  engine->Step(0);
  // The saved child was still doomed during the frame before, so its first-frame call comes now.
  EXPECT_EQ(TakeInfo(), (Lines{"saved first", "saved frame", "saved late"}));
}

TEST_F(LifeCycleTest, ADestructorMayDestroyAndCreate) {
  struct Owner : Component {
    ~Owner() override {
      owned->Destroy();
      SceneObject::Create("Heir")->Add<Witness>("heir ");
    }
    Ref<SceneObject> owned;
  };
  const auto witness = Spawn<Witness>();
  Spawn<Owner>([&](Owner& owner) { owner.owned = witness->object(); })->Destroy();
  // The owner dies at the end of the first frame, which leaves the heir one frame to hear.
  RunFrames(2);
  EXPECT_FALSE(witness);
  EXPECT_EQ(CountLogged("destroy"), 1);
  EXPECT_EQ(CountLogged("heir frame"), 1);
}

TEST_F(LifeCycleTest, WhatADyingSceneMakesGoesWithItAndTheLoadThatItAsksForComesNext) {
  SceneObject::Create("Dying")->Add<Testator>([] {
    // The orphan is made while the old scene is being torn down, so it belongs to that scene and
    // goes without hearing a frame. The load asked for here waits for the next frame, or it would
    // replace "second" before that scene was seen.
    SceneObject::Create("Orphan")->Add<Witness>();
    scenes::Load("first");
  });
  scenes::Load("second");
  RunFrames();
  EXPECT_EQ(scenes::Active().name, "second");
  EXPECT_EQ(TakeInfo(), (Lines{"create", "enable", "disable", "destroy"}));
  RunFrames();
  EXPECT_EQ(scenes::Active().name, "first");
}

}  // namespace
