#pragma once

#include <string>

#include "platform/scene/component.h"

/// Keeps the first object of each identifier across scene changes, and destroys every later one.
class PersistentItem final : public Component {
 public:
  /// Starts out as the tick count of the local time.
  std::string persistenceID;

  PersistentItem();

  /// Switches the direct children of the item's object. An item that is unknown or gone logs an error if
  /// `warning` is set.
  static void ActivateChildren(const std::string& id, bool active, bool warning);

  void OnCreate() override;
};
