#pragma once

#include <vector>

#include "platform/physics/collider.h"

/// Lists the colliders that are inside its object's trigger. It makes the object a kinematic body.
class OverlapDetection final : public Component {
 public:
  /// Once for each entry. One that is destroyed inside stays listed, as a dead handle.
  std::vector<Ref<Collider>> items;

  bool IsOverLapping() const { return !items.empty(); }

  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};
