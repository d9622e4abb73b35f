#pragma once

#include <functional>

#include "platform/render/sprite.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"

class VideoClip;
class VideoPlayer;

namespace quorin::gameplay::service {

/// Shows interstitial and rewarded adverts. The first one made outlives scene changes.
///
/// Its only network is a demo, which plays a video on the `VideoPlayer` of its object and then shows a
/// picture with a close button. Without the demo, no advert is ever ready.
class UniversalAdsController final : public Component {
 public:
  using Callback = std::function<void()>;

  static inline Ref<UniversalAdsController> Instance;

  bool showBannerAd = false;          ///< Without the demo, calls `EnableBannerAd` after 2 seconds.
  bool enableDebugAdNetwork = false;  ///< Uses the demo.

  // Seconds from closing an advert until the next of its kind is ready.
  float durationForPrepearingRewardVideoAd = 0;  ///< 0 to 60.
  float durationForPrepearingVideoAd = 0;        ///< For interstitials, 0 to 45.

  Sprite afterAdSprite;
  Ref<VideoClip> videoAdClip;
  Ref<SceneObject> cameraReference;        ///< Active while an advert is on screen.
  Ref<SceneObject> afterAdImageReference;  ///< Has an `Image`.
  Ref<SceneObject> skipButtonReference;    ///< Has a `Button`.
  Ref<SceneObject> closeButtonReference;   ///< Has a `Button`.

  // A request for an advert that is not ready is a console error. Every request replaces all the callbacks
  // of its kind, unless an advert of that kind is on screen.

  bool IsRewardedVideoAdReady() const { return enableDebugAdNetwork && _rewarded.isReady; }
  /// `onSuccess` is called when the video has ended, but not for one that could not be played.
  void ShowRewardVideoAd(Callback onSuccess, Callback onSkipped, Callback onClosed);
  void ShowRewardVideoAd(Callback onSuccess = {}, Callback onClosed = {});

  bool IsInterstetialAdReady() const { return enableDebugAdNetwork && _interstitial.isReady; }
  /// It can be skipped after 5 seconds.
  void ShowInterstetialAd(Callback onClosed = {}, Callback onSkipped = {});

  bool IsBannerAdReady() const { return false; }
  /// Registers the banner's hook with the `NetworkReachabilityController`. No banner is ever shown.
  void EnableBannerAd();

  // Each of these calls the stored callback, if there is one.

  void InvokeSuccessfulEventForRewardVideoAd() const { Call(_rewarded.callbacks.onSuccess); }
  void InvokeSkippedEventForRewardVideoAd() const { Call(_rewarded.callbacks.onSkipped); }
  void InvokeClosedEventForRewardVideoAd() const { Call(_rewarded.callbacks.onClosed); }
  void InvokeSkippedEventForInterstetialAd() const { Call(_interstitial.callbacks.onSkipped); }
  void InvokeClosedEventForInterstetialAd() const { Call(_interstitial.callbacks.onClosed); }

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  struct Callbacks {
    Callback onSuccess;
    Callback onSkipped;
    Callback onClosed;
  };

  struct AdvertKind {
    bool isReady = false;
    Callbacks callbacks;
  };

  /// Takes a copy, since a callback may ask for the next advert and so replace itself.
  static void Call(Callback callback);

  Routine InitializeAdNetwork();
  // The places where a real network would start itself and load its banner.
  void OnOnlineForNetwork() {}
  void OnOnlineForBanner() {}

  void PreProcessForDemoAdNetwork();
  void Request(AdvertKind& kind, Callbacks callbacks, const char* refusal);
  Routine DemoAdController(AdvertKind* kind);
  void ShowEndCard(bool isShown);
  void Skip();
  void Close();
  void Prepare(const AdvertKind& kind);
  Routine PrepeareDemoVideoAd();
  Routine PrepeareDemoRewardedVideoAd();

  AdvertKind _rewarded;
  AdvertKind _interstitial;
  AdvertKind* _onScreen = nullptr;  ///< From its showing to its closing.
  bool m_IsAdvertisementAdStopedForecfully = false;
  Ref<VideoPlayer> m_VideoPlayerControllerForAds;
  RoutineHandle _playback;
};

}  // namespace quorin::gameplay::service
