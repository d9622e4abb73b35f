#pragma once

#include <functional>
#include <map>
#include <string>

/// The social network's SDK.
class SocialSdk {
 public:
  /// The one that this build uses.
  static SocialSdk& Current();

  virtual ~SocialSdk() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize(std::function<void()> onComplete) = 0;
  /// Tells the network that the game has been opened.
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, const std::map<std::string, int>& parameters) = 0;
};
