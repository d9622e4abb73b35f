/*
 * Plays one demo advert at a time on a shared video player and reports back through the callbacks
 * stored with its kind. A request marks the kind as not ready, puts it on screen and starts the
 * playback routine, which finishes by showing the end card. Closing takes the advert off screen,
 * and a timed routine then makes its kind ready again. The buttons act while the playback routine
 * sleeps, so it learns of them from `_onScreen` and the stop flag when it wakes. Without the demo,
 * requests are refused and just the network hooks are registered.
 */
#include "services/monetization/universal_ads_controller.h"

#include <utility>

#include "platform/scene/singleton.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/video/video_player.h"
#include "services/network/network_reachability_controller.h"

namespace quorin::gameplay::service {
namespace {

// Seconds.
constexpr float kFirstPlaybackCheck = 0.5f;
constexpr float kPlaybackCheckInterval = 0.1f;
constexpr float kSkippableAfter = 5;

// A repeated registration runs the action again while the device is online, but is not listed
// twice.
void CallWheneverOnline(NetworkAction action) {
  NetworkReachabilityController::Instance->AddNetworkReachableEvent(action, true, true);
}

}  // namespace

void UniversalAdsController::ShowRewardVideoAd(Callback onSuccess, Callback onSkipped, Callback onClosed) {
  Request(_rewarded, {std::move(onSuccess), std::move(onSkipped), std::move(onClosed)},
          "'RewardedVideAd' not ready yet. Please use 'IsRewardedVideoAdReady' to ensure to show your ad");
}

void UniversalAdsController::ShowRewardVideoAd(Callback onSuccess, Callback onClosed) {
  ShowRewardVideoAd(std::move(onSuccess), {}, std::move(onClosed));
}

// Closing comes before skipping here, the reverse of the rewarded call. `onSuccess` stays empty,
// so a video that plays to its end reports nothing by itself.
void UniversalAdsController::ShowInterstetialAd(Callback onClosed, Callback onSkipped) {
  Request(_interstitial, {.onSkipped = std::move(onSkipped), .onClosed = std::move(onClosed)},
          "'InterstetialAd' not ready yet. Please use 'IsInterstetialAdReady' to ensure to show your ad");
}

void UniversalAdsController::EnableBannerAd() {
  CallWheneverOnline({this, &UniversalAdsController::OnOnlineForBanner});
}

void UniversalAdsController::Call(Callback callback) {
  if (callback) console::Guarded(callback);
}

void UniversalAdsController::OnCreate() {
  KeepPersistentInstance(Instance, *this);
}

void UniversalAdsController::OnFirstFrame() {
  if (enableDebugAdNetwork) {
    PreProcessForDemoAdNetwork();
  } else {
    StartRoutine(InitializeAdNetwork());
  }
}

Routine UniversalAdsController::InitializeAdNetwork() {
  co_await Seconds(1);
  CallWheneverOnline({this, &UniversalAdsController::OnOnlineForNetwork});
  co_await Seconds(1);
  if (showBannerAd) EnableBannerAd();
}

void UniversalAdsController::PreProcessForDemoAdNetwork() {
  _rewarded.isReady = _interstitial.isReady = true;
  afterAdImageReference->Get<Image>()->texture = afterAdSprite.texture;
  m_VideoPlayerControllerForAds = object().GetOrAdd<VideoPlayer>();
  m_VideoPlayerControllerForAds->clip = videoAdClip;
  skipButtonReference->Get<Button>()->onClick.Add(this, &UniversalAdsController::Skip);
  closeButtonReference->Get<Button>()->onClick.Add(this, &UniversalAdsController::Close);
}

void UniversalAdsController::Request(AdvertKind& kind, Callbacks callbacks, const char* refusal) {
  // What the advert on screen earns belongs to whoever asked for that one.
  if (_onScreen != &kind) kind.callbacks = std::move(callbacks);
  // A kind on screen is not ready, so asking for it again ends here and cannot restart it.
  if (!enableDebugAdNetwork || !kind.isReady) {
    console::Error("{}", refusal);
    return;
  }

  // An advert of the other kind gives way, and will never see its own close button.
  if (_onScreen) Prepare(*_onScreen);
  // A viewer who skips and closes quickly leaves the old routine asleep. It would wake to a
  // cleared flag and a new advert on screen, and go on driving the shared player for the old kind.
  _playback.Stop();

  kind.isReady = false;
  _onScreen = &kind;
  m_IsAdvertisementAdStopedForecfully = false;
  _playback = StartRoutine(DemoAdController(&kind));
}

Routine UniversalAdsController::DemoAdController(AdvertKind* kind) {
  cameraReference->SetActive(true);
  ShowEndCard(false);
  skipButtonReference->SetActive(false);
  m_VideoPlayerControllerForAds->Stop();
  m_VideoPlayerControllerForAds->Play();
  // Read straight after `Play`, since a clip shorter than 0.5 seconds is over by the first check
  // and must still count as played.
  const bool hasStarted = m_VideoPlayerControllerForAds->IsPlaying();
  co_await Seconds(kFirstPlaybackCheck);

  while (m_VideoPlayerControllerForAds->IsPlaying() && !m_IsAdvertisementAdStopedForecfully) {
    // This goes by the video's own time. The loop tests the stop flag first, so the button does
    // not come back after a skip.
    if (kind == &_interstitial && m_VideoPlayerControllerForAds->Time() >= kSkippableAfter)
      skipButtonReference->SetActive(true);
    co_await Seconds(kPlaybackCheckInterval);
  }

  skipButtonReference->SetActive(false);
  m_VideoPlayerControllerForAds->Stop();
  // A quick viewer has skipped and closed between two checks.
  if (!_onScreen) co_return;
  ShowEndCard(true);
  if (hasStarted) Call(kind->callbacks.onSuccess);
}

void UniversalAdsController::ShowEndCard(bool isShown) {
  afterAdImageReference->SetActive(isShown);
  closeButtonReference->SetActive(isShown);
}

void UniversalAdsController::Skip() {
  if (!_onScreen) return;
  skipButtonReference->SetActive(false);
  ShowEndCard(true);
  // Set before the callback, which may request another advert. That request clears the flag, and
  // setting it afterwards would cut the new advert short.
  m_IsAdvertisementAdStopedForecfully = true;
  Call(_onScreen->callbacks.onSkipped);
}

void UniversalAdsController::Close() {
  // The screen is cleared before the callback, or an advert started from `onClosed` would lose its
  // camera.
  cameraReference->SetActive(false);
  ShowEndCard(false);
  // Emptied before the callback, so that a request made there does not prepare the closed kind a
  // second time.
  const AdvertKind* closed = std::exchange(_onScreen, nullptr);
  if (!closed) return;
  Call(closed->callbacks.onClosed);
  if (enableDebugAdNetwork) Prepare(*closed);
}

// The kind is told by its address, so pass the member itself and not a copy.
void UniversalAdsController::Prepare(const AdvertKind& kind) {
  StartRoutine(&kind == &_interstitial ? PrepeareDemoVideoAd() : PrepeareDemoRewardedVideoAd());
}

Routine UniversalAdsController::PrepeareDemoVideoAd() {
  console::Info("DemoVideoAd - NotReady");
  co_await Seconds(durationForPrepearingVideoAd);
  _interstitial.isReady = true;
  console::Info("DemoVideoAd - Ready");
}

Routine UniversalAdsController::PrepeareDemoRewardedVideoAd() {
  co_await Seconds(durationForPrepearingRewardVideoAd);
  _rewarded.isReady = true;
}

}  // namespace quorin::gameplay::service
