/*
 * Keeps the list in step with trigger events.
 */
#include "toolkit/behaviours/overlap_detection.h"

#include <algorithm>

#include "platform/physics/rigidbody.h"

void OverlapDetection::OnCreate() {
  object().GetOrAdd<Rigidbody>()->SetKinematic(true);
}

void OverlapDetection::OnTriggerEnter(Collider& other) {
  items.push_back(other);
}

void OverlapDetection::OnTriggerExit(Collider& other) {
  const auto found = std::ranges::find(items, Ref<Collider>(other));
  // Removes one entry per exit, so a collider that entered twice remains listed.
  if (found != items.end()) items.erase(found);
}
