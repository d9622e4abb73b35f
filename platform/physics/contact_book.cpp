/*
 * Gathers the contacts of a step, compares them with those of the step before, and tells both
 * sides of each pair that met or parted. Notes go into _current as they come; Announce sorts them,
 * walks them alongside _last, and then makes them the new _last. A key holds the smaller id first,
 * so a pair is recognised whichever way round it was noted.
 */
#include "platform/physics/contact_book.h"

#include <algorithm>

#include "platform/engine/console.h"
#include "platform/physics/rigidbody.h"

namespace {

// A normal of (0, 1, 0) becomes (0, -1, 0). The collider and body are left out here, since
// TellSide fills them in for each side.
Collision Mirrored(const Collision& impact) {
  return {.point = impact.point, .normal = -impact.normal, .relativeVelocity = -impact.relativeVelocity};
}

/// A copy, since a listener may add components.
std::vector<Ref<Component>> ListenersOf(const Collider& collider) {
  std::vector<Ref<Component>> listeners = collider.object().Components();
  const Ref<Rigidbody> body = collider.AttachedBody();
  // A body on the collider's own object is already covered by the list above; without this check
  // its components would be told twice.
  if (body && &body->object() != &collider.object()) {
    const std::vector<Ref<Component>>& more = body->object().Components();
    listeners.insert(listeners.end(), more.begin(), more.end());
  }
  return listeners;
}

void TellSide(const Collider& own, Collider& other, Collision impact, bool isOverlap, bool isEnter) {
  impact.collider = other;
  impact.body = other.AttachedBody();
  for (const Ref<Component>& listener : ListenersOf(own)) {
    // Asked just before each call, since an earlier listener may have switched this one off.
    if (!listener->IsLive()) continue;
    console::Guarded([&] {
      if (isOverlap) {
        isEnter ? listener->OnTriggerEnter(other) : listener->OnTriggerExit(other);
      } else {
        isEnter ? listener->OnCollisionEnter(impact) : listener->OnCollisionExit(impact);
      }
    });
  }
}

}  // namespace

void ContactBook::NoteOverlap(const TrackedCollider& first, const TrackedCollider& second) {
  // Swapping the arguments keeps the `older` pointer matched to `olderId`. Equal ids are not
  // swapped, so the call cannot recurse for ever.
  if (first.id > second.id) return NoteOverlap(second, first);
  _current.push_back({KeyOf(first, second, true), first.collider, second.collider});
}

void ContactBook::NoteCollision(const TrackedCollider& first, const TrackedCollider& second,
                                const Collision& impact) {
  // The impact is turned round together with the pair, because it is stored as the older collider
  // feels it.
  if (first.id > second.id) return NoteCollision(second, first, Mirrored(impact));
  _current.push_back({KeyOf(first, second, false), first.collider, second.collider, impact});
}

bool ContactBook::OverlappedInLastStep(const TrackedCollider& first, const TrackedCollider& second) const {
  // The binary search relies on _last being sorted by key. Until Announce swaps the lists, _last
  // holds the step before.
  return std::ranges::binary_search(_last, KeyOf(first, second, true), {}, &Contact::key);
}

void ContactBook::Announce(const std::function<bool(std::uint64_t)>& isTracked) {
  SortNotes();
  const auto announce = [&](const Contact& contact, bool isEnter) {
    // A contact holds bare pointers, which may outlive their colliders, so the ids are checked
    // before Tell follows them. The check is made for each contact because a listener may remove
    // colliders along the way.
    if (isTracked(contact.key.olderId) && isTracked(contact.key.youngerId)) Tell(contact, isEnter);
  };
  // Both lists are sorted, so each is walked once alongside the other.
  auto current = _current.begin();
  // With keys 1, 2 and 4 in _last and 2 and 3 in _current, this loop announces the exits of 1 and
  // 4, and the next one the enter of 3.
  for (const Contact& contact : _last) {
    while (current != _current.end() && current->key < contact.key) ++current;
    if (current == _current.end() || current->key != contact.key) announce(contact, false);
  }
  auto known = _last.begin();
  for (Contact& contact : _current) {
    while (known != _last.end() && known->key < contact.key) ++known;
    if (known != _last.end() && known->key == contact.key) {
      // A lasting contact carries its first impact along from step to step, so that its exit can
      // still describe it.
      contact.impact = known->impact;
    } else {
      announce(contact, true);
    }
  }
  _last.swap(_current);
  _current.clear();
}

// The notes are large and come in the solver's order, so they are sorted by reference and then moved once.
void ContactBook::SortNotes() {
  _order.clear();
  for (std::size_t index = 0; index < _current.size(); ++index) {
    _order.emplace_back(_current[index].key, index);
  }
  // Of several notes on one pair, the earliest describes the impact.
  std::ranges::sort(_order);
  _sorted.clear();
  for (const auto& [key, index] : _order) {
    // Equal keys are ordered by index, so the first of them is the earliest note. Notes B, A, B
    // sort to A1, B0, B2, and B2 is dropped.
    if (_sorted.empty() || _sorted.back().key != key) _sorted.push_back(_current[index]);
  }
  _current.swap(_sorted);
}

ContactBook::Key ContactBook::KeyOf(const TrackedCollider& first, const TrackedCollider& second,
                                    bool isOverlap) {
  return {std::min(first.id, second.id), std::max(first.id, second.id), isOverlap};
}

void ContactBook::Tell(const Contact& contact, bool isEnter) {
  TellSide(*contact.older, *contact.younger, contact.impact, contact.key.isOverlap, isEnter);
  TellSide(*contact.younger, *contact.older, Mirrored(contact.impact), contact.key.isOverlap, isEnter);
}
