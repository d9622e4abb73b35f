/*
 * Turns the SDK's separate reward, close and failure events into one answer for each request.
 */
#include "sdk/ads/rewarded_unit.h"

#include <utility>

namespace KelvaneSDK {

MaxRewarded::MaxRewarded(std::string adUnitId)
    : FullScreenUnit(AdvertSdk::Format::Rewarded, std::move(adUnitId)) {
  AdvertSdk::AdEvents& events = AdvertSdk::Current().rewarded;
  // Whichever event comes first settles the request. After a reward has answered true, the closing
  // event finds nothing pending and its false is dropped.
  events.rewardReceived.Add(this, &MaxRewarded::SettleIfPending, true);
  events.hidden.Add(this, &MaxRewarded::SettleIfPending, false);
  events.displayFailed.Add(this, &MaxRewarded::SettleIfPending, false);
}

void MaxRewarded::ShowAd(std::function<void(bool)> onComplete) {
  if (_requestPending || !IsLoaded()) {
    if (onComplete) onComplete(false);
    return;
  }
  _requestedActionOnComplete = std::move(onComplete);
  _requestPending = true;
  Show();
}

void MaxRewarded::OnRequestComplete(bool success) {
  // Guarded, or a callback that throws on the reward would hear false as well when the advert closes.
  if (const auto onComplete = _requestedActionOnComplete) console::Guarded([&] { onComplete(success); });
  // Cleared only after the callback, so a ShowAd call made inside it is refused with false.
  _requestPending = false;
}

void MaxRewarded::SettleIfPending(bool success) {
  if (_requestPending) OnRequestComplete(success);
}

}  // namespace KelvaneSDK
