#pragma once

#include <span>

#include "platform/physics/contact_book.h"

/// Notes in `contacts` every collider on a body that is inside a trigger, or passed through one in the step.
void FindTriggerOverlaps(std::span<const TrackedCollider> colliders, ContactBook& contacts);
