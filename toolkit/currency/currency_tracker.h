#pragma once

#include "platform/routine/routine.h"
#include "platform/ui/text.h"
#include "toolkit/currency/currency.h"

/// Shows a balance of the player's wallet, and counts up or down to it when it changes.
class CurrencyTracker final : public Component {
 public:
  Ref<Text> coinDisplayText;
  CurrencyType currencyType = CurrencyType::CASH;
  float timeToAnimate = 1;     ///< Seconds that a count takes.
  float stepTime = 0.05f;      ///< Seconds from one number to the next.
  bool pauseExternal = false;  ///< Holds the count.

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnBalanceChanged();
  Routine CountTo(int balance);
  void Show(int value);

  int _displayValue = 0;
  RoutineHandle _runningTextRoutine;
};
