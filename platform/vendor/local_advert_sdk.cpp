/*
 * Plays the advert service inside the process. A request that has an outcome hands it to
 * AnswerLater, which raises it as an event some frames later. Load puts a pair of format and ad
 * unit into the set that IsReady reads, and Show takes it out, so a further showing needs a
 * further load. The fields that steer the outcome are read when the answer runs, not when the
 * request is made.
 */
#include "platform/vendor/local_advert_sdk.h"

#include "platform/engine/engine_state.h"

namespace {

const char* NameOf(AdvertSdk::Format format) {
  return format == AdvertSdk::Format::Rewarded ? "rewarded" : "interstitial";
}

}  // namespace

AdvertSdk& AdvertSdk::Current() {
  return LocalAdvertSdk::Current();
}

LocalAdvertSdk& LocalAdvertSdk::Current() {
  return EngineState<LocalAdvertSdk>();
}

void LocalAdvertSdk::SetVerboseLogging(bool isVerbose) {
  Log(fmt::format("verbose logging {}", isVerbose));
}

void LocalAdvertSdk::SetSdkKey(const std::string& key) {
  // A secret, so never in the log.
  sdkKey = key;
}

void LocalAdvertSdk::SetHasUserConsent(bool hasConsent) {
  Log(fmt::format("user consent {}", hasConsent));
  userConsent = hasConsent;
}

void LocalAdvertSdk::Initialize() {
  Log("initialize");
  AnswerLater([this] { initialized.Raise(configuration); });
}

void LocalAdvertSdk::ShowMediationDebugger() {
  Log("show mediation debugger");
}

void LocalAdvertSdk::Load(Format format, const std::string& adUnitId) {
  Log(fmt::format("load {} {}", NameOf(format), adUnitId));
  // Copies the identifier, since the caller's string may be gone by the time the answer runs.
  AnswerLater([=, this] {
    if (failsToLoad) return EventsOf(format).loadFailed.Raise(adUnitId);
    // Filled before the event, so a listener to `loaded` already finds IsReady true. Loading a
    // pair that is present leaves one entry, which is enough for one showing.
    _loaded.emplace(format, adUnitId);
    EventsOf(format).loaded.Raise(adUnitId);
  });
}

bool LocalAdvertSdk::IsReady(Format format, const std::string& adUnitId) const {
  return _loaded.contains({format, adUnitId});
}

void LocalAdvertSdk::Show(Format format, const std::string& adUnitId) {
  Log(fmt::format("show {} {}", NameOf(format), adUnitId));
  // Taken out at the request rather than in the answer, so a second Show made in between ends in
  // `displayFailed`. A failed display uses the advert up as well.
  const bool wasLoaded = _loaded.erase({format, adUnitId}) > 0;
  AnswerLater([=, this] {
    if (!wasLoaded || failsToDisplay) return EventsOf(format).displayFailed.Raise(adUnitId);
    Play(format, adUnitId);
  });
}

void LocalAdvertSdk::Play(Format format, const std::string& adUnitId) {
  const AdEvents& events = EventsOf(format);
  // These events follow one another within a single call. `hidden` comes last, so its listeners
  // can already know whether a reward was received.
  events.displayed.Raise(adUnitId);
  if (format == Format::Rewarded) {
    events.revenuePaid.Raise(adUnitId);
    if (grantsRewards) events.rewardReceived.Raise(adUnitId);
  }
  events.hidden.Raise(adUnitId);
}

void LocalAdvertSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
  Log(fmt::format("create banner {} at the {}", adUnitId,
                  position == BannerPosition::TopCenter ? "top" : "bottom"));
}

void LocalAdvertSdk::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
  Log(fmt::format("back banner {} with ({}, {}, {})", adUnitId, color.r, color.g, color.b));
}

void LocalAdvertSdk::ShowBanner(const std::string& adUnitId) {
  Log("show banner " + adUnitId);
  isBannerShown = true;
}

void LocalAdvertSdk::HideBanner(const std::string& adUnitId) {
  // An unwanted banner is hidden anew every second, which would flood the log.
  if (std::exchange(isBannerShown, false)) Log("hide banner " + adUnitId);
}

std::string LocalAdvertSdk::GetRemoteVariable(const std::string& name, const std::string& fallback) const {
  const auto variable = remoteVariables.find(name);
  return variable == remoteVariables.end() ? fallback : variable->second;
}
