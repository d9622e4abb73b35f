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
  static void Join(T& member) {
    Roster& roster = EngineState<Roster>();
    // One that leaves and comes back during a visit keeps its seat, or it would be visited twice.
    Seat* seat = roster._visits > 0 ? roster.SeatOf(member) : nullptr;
    if (seat) {
      seat->isTaken = true;
    } else {
      roster._seats.push_back({&member});
    }
  }

  static void Leave(T& member) {
    Roster& roster = EngineState<Roster>();
    if (Seat* seat = roster.SeatOf(member)) seat->isTaken = false;
    roster.Tidy();
  }

  /// An exception ends the visit to that one member with a console error.
  template <class Visit>
  static void ForEach(Visit&& visit) {
    Roster& roster = EngineState<Roster>();
    ++roster._visits;
    for (std::size_t index = 0; index < roster._seats.size(); ++index) {
      const Seat seat = roster._seats[index];
      if (seat.isTaken) console::Guarded([&] { visit(*seat.member); });
    }
    --roster._visits;
    roster.Tidy();
  }

 private:
  struct Seat {
    T* member;
    bool isTaken = true;
  };

  Seat* SeatOf(T& member) {
    const auto found = std::ranges::find(_seats, &member, &Seat::member);
    return found == _seats.end() ? nullptr : &*found;
  }

  void Tidy() {
    if (_visits == 0) std::erase_if(_seats, [](const Seat& seat) { return !seat.isTaken; });
  }

  std::vector<Seat> _seats;
  int _visits = 0;
};
