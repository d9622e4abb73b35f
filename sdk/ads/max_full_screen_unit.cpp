/*
 * Subscribes an ad unit to the events of its format and lets them drive every load after the
 * first.
 */
#include "sdk/ads/max_full_screen_unit.h"

#include <algorithm>
#include <utility>

#include "toolkit/timing/centralizer.h"

namespace KelvaneSDK {

MaxFullScreenUnit::MaxFullScreenUnit(AdvertSdk::Format format, std::string adUnitId)
    : _format(format), _adUnitId(std::move(adUnitId)) {
  AdvertSdk::AdEvents& events = AdvertSdk::Current().EventsOf(format);
  events.loaded.Add(this, &MaxFullScreenUnit::OnLoaded);
  events.loadFailed.Add(this, &MaxFullScreenUnit::OnLoadFailed);
  events.hidden.Add(this, &MaxFullScreenUnit::Load);
  events.displayFailed.Add(this, &MaxFullScreenUnit::Load);
  // Comes last, because an outcome raised before the handlers were added would start neither a
  // retry nor a reset.
  Load();
}

void MaxFullScreenUnit::Load() {
  AdvertSdk::Current().Load(_format, _adUnitId);
}

bool MaxFullScreenUnit::IsLoaded() const {
  return AdvertSdk::Current().IsReady(_format, _adUnitId);
}

void MaxFullScreenUnit::Show() {
  AdvertSdk::Current().Show(_format, _adUnitId);
}

void MaxFullScreenUnit::OnLoadFailed() {
  constexpr int kMostDoublings = 6;
  // The cap keeps the shift below at 64 s or less; a successful load sets the count back to 0, so
  // the next failure waits 2 s again.
  _retryAttempt = std::min(_retryAttempt + 1, kMostDoublings);
  const auto retry = [unit = Ref(this)] {
    // The unit may have gone during the delay.
    if (unit) unit->Load();
  };
  Centralizer::Add_DelayedAct(retry, static_cast<float>(1 << _retryAttempt));
}

}  // namespace KelvaneSDK
