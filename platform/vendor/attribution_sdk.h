#pragma once

#include <string>

/// The attribution SDK, which finds out what brought a player to the game. Its tokens are secrets.
class AttributionSdk {
 public:
  enum class Environment { Sandbox, Production };
  enum class Verbosity { Verbose, Info, Errors };

  struct Configuration {
    std::string appToken;
    Environment environment = Environment::Sandbox;
    bool allowsSuppressingLogs = false;
    Verbosity logLevel = Verbosity::Errors;
    bool sendsInBackground = false;
    bool buffersEvents = false;
    bool launchesDeferredDeepLinks = false;
    float startDelay = 0;  ///< Seconds.
  };

  /// The one that this build uses.
  static AttributionSdk& Current();

  virtual ~AttributionSdk() = default;

  virtual void Start(const Configuration& configuration) = 0;
  virtual void TrackEvent(const std::string& eventToken) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  /// Asks the service to erase what it knows of this player.
  virtual void ForgetMe() = 0;
};
