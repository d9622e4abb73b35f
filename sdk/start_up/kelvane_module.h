#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace KelvaneSDK {

/// A start-up module: a component on a direct child of the resource "KelvaneSDK".
class IKelvaneInitiatable {
 public:
  using ReadyCallback = std::function<void(IKelvaneInitiatable&)>;

  virtual ~IKelvaneInitiatable() = default;

  /// Starts the module, which calls `onModuleReadyToUse` with itself once it can be used, now or later.
  virtual void InitializeSuperEarly(bool hasConsent, ReadyCallback onModuleReadyToUse) = 0;
  /// The six hexadecimal digits of the colour of its console lines.
  virtual std::string LogColorCode() const = 0;
  virtual bool IsReady() const = 0;
  virtual void SetIsReady(bool isReady) = 0;
  virtual void ForceDisableLogs() = 0;
};

/// The base of the layer's own modules, which keeps their ready flag.
class KelvaneModule : public Component, public IKelvaneInitiatable {
 public:
  bool IsReady() const override { return _isReady; }
  void SetIsReady(bool isReady) override { _isReady = isReady; }

 protected:
  /// Calls the callback, if there is one, and then sets the flag.
  void ReportReady(const ReadyCallback& onModuleReadyToUse) {
    if (onModuleReadyToUse) onModuleReadyToUse(*this);
    SetIsReady(true);
  }

 private:
  bool _isReady = false;
};

}  // namespace KelvaneSDK
