/*
 * Keeps a single `GACore` and a queue of callbacks waiting for it. The first `Init` creates it
 * and, off the iPhone, initialises the SDK at once; on an iPhone that is left to the tracking
 * callbacks, which all lead to `ManualInit`. A later `Init` only queues its callback, or calls it
 * if the SDK is already up.
 */
#include "sdk/modules/analytics_core.h"

#include <optional>
#include <utility>

#include "platform/engine/device.h"
#include "platform/engine/engine_state.h"
#include "platform/vendor/analytics_sdk.h"
#include "sdk/start_up/string_debug.h"

namespace KelvaneSDK {

GACore* GACore::Instance() {
  auto& core = EngineState<std::optional<GACore>>();
  return core ? &*core : nullptr;
}

GACore::Logging& GACore::logging() {
  return EngineState<Logging>();
}

void GACore::Init(std::function<void()> onInitialized) {
  if (!Instance()) {
    EngineState<std::optional<GACore>>().emplace();
    if (Device::Current().system != OperatingSystem::IPhone) Instance()->ManualInit();
  }
  if (!onInitialized) return;
  if (Instance()->_initialized) {
    onInitialized();
  } else {
    Instance()->_onInit.Add(std::move(onInitialized));
  }
}

void GACore::ManualInit() {
  AnalyticsSdk::Current().Initialize();
  // Set before the callbacks run, so an `Init` made from inside one calls back at once instead of
  // queueing.
  _initialized = true;
  // The queue is emptied before it is raised, so a further `ManualInit` calls nobody twice.
  std::exchange(_onInit, {}).Raise();
}

void GACore::OnTrackingAuthorized() {
  ManualInit();
  if (logging().enableModuleLogs) StringDebug::Log("GA log sent", logging().LogColorCode);
}

void GACore::OnTrackingDenied() {
  ManualInit();
  console::Error("GA : ATTListenerDenied");
}

void GACore::OnTrackingNotDetermined() {
  ManualInit();
  console::Error("GA : ATTListenerNotDetermined");
}

void GACore::OnTrackingRestricted() {
  ManualInit();
  console::Warning("GA : ATTListenerRestricted");
}

}  // namespace KelvaneSDK
