#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/physics/tracked_collider.h"

/// Remembers which colliders touch from one step to the next, and tells their objects what has changed.
class ContactBook {
 public:
  /// Notes that a trigger and another collider overlap in this step.
  void NoteOverlap(const TrackedCollider& first, const TrackedCollider& second);
  /// Notes that two solids touch in this step; `impact` is as `first` feels it.
  void NoteCollision(const TrackedCollider& first, const TrackedCollider& second, const Collision& impact);
  bool OverlappedInLastStep(const TrackedCollider& first, const TrackedCollider& second) const;

  /// Closes the step: the exits, then the enters, each with the oldest colliders first. A contact is passed
  /// over unless both its colliders' ids are still `isTracked`.
  void Announce(const std::function<bool(std::uint64_t id)>& isTracked);

 private:
  struct Key {
    auto operator<=>(const Key&) const = default;

    std::uint64_t olderId;
    std::uint64_t youngerId;
    bool isOverlap;
  };

  struct Contact {
    Key key;
    Collider* older;
    Collider* younger;
    Collision impact;  ///< As the older one feels it.
  };

  static Key KeyOf(const TrackedCollider& first, const TrackedCollider& second, bool isOverlap);
  static void Tell(const Contact& contact, bool isEnter);
  /// Sorts the notes of this step by key, and keeps the earliest of each pair.
  void SortNotes();

  std::vector<Contact> _last;  ///< Sorted by key.
  std::vector<Contact> _current;
  // Kept from step to step, so as not to be made anew.
  std::vector<std::pair<Key, std::size_t>> _order;
  std::vector<Contact> _sorted;
};
