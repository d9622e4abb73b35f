#pragma once

#include <vector>

#include "platform/assets/asset.h"
#include "platform/engine/event.h"
#include "platform/scene/component.h"

namespace Taluvex {

class GameEventListener;

/// A channel through which a scene connects objects that know nothing of each other.
class GameEvent final : public Asset {
 public:
  /// Runs the listeners' responses, the last registered first. One that a response unregisters is skipped.
  void Raise();

  /// Does nothing for a listener that is registered already.
  void RegisterListener(Ref<GameEventListener> listener);
  void UnregisterListener(Ref<GameEventListener> listener);

 private:
  bool IsRegistered(Ref<GameEventListener> listener) const;

  std::vector<Ref<GameEventListener>> eventListeners;
};

/// Answers a `GameEvent` for as long as it is enabled.
class GameEventListener final : public Component {
 public:
  Ref<GameEvent> Event;
  ::Event<> Response;

  void OnEventRaised() { Response.Raise(); }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Taluvex
