#pragma once

#include "toolkit/timing/centralizer.h"

namespace KelvaneSDK {

/// The centralizer of the publishing SDK layer.
class Centralizer final : public BasicCentralizer<Centralizer> {
 public:
  /// The runner, made now if there is none.
  static Ref<Centralizer> Instance() { return Runner(); }
  static void SetInstance(Ref<Centralizer> runner) { _instance = runner; }

  static bool Remove_Update(int key) { return Runner()->RemoveUpdate(key); }

  void OnCreate() override { object().MakePersistent(); }
};

}  // namespace KelvaneSDK
