/*
 * Loads scenes by index and name, alone or beside others, at once or held back, and checks what is
 * open afterwards. The fixture registers listed and unlisted scenes and restarts the engine to
 * open the first. The build function names its objects after their scene, so a lookup by name
 * tells which scene is there. Loads take effect at the end of a frame, so the tests run frames
 * between asking and looking.
 */
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "tests/support/engine_test.h"

namespace {

class ScenesTest : public EngineTest {
 protected:
  ScenesTest() {
    const auto build = [](Scene& scene) {
      scene.Create(scene.name + " prop")->CreateChild(scene.name + " part");
    };
    application.scenes = {{"first", build}, {"second", build}};
    const auto drop = [](Scene& scene) {
      scene.Create("ball", {0, 10, 0})->Add<SphereCollider>(0.5f)->object().Add<Rigidbody>();
    };
    application.unlistedScenes = {{"extra", build}, {"drop", drop}};
    Restart();
    scenes::Unloaded().Add([](const Scene& scene) { console::Info("unloaded {}", scene.name); });
  }
};

TEST_F(ScenesTest, ALoadReplacesEverythingButPersistentObjectsAtTheEndOfTheFrame) {
  const auto keeper = SceneObject::Create("Keeper");
  keeper->MakePersistent();
  const auto detached = scenes::FindObject("first part");
  // Leaving its parent makes the part a root object but not a persistent one, so it must still go
  // with its scene.
  detached->transform().SetParent(nullptr);

  scenes::Load(1);
  EXPECT_EQ(scenes::Active().name, "first");
  RunFrames();
  EXPECT_EQ(scenes::Active().buildIndex, 1);
  EXPECT_EQ(TakeInfo(), Lines{"unloaded first"});
  EXPECT_TRUE(keeper);
  EXPECT_FALSE(detached);
  EXPECT_FALSE(scenes::FindObject("first prop"));
}

TEST_F(ScenesTest, AnUnknownSceneIsAnErrorAndTheOpenOneStays) {
  // There are two listed scenes, so 2 is the first index past the end.
  scenes::Load(2);
  scenes::Load(-1);
  scenes::Load("nowhere");
  EXPECT_EQ(scenes::LoadAsync("nowhere"), nullptr);
  RunFrames(2);
  EXPECT_EQ(TakeErrors().size(), 4u);
  EXPECT_TRUE(scenes::FindObject("first prop"));
}

TEST_F(ScenesTest, AHeldAdditiveLoadWaitsAtNineTenthsAndThenOpensBesideTheActiveScene) {
  const auto load = scenes::LoadAsync("extra", scenes::Mode::Additive);
  load->allowActivation = false;
  RunFrames(5);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(scenes::FindObject("extra prop"));

  load->allowActivation = true;
  RunFrames();
  EXPECT_TRUE(load->isDone);
  EXPECT_TRUE(scenes::FindObject("extra prop"));
  EXPECT_EQ(scenes::Active().name, "first");

  scenes::Load("second");
  RunFrames();
  // A plain load closes the additive scene too, and the one opened last goes first.
  EXPECT_EQ(TakeInfo(), (Lines{"unloaded extra", "unloaded first"}));
}

TEST_F(ScenesTest, AHeldLoadThatNobodyHoldsAnyMoreIsGivenUpWhileAPlainOneGoesAhead) {
  const auto dropHeld = [] {
    const auto load = scenes::LoadAsync("extra", scenes::Mode::Additive);
    load->allowActivation = false;
    // The strong pointer ends with this lambda, so the load lives on only if the engine itself
    // keeps it.
    return std::weak_ptr(load);
  };
  const std::weak_ptr held = dropHeld();
  RunFrames(2);
  EXPECT_TRUE(held.expired());
  EXPECT_FALSE(scenes::FindObject("extra prop"));

  // The result is dropped here as well, but nothing holds this load back, so it completes.
  scenes::LoadAsync("extra", scenes::Mode::Additive);
  RunFrames(2);
  EXPECT_TRUE(scenes::FindObject("extra prop"));
}

TEST_F(ScenesTest, ASceneFallsTheSameWhateverTheFramesBeforeItLeftOverOfAPhysicsStep) {
  frameSeconds = 1 / 30.f;  // Three frames to five physics steps.
  const auto fallen = [this] {
    scenes::Load("drop");
    // The scene opens at the end of the first frame, which leaves eight to fall in. They hold 8 *
    // 5 / 3 = 13.3 physics steps, so time left over from earlier could turn 13 steps into 14.
    RunFrames(9);
    return scenes::FindObject("ball")->transform().Position().y;
  };
  const float first = fallen();
  // Without this check a ball that did not fall at all would pass the comparisons below.
  ASSERT_LT(first, 9.9f);
  // Ten frames on each time, which is one frame further round the three.
  for (int again = 1; again <= 2; ++again) {
    RunFrames();
    EXPECT_EQ(fallen(), first) << again;
  }
}

}  // namespace
