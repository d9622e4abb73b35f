#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/console.h"
#include "platform/engine/engine_state.h"

/// The components of one kind that a part of the engine visits in every frame, in the order they joined.
/// A component joins in `OnEnable` and leaves in `OnDisable`; it may do either during a visit.
template <class T>
class Roster {
 public:
  static void Join(T& member) { EngineState<Roster>()._members.push_back(&member); }

  static void Leave(T& member) {
    std::vector<T*>& members = EngineState<Roster>()._members;
    const auto place = std::ranges::find(members, &member);
    if (place != members.end()) *place = nullptr;
    if (EngineState<Roster>()._visits == 0) std::erase(members, nullptr);
  }

  /// An exception ends the visit to that one member with a console error.
  template <class Visit>
  static void ForEach(Visit&& visit) {
    Roster& roster = EngineState<Roster>();
    ++roster._visits;
    for (std::size_t index = 0; index < roster._members.size(); ++index) {
      if (T* member = roster._members[index]) console::Guarded([&] { visit(*member); });
    }
    --roster._visits;
  }

 private:
  std::vector<T*> _members;
  int _visits = 0;
};
