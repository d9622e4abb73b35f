/*
 * Sets up the game's states, the objects that go with them and the moves between them, then passes
 * requests to the state machine. `RequestSwitch` needs an instance whose `OnCreate` has run.
 */
#include "toolkit/state/game_state_manager.h"

void GameStateManager::RequestSwitch(GameState gs) {
  Instance->_stateMate.SwitchState(gs);
}

void GameStateManager::OnCreate() {
  using enum GameState;
  Instance = this;

  _stateMate.AddStateWithEnableList(Init, startObjs);
  _stateMate.AddStateWithEnableList(Purchase, purchaseObjs);
  _stateMate.AddStateWithEnableList(Action, inGameObjs);

  // Purchase leads to Action only by way of Init. Fail can go back to Action, while Success has no
  // move out.
  _stateMate.AddTransition(Init, Purchase);
  _stateMate.AddTransition(Purchase, Init);
  _stateMate.AddTransition(Init, Action);
  _stateMate.AddTransition(Action, Fail);
  _stateMate.AddTransition(Fail, Action);
  _stateMate.AddTransition(Action, Success);
}

void GameStateManager::OnFirstFrame() {
  // Waits for the first frame, when the lists and transitions from `OnCreate` are in place.
  _stateMate.SetInitialSwitches();
}
