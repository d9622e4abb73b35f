#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/engine/event.h"
#include "platform/scene/scene_object.h"
#include "toolkit/reflection/members.h"

namespace VEKT {

/// The side of a state machine that can watch it but not switch it. An unknown state or transition is a
/// console error.
template <class T>
class IStateMateAccess {
 public:
  virtual T CurrentState() const = 0;
  virtual void AddStateEntryCallback(T toState, std::function<void()> onEntry) = 0;
  virtual void AddStateExitCallback(T fromState, std::function<void()> onExit) = 0;
  virtual void AddTranstionCallback(T state, T toState, std::function<void()> onTransition) = 0;

 protected:
  ~IStateMateAccess() = default;
};

/// A state machine over the enumeration `T`, in which each state has objects that are active only in it.
///
/// Set it up, call `SetInitialSwitches` once, then switch. A callback's exception reaches whoever switched.
template <class T>
class StateMate final : public IStateMateAccess<T> {
 public:
  struct TransitionData {
    T fromState;
    T toState;
    Event<> onTransition;
  };

  bool logStateSwitches = false;

  /// With `loadEmpties` every value that `T` lists is a state; otherwise there is none yet, not even
  /// `initial`. Only an enumeration that lists its values (see `Describe`) has this choice.
  StateMate(T initial, bool enableDefinedTransitionOnly, bool loadEmpties) requires Described<T>
      : StateMate(initial, enableDefinedTransitionOnly) {
    if (!loadEmpties) return;
    reflection::ForEachMember<T>([this](std::string_view, T state) { _boards.try_emplace(state); });
  }

  /// A machine without states, for any enumeration. Each is added with `AddEmptyState` or
  /// `AddStateWithEnableList`.
  StateMate(T initial, bool enableDefinedTransitionOnly)
      : _current(initial), _isOnlyDefinedTransitionsAllowed(enableDefinedTransitionOnly) {}

  T CurrentState() const override { return _current; }
  bool IsOnlyDefinedTransitionsAllowed() const { return _isOnlyDefinedTransitionsAllowed; }

  /// Throws if the state exists already.
  void AddEmptyState(int state) {
    if (!_boards.try_emplace(static_cast<T>(state)).second) {
      throw std::invalid_argument(fmt::format("The state {} exists already", state));
    }
  }

  /// Adds objects to a state, and the state itself if it is new.
  void AddStateWithEnableList(T state, const std::vector<Ref<SceneObject>>& activeList) {
    std::vector<Ref<SceneObject>>& own = _boards[state].activeList;
    own.insert(own.end(), activeList.begin(), activeList.end());
  }

  void AddTransition(T state, T toState, std::function<void()> onTransition = {}) {
    SwitchBoard* board = FindBoard(state);
    if (!board) return;
    const auto [entry, isNew] = board->transitions.try_emplace(toState, TransitionData{state, toState});
    if (!isNew) {
      console::Error("Transition Already Exists {}=>{}", reflection::NameOf(state),
                     reflection::NameOf(toState));
      return;
    }
    Subscribe(entry->second.onTransition, std::move(onTransition));
  }

  void AddStateEntryCallback(T toState, std::function<void()> onEntry) override {
    if (SwitchBoard* board = FindBoard(toState)) Subscribe(board->onEntry, std::move(onEntry));
  }

  void AddStateExitCallback(T fromState, std::function<void()> onExit) override {
    if (SwitchBoard* board = FindBoard(fromState)) Subscribe(board->onExit, std::move(onExit));
  }

  void AddTranstionCallback(T state, T toState, std::function<void()> onTransition) override {
    SwitchBoard* board = FindBoard(state);
    if (!board) return;
    if (!board->transitions.contains(toState)) {
      console::Error("Transition doesnt Exists {}=>{}", reflection::NameOf(state),
                     reflection::NameOf(toState));
      return;
    }
    Subscribe(board->transitions.at(toState).onTransition, std::move(onTransition));
  }

  /// Applies the current state's objects and runs its entry callbacks.
  void SetInitialSwitches() {
    const SwitchBoard* board = FindBoard(_current);
    if (!board) return;
    ActivateOnly(*board);
    board->onEntry.RaiseUnguarded();
  }

  /// Changes the state and the objects, then runs the exit, transition and entry callbacks. False when it
  /// is refused, in which case nothing has changed.
  bool SwitchState(T toState) {
    const SwitchBoard* oldBoard = FindBoard(_current);
    if (!oldBoard) return false;
    const bool isDefined = oldBoard->transitions.contains(toState);
    if (_isOnlyDefinedTransitionsAllowed && !isDefined) return false;
    const SwitchBoard* newBoard = FindBoard(toState);
    if (!newBoard) return false;

    const T fromState = std::exchange(_current, toState);
    ActivateOnly(*newBoard);
    oldBoard->onExit.RaiseUnguarded();
    if (isDefined) oldBoard->transitions.at(toState).onTransition.RaiseUnguarded();
    if (logStateSwitches) {
      console::Info("Switching from {} to {}", reflection::NameOf(fromState), reflection::NameOf(toState));
    }
    newBoard->onEntry.RaiseUnguarded();
    return true;
  }

 private:
  struct SwitchBoard {
    void SetActive(bool isActive) const {
      // A copy, since an object that wakes up may add to the list.
      for (const Ref<SceneObject>& object : std::vector(activeList)) {
        if (object) object->SetActive(isActive);
      }
    }

    std::vector<Ref<SceneObject>> activeList;
    std::map<T, TransitionData> transitions;
    Event<> onEntry;
    Event<> onExit;
  };

  static void Subscribe(Event<>& event, std::function<void()> callback) {
    if (callback) event.Add(std::move(callback));
  }

  /// Logs an error and gives null when there is no such state.
  SwitchBoard* FindBoard(T state) {
    if (_boards.contains(state)) return &_boards.at(state);
    console::Error("{} state dont exist", reflection::NameOf(state));
    return nullptr;
  }

  void ActivateOnly(const SwitchBoard& chosen) {
    for (const auto& [state, board] : _boards) {
      if (&board != &chosen) board.SetActive(false);
    }
    chosen.SetActive(true);
  }

  T _current;
  bool _isOnlyDefinedTransitionsAllowed;
  std::map<T, SwitchBoard> _boards;
};

}  // namespace VEKT
