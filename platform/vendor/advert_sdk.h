#pragma once

#include <string>

#include "platform/engine/event.h"
#include "platform/math/color.h"

/// The advertising mediation SDK. Adverts are addressed by the identifier of their ad unit.
class AdvertSdk {
 public:
  enum class ConsentDialogState { Unknown, Applies, DoesNotApply };
  enum class BannerPosition { TopCenter, BottomCenter };
  /// The adverts that cover the screen.
  enum class Format { Interstitial, Rewarded };

  struct Configuration {
    ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
  };

  /// What happens to the adverts of one format. Each event carries the ad unit's identifier.
  struct AdEvents {
    Event<const std::string&> loaded, loadFailed, displayed, displayFailed, clicked, hidden;
    Event<const std::string&> revenuePaid, rewardReceived;  ///< Of rewarded adverts only.
  };

  /// The one that this build uses.
  static AdvertSdk& Current();

  virtual ~AdvertSdk() = default;

  virtual void SetVerboseLogging(bool isVerbose) = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetHasUserConsent(bool hasConsent) = 0;
  /// Answered by `initialized`.
  virtual void Initialize() = 0;
  virtual void ShowMediationDebugger() = 0;

  virtual void Load(Format format, const std::string& adUnitId) = 0;
  virtual bool IsReady(Format format, const std::string& adUnitId) const = 0;
  virtual void Show(Format format, const std::string& adUnitId) = 0;

  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  /// The text that the service has chosen for this player under `name`.
  virtual std::string GetRemoteVariable(const std::string& name, const std::string& fallback) const = 0;

  AdEvents& EventsOf(Format format) { return format == Format::Rewarded ? rewarded : interstitial; }

  Event<const Configuration&> initialized;
  AdEvents interstitial;
  AdEvents rewarded;
};
