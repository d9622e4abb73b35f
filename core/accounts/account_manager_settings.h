#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/math/curve.h"

class Texture;

namespace quorin::core {

/// The currencies. Each value is the position of its entry in the settings.
enum class AccountManagerCurrencyEnum { DEFAULT };

/// What an `AccountManager` knows of its currencies.
class AccountManagerSettings final : public Asset {
 public:
  struct CurrecnyInfo {
    std::string enumName = "DEFAULT";  ///< The last part of the balance's preferences key.
    std::string currencyName = "Cash";
    std::shared_ptr<const Texture> currencyIcon;
    double currencydefaultAmount = 0;
    float currencyAnimationDuration = 0.1f;  ///< Seconds, from 0.1 to 2.
    /// From the animation's progress to the share of the remaining way that a step covers.
    std::optional<Curve> animationCurve = Curve{{0, 0}, {1, 1}};
  };

  AccountManagerSettings() { name = "AccountManagerSetting"; }

  int GetNumberOfAvailableCurrency() const { return static_cast<int>(listOfCurrencyInfos.size()); }

  std::vector<CurrecnyInfo> listOfCurrencyInfos;
};

}  // namespace quorin::core
