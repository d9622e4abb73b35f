/*
 * Declares a social service whose only state is whether its initialization has been answered.
 */
#pragma once

#include "platform/vendor/social_sdk.h"
#include "platform/vendor/stand_in.h"

/// The stand-in for the social network's SDK.
class LocalSocialSdk final : public SocialSdk, public StandIn {
 public:
  static LocalSocialSdk& Current();

  LocalSocialSdk() : StandIn("social") {}

  bool IsInitialized() const override { return _isInitialized; }
  void Initialize(std::function<void()> onComplete) override;
  void ActivateApp() override { Log("activate app"); }
  void LogAppEvent(const std::string& name, const std::map<std::string, int>& parameters) override;

 private:
  // Turns true in the delayed answer, not on the call to Initialize, and nothing here turns it
  // back.
  bool _isInitialized = false;
};
