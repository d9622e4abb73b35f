#pragma once

#include <vector>

#include "platform/routine/solo_routine.h"
#include "platform/scene/component.h"
#include "services/network/network_action.h"

namespace quorin::gameplay::service {

/// One registration with the `NetworkReachabilityController`.
struct NetworkEvent {
  bool isCalledEveryTimeOnNetworkStatusChanged;
  NetworkAction OnNetworkEvent;
  bool isCalledOnced;
};

/// Looks once a second whether the device is online, and calls registered actions when that changes. The
/// first one made outlives scene changes.
///
/// The poll starts out offline, so its first look at a device that is online counts as a change.
class NetworkReachabilityController final : public Component {
 public:
  static inline Ref<NetworkReachabilityController> Instance;

  /// Calls `action` when the device next goes online, or with `everyTime` whenever it does. With
  /// `immediately`, being online already counts. Any other repeat of a registration is a console error.
  void AddNetworkReachableEvent(NetworkAction action, bool immediately = false, bool everyTime = false);
  /// The same for going offline.
  void AddNetworkUnreachableEvent(NetworkAction action, bool immediately = false, bool everyTime = false);

  /// What the last look found.
  bool IsConnectedWithTheNetwork() const { return m_IsConnectedWithTheNetwork; }

  /// Creation does this too. There is never more than one poll.
  void StartNetworkReachabilityStatusController();
  void StopNetworkReachabilityStatusController() { m_IsNetworkReachabilityStatusControllerRunning = false; }

  void OnCreate() override;

 private:
  Routine Poll();

  std::vector<NetworkEvent> m_OnNetworkReachable;
  std::vector<NetworkEvent> m_OnNetworkUnreachable;
  bool m_IsNetworkReachabilityStatusControllerRunning = false;
  bool m_IsConnectedWithTheNetwork = false;
  SoloRoutine _poll;
};

}  // namespace quorin::gameplay::service
