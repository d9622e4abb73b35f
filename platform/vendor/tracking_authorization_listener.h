#pragma once

/// Hears from the game-analytics SDK how an iPhone's owner has answered the request to be tracked.
class TrackingAuthorizationListener {
 public:
  virtual void OnTrackingAuthorized() = 0;
  virtual void OnTrackingDenied() = 0;
  virtual void OnTrackingNotDetermined() = 0;
  virtual void OnTrackingRestricted() = 0;

 protected:
  ~TrackingAuthorizationListener() = default;
};
