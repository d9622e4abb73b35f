#pragma once

#include <functional>
#include <map>
#include <utility>

#include "platform/engine/event.h"
#include "toolkit/reflection/members.h"

/// A bare table of the transitions that are allowed between the values of an enumeration.
template <class T>
class StateStation {
 public:
  Event<T, T> onTransition;  ///< Raised after every change, with the previous state and the new one.
  std::map<T, std::map<T, Event<>>> transitions;  ///< The callbacks, by the state left and the state entered.

  explicit StateStation(T initial) : _current(initial) {}

  T currentState() const { return _current; }

  /// Allows a transition. Given the same one twice, both callbacks run.
  void Transition(T fromState, T toState, std::function<void()> callback = {}) {
    Event<>& callbacks = transitions[fromState][toState];
    if (callback) callbacks.Add(std::move(callback));
  }

  /// A transition that is not allowed logs an error and changes nothing.
  void Set(T newState) {
    if (!transitions.contains(_current) || !transitions.at(_current).contains(newState)) {
      console::Error("Transition {} => {} not defined", reflection::NameOf(_current),
                     reflection::NameOf(newState));
      return;
    }
    const T previous = std::exchange(_current, newState);
    transitions.at(previous).at(newState).RaiseUnguarded();
    onTransition.RaiseUnguarded(previous, newState);
  }

 private:
  T _current;
};
