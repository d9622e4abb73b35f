/*
 * Ties one ad unit to the SDK's events for its format, so that loading keeps itself going once the
 * constructor has run.
 */
#include "sdk/ads/full_screen_unit.h"

#include <algorithm>
#include <utility>

#include "sdk/centralizer.h"

namespace KelvaneSDK {

FullScreenUnit::FullScreenUnit(AdvertSdk::Format format, std::string adUnitId)
    : _format(format), _adUnitId(std::move(adUnitId)) {
  AdvertSdk::AdEvents& events = AdvertSdk::Current().EventsOf(format);
  // The handlers are in place before the first load, so its result cannot be missed.
  events.loaded.Add(this, &FullScreenUnit::OnLoaded);
  events.loadFailed.Add(this, &FullScreenUnit::OnLoadFailed);
  events.hidden.Add(this, &FullScreenUnit::Load);
  events.displayFailed.Add(this, &FullScreenUnit::Load);
  Load();
}

void FullScreenUnit::Load() {
  AdvertSdk::Current().Load(_format, _adUnitId);
}

bool FullScreenUnit::IsLoaded() const {
  return AdvertSdk::Current().IsReady(_format, _adUnitId);
}

void FullScreenUnit::Show() {
  AdvertSdk::Current().Show(_format, _adUnitId);
}

void FullScreenUnit::OnLoadFailed() {
  constexpr int kMostDoublings = 6;
  _retryAttempt = std::min(_retryAttempt + 1, kMostDoublings);
  const auto retry = [unit = Ref(this)] {
    if (unit) unit->Load();
  };
  // The first failure makes the attempt 1 and waits 1 << 1 = 2 s; from the sixth on it stays at 1
  // << 6 = 64 s.
  Centralizer::Add_DelayedAct(retry, static_cast<float>(1 << _retryAttempt));
}

}  // namespace KelvaneSDK
