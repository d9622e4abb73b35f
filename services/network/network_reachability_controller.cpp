#include "services/network/network_reachability_controller.h"

#include <algorithm>

#include "platform/engine/device.h"
#include "platform/scene/singleton.h"

namespace quorin::gameplay::service {
namespace {

constexpr float kPollSeconds = 1;

bool IsReachable() {
  return Device::Current().reachability() != Reachability::NotReachable;
}

void Register(std::vector<NetworkEvent>& events, NetworkAction action, bool isDueNow, bool everyTime) {
  const bool isListed = std::ranges::count(events, action, &NetworkEvent::OnNetworkEvent) > 0;
  if (isDueNow) {
    action();
    if (everyTime && !isListed) events.push_back({everyTime, action, /*isCalledOnced=*/true});
  } else if (isListed) {
    console::Error("CE : The following event already been added to  the network");
  } else {
    events.push_back({everyTime, action, /*isCalledOnced=*/false});
  }
}

void Run(std::vector<NetworkEvent>& events) {
  // An action may register more, which moves the list and must wait for the next change.
  for (std::size_t index = 0, count = events.size(); index < count; ++index) {
    events[index].isCalledOnced = true;
    console::Guarded(NetworkAction(events[index].OnNetworkEvent));
  }
  std::erase_if(events, [](const NetworkEvent& event) {
    return event.isCalledOnced && !event.isCalledEveryTimeOnNetworkStatusChanged;
  });
}

}  // namespace

void NetworkReachabilityController::AddNetworkReachableEvent(NetworkAction action, bool immediately,
                                                             bool everyTime) {
  Register(m_OnNetworkReachable, action, immediately && IsReachable(), everyTime);
}

void NetworkReachabilityController::AddNetworkUnreachableEvent(NetworkAction action, bool immediately,
                                                               bool everyTime) {
  Register(m_OnNetworkUnreachable, action, immediately && !IsReachable(), everyTime);
}

void NetworkReachabilityController::StartNetworkReachabilityStatusController() {
  // A restart looks afresh from the offline state, whether the poll was stopped or ended with its object. A
  // poll that was stopped but has not noticed yet simply goes on.
  const bool isPolling = m_IsNetworkReachabilityStatusControllerRunning && _poll.IsRunning();
  m_IsNetworkReachabilityStatusControllerRunning = true;
  if (!isPolling) m_IsConnectedWithTheNetwork = false;
  _poll.StartIfIdle(*this, Poll());
}

void NetworkReachabilityController::OnCreate() {
  KeepPersistentInstance(Instance, *this);
  StartNetworkReachabilityStatusController();
}

Routine NetworkReachabilityController::Poll() {
  while (m_IsNetworkReachabilityStatusControllerRunning) {
    const bool isReachable = IsReachable();
    if (isReachable != m_IsConnectedWithTheNetwork)
      Run(isReachable ? m_OnNetworkReachable : m_OnNetworkUnreachable);
    m_IsConnectedWithTheNetwork = isReachable;
    co_await Seconds(kPollSeconds);
  }
}

}  // namespace quorin::gameplay::service
