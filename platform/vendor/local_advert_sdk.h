/*
 * Declares an advert service that is steered and inspected through public fields: one group sets
 * how requests turn out, the other keeps what callers have passed in.
 */
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/vendor/advert_sdk.h"
#include "platform/vendor/stand_in.h"

/// The stand-in for the advertising SDK: its adverts load, and a shown one is watched to its end at once.
class LocalAdvertSdk final : public AdvertSdk, public StandIn {
 public:
  static LocalAdvertSdk& Current();

  LocalAdvertSdk() : StandIn("adverts") {}

  void SetVerboseLogging(bool isVerbose) override;
  void SetSdkKey(const std::string& key) override;
  void SetHasUserConsent(bool hasConsent) override;
  void Initialize() override;
  void ShowMediationDebugger() override;
  void Load(Format format, const std::string& adUnitId) override;
  bool IsReady(Format format, const std::string& adUnitId) const override;
  void Show(Format format, const std::string& adUnitId) override;
  void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  std::string GetRemoteVariable(const std::string& name, const std::string& fallback) const override;

  // How it answers.

  Configuration configuration{.consentDialogState = ConsentDialogState::DoesNotApply};
  bool failsToLoad = false;
  bool failsToDisplay = false;
  bool grantsRewards = true;
  // A name without an entry yields the caller's fallback, while an entry with empty text yields
  // that empty text.
  std::map<std::string, std::string> remoteVariables;

  // What it has been told.

  std::string sdkKey;
  // Without a value until SetHasUserConsent is called, which keeps "not told yet" apart from a
  // refusal.
  std::optional<bool> userConsent;
  bool isBannerShown = false;

 private:
  void Play(Format format, const std::string& adUnitId);

  // Loaded and not yet shown. The format is part of the key, so loading an identifier as an
  // interstitial does not make it ready as a rewarded advert.
  std::set<std::pair<Format, std::string>> _loaded;
};
