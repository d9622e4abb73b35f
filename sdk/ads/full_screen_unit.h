#pragma once

#include <string>

#include "platform/vendor/advert_sdk.h"

namespace KelvaneSDK {

/// What the interstitial and the rewarded unit share: keeping one advert loaded.
///
/// It loads when it is made and as soon as an advert has closed or failed to show. A failed load is tried
/// again after 2 s, and then after twice as long each time, up to 64 s.
class FullScreenUnit : public Referable {
 protected:
  FullScreenUnit(AdvertSdk::Format format, std::string adUnitId);

  void Load();
  bool IsLoaded() const;
  void Show();

 private:
  void OnLoaded() { _retryAttempt = 0; }
  void OnLoadFailed();

  AdvertSdk::Format _format;
  std::string _adUnitId;
  int _retryAttempt = 0;
};

}  // namespace KelvaneSDK
