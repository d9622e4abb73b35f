/*
 * Covers the two state machines, the game state built on one of them, and the level manager.
 * Callbacks made by Say write a line to the info log, so comparing TakeInfo with a list checks
 * which callbacks ran and in which order. Setup mistakes go to the error log or throw, and the
 * tests confirm that state and objects stay as they were. The last test follows level numbers
 * across scene loads and a restart.
 */
#include "tests/support/engine_test.h"
#include "toolkit/state/game_level_manager.h"
#include "toolkit/state/game_state_manager.h"
#include "toolkit/state/state_station.h"

namespace {

using enum GameState;
using Machine = VEKT::StateMate<GameState>;

class StateTest : public EngineTest {
 protected:
  // The line is captured by value, because the callback runs long after the argument is gone.
  static std::function<void()> Say(std::string line) {
    return [line] { console::Info("{}", line); };
  }
};

TEST_F(StateTest, ASwitchTogglesObjectsAndThenRunsExitTransitionAndEntry) {
  const auto menu = SceneObject::Create("Menu"), hud = SceneObject::Create("Hud"),
             both = SceneObject::Create("Both");
  // The last argument asks for a state for each listed value, which is why Fail can be entered
  // below without being added. The next test passes false and has to add its states.
  Machine machine(Init, false, true);
  machine.logStateSwitches = true;
  machine.AddStateWithEnableList(Init, {menu, both});
  machine.AddStateWithEnableList(Action, {hud, both});
  machine.AddTransition(Init, Action, Say("transition"));
  machine.AddTranstionCallback(Init, Action, Say("added"));
  machine.AddStateEntryCallback(Action, Say("entry"));
  // An empty function must be skipped, since calling it would throw std::bad_function_call.
  machine.AddStateEntryCallback(Action, {});
  // By the time the exit callback runs, the machine already reports the new state and the objects
  // are toggled. An object in both lists stays active.
  machine.AddStateExitCallback(Init, [&] {
    EXPECT_TRUE(machine.CurrentState() == Action && hud->IsActive() && both->IsActive() && !menu->IsActive());
    console::Info("exit");
  });
  machine.SetInitialSwitches();
  EXPECT_FALSE(hud->IsActive());

  EXPECT_TRUE(machine.SwitchState(Action));
  EXPECT_EQ(TakeInfo(), (Lines{"exit", "transition", "added", "Switching from Init to Action", "entry"}));
  // Switching to the current state counts as a switch and runs the entry callback again.
  EXPECT_TRUE(machine.SwitchState(Action));
  EXPECT_EQ(TakeInfo(), (Lines{"Switching from Action to Action", "entry"}));
  EXPECT_TRUE(machine.SwitchState(Fail));
  // Fail has no list of its own, so whatever the other lists name is turned off.
  EXPECT_FALSE(both->IsActive());
}

TEST_F(StateTest, MistakesInTheSetUpAreReportedAndChangeNothing) {
  const auto menu = SceneObject::Create("Menu");
  Machine machine(Init, true, false);
  // Fails because not even the initial state has been added yet.
  EXPECT_FALSE(machine.SwitchState(Action));
  machine.AddStateWithEnableList(Init, {menu});
  // 0 is the number of Init, which was added just above.
  EXPECT_THROW(machine.AddEmptyState(0), std::invalid_argument);
  machine.AddTransition(Init, Action);
  // The repeated transition is reported and its callback dropped, rather than added to the
  // existing one. The "never" lines would otherwise appear in the info log.
  machine.AddTransition(Init, Action, Say("never"));
  machine.AddTranstionCallback(Init, Fail, Say("never"));
  machine.AddStateExitCallback(GameState{9}, Say("never"));
  EXPECT_FALSE(machine.SwitchState(Action));

  EXPECT_TRUE(machine.CurrentState() == Init && menu->IsActive());
  EXPECT_EQ(TakeErrors(),
            (Lines{"Init state dont exist", "Transition Already Exists Init=>Action",
                   "Transition doesnt Exists Init=>Fail", "9 state dont exist", "Action state dont exist"}));

  // 2 is the number of Action, whose missing state stopped the switch before.
  machine.AddEmptyState(2);
  machine.AddStateEntryCallback(Action, [] { throw std::runtime_error("failed"); });
  // An exception from a callback reaches the caller of SwitchState.
  EXPECT_THROW(machine.SwitchState(Action), std::runtime_error);
  EXPECT_EQ(TakeInfo(), Lines{});
}

enum class Unlisted { Off, On };

// Only an enumeration that lists its values can give a machine a state for each of them.
static_assert(std::is_constructible_v<Machine, GameState, bool, bool>);
// The three-argument constructor must drop out of overload resolution here, not fail inside its
// body, for this check to compile.
static_assert(!std::is_constructible_v<VEKT::StateMate<Unlisted>, Unlisted, bool, bool>);

TEST_F(StateTest, AMachineOverAnUnlistedEnumerationGetsItsStatesOneByOne) {
  const auto lamp = SceneObject::Create("Lamp");
  VEKT::StateMate<Unlisted> machine(Unlisted::Off, false);
  // Nothing has been added for Off, and as the enumeration has no listed names the message gives
  // its number, 0.
  EXPECT_FALSE(machine.SwitchState(Unlisted::On));
  machine.AddEmptyState(0);
  machine.AddStateWithEnableList(Unlisted::On, {lamp});
  machine.SetInitialSwitches();
  EXPECT_FALSE(lamp->IsActive());
  EXPECT_TRUE(machine.SwitchState(Unlisted::On));
  EXPECT_TRUE(lamp->IsActive());
  EXPECT_EQ(TakeErrors(), Lines{"0 state dont exist"});
}

TEST_F(StateTest, AStationRunsEveryCallbackOfADefinedTransition) {
  StateStation<GameState> station(Init);
  station.Transition(Init, Action, Say("first"));
  // Unlike the machine above, a station keeps both callbacks of a repeated transition and runs
  // them in the order they were added, before onTransition.
  station.Transition(Init, Action, Say("second"));
  station.onTransition.Add([](GameState from, GameState to) { console::Info("{} {}", int(from), int(to)); });
  station.Set(Action);
  // A transition to the same state needs a definition too; without one it is logged and nothing
  // runs.
  station.Set(Action);

  EXPECT_EQ(TakeInfo(), (Lines{"first", "second", "0 2"}));
  EXPECT_EQ(TakeErrors(), Lines{"Transition Action => Action not defined"});
}

TEST_F(StateTest, TheGameStateMovesAlongItsTableOnly) {
  const auto start = SceneObject::Create("Start"), shop = SceneObject::Create("Shop"),
             hud = SceneObject::Create("Hud");
  Spawn<GameStateManager>([&](GameStateManager& manager) {
    manager.startObjs = {start};
    manager.purchaseObjs = {shop};
    manager.inGameObjs = {hud};
  });
  // Added after spawning and still in time, because the initial state is entered only once frames
  // run.
  GameStateManager::stateAccess().AddStateEntryCallback(Init, Say("init"));
  RunFrames();
  EXPECT_EQ(TakeInfo(), Lines{"init"});

  // Each pair holds the request and the state afterwards. Refused are Success from Init, Action
  // from Purchase, and every request shown after Success; Fail allows a new Action.
  const std::pair<GameState, GameState> requestsAndResults[] = {
      {Success, Init}, {Purchase, Purchase}, {Action, Purchase}, {Init, Init},    {Action, Action},
      {Fail, Fail},    {Action, Action},     {Success, Success}, {Init, Success}, {Action, Success}};
  for (const auto& [request, result] : requestsAndResults) {
    GameStateManager::RequestSwitch(request);
    EXPECT_EQ(GameStateManager::State(), result);
    EXPECT_EQ(start->IsActive(), result == Init);
    EXPECT_EQ(shop->IsActive(), result == Purchase);
    EXPECT_EQ(hud->IsActive(), GameStateManager::inAction());
  }
}

struct TwoSceneLevels final : GameLevelManager {
  // Two scenes alternate, so level numbers can go beyond the number of scenes: index 1, level 2,
  // loads the second scene.
  int GetBuildIndexForLevelIndex(int levelIndex) override { return levelIndex % 2; }
};

TEST_F(StateTest, LevelsAreUnlockedOneByOneAndRemembered) {
  Ref<GameLevelManager> levels = Spawn<TwoSceneLevels>();
  std::vector<int> loaded;
  GameLevelManager::onLevelLoaded().Add([&](int number) { loaded.push_back(number); });
  // The next level is still locked, so this loads nothing and leaves no entry in the list.
  levels->LoadNext(false);
  EXPECT_EQ(
      TakeErrors(),
      Lines{"Next level unlock not recorded. try forceUnlock=true if you dont plan to unlock manually "});

  levels->UnlockNextLevel();
  levels->UnlockNextLevel();
  levels->LoadNext(false);
  const auto copy = Spawn<TwoSceneLevels>();
  RunFrames();
  EXPECT_EQ(scenes::Active().name, "second");
  // The manager that was there first survives the scene load, and the later copy is removed.
  EXPECT_TRUE(levels && !copy);

  // Indices start at 0, so index 5 is level 6, and the forced step goes on to 7.
  levels->LoadLevelOnIndex(5);
  levels->LoadNext(true);
  EXPECT_EQ(loaded, (std::vector{2, 6, 7}));

  Restart();
  levels = Spawn<GameLevelManager>();
  EXPECT_EQ(levels->LevelNumberCurrent(), 7);
  levels->LoadLatest();
  // The current level was remembered as 7 but the latest unlocked one is 3, so the jump by index
  // did not unlock the levels it skipped.
  EXPECT_EQ(levels->LevelNumberCurrent(), 3);
  EXPECT_EQ(TakeErrors(), Lines{"Max scene count is capped at 1"});
}

}  // namespace
