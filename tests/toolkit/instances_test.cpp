/*
 * Checks that objects reached through static references end with their engine and are made anew by
 * the next one. MakeEach brings all seven to life, AreAlive reads their references in a fixed
 * order, and Restart comes between two such rounds. A static reference that kept its target, or
 * blocked a new one, would show as a wrong flag.
 */
#include <array>

#include "tests/support/engine_test.h"
#include "toolkit/debug/special_build_manager.h"
#include "toolkit/input/drag_reporter.h"
#include "toolkit/input/input_manager.h"
#include "toolkit/pool/pool.h"
#include "toolkit/state/game_level_manager.h"
#include "toolkit/state/game_state_manager.h"
#include "toolkit/timing/centralizer.h"

namespace {

/// A centralizer of its own, which tells whether it has a runner.
class Probe final : public BasicCentralizer<Probe> {
 public:
  static bool HasRunner() { return static_cast<bool>(_instance); }
};

class ToolkitInstancesTest : public EngineTest {
 protected:
  void MakeEach() {
    Spawn<GameLevelManager>();
    Spawn<GameStateManager>();
    Spawn<SpecialBuildManager>();
    Spawn<DragReporter>();
    Spawn<InputManager>();
    // A copy has to pass through the pool, and be freed with true, for the parent object checked
    // below to exist.
    VEKT::Pool::Destroy(VEKT::Pool::Instantiate(MakeAsset<Template>("Crate", [](SceneObject&) {})), true);
    // The delayed act makes the centralizer create its runner.
    Probe::Add_DelayedAct([] {}, 1);
    RunFrames();
    TakeInfo();
  }

  static std::array<bool, 7> AreAlive() {
    return {static_cast<bool>(GameLevelManager::Instance),
            static_cast<bool>(GameStateManager::Instance),
            static_cast<bool>(SpecialBuildManager::instance),
            static_cast<bool>(DragReporter::instance),
            static_cast<bool>(InputManager::instance),
            static_cast<bool>(VEKT::Pool::UnmanagedPooledObjectParent),
            Probe::HasRunner()};
  }
};

TEST_F(ToolkitInstancesTest, EachDiesWithItsEngineAndTheNextEngineMakesItsOwn) {
  MakeEach();
  EXPECT_EQ(AreAlive(), (std::array<bool, 7>{true, true, true, true, true, true, true}));
  const Ref<GameLevelManager> first = GameLevelManager::Instance;
  Restart();
  // An empty initializer makes all seven flags false.
  EXPECT_EQ(AreAlive(), (std::array<bool, 7>{}));
  MakeEach();
  EXPECT_EQ(AreAlive(), (std::array<bool, 7>{true, true, true, true, true, true, true}));
  // The old reference must stay dead even though a new level manager has taken the place.
  EXPECT_FALSE(first);
}

}  // namespace
