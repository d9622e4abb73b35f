#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "toolkit/state/state_mate.h"

enum class GameState { Init, Purchase, Action, Fail, Success };

constexpr auto Describe(Type<GameState>) {
  using enum GameState;
  return Description("GameState", Member{"Init", Init}, Member{"Purchase", Purchase},
                     Member{"Action", Action}, Member{"Fail", Fail}, Member{"Success", Success});
}

/// Shows the objects of one screen state at a time. The class-wide operations throw while none exists.
///
///     Purchase <-> Init -> Action -> Success
///                          Action <-> Fail
class GameStateManager final : public Component {
 public:
  static inline Ref<GameStateManager> Instance;  ///< The one created last.

  std::vector<Ref<SceneObject>> startObjs;
  std::vector<Ref<SceneObject>> purchaseObjs;
  std::vector<Ref<SceneObject>> inGameObjs;

  static VEKT::IStateMateAccess<GameState>& stateAccess() { return Instance->_stateMate; }
  static GameState State() { return stateAccess().CurrentState(); }
  static bool inAction() { return State() == GameState::Action; }

  /// A switch that the diagram does not show is ignored.
  static void RequestSwitch(GameState gs);

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  VEKT::StateMate<GameState> _stateMate{GameState::Init, /*enableDefinedTransitionOnly=*/true,
                                        /*loadEmpties=*/true};
};
