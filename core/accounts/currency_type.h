#pragma once

#include <optional>
#include <string>

#include "core/storage/saved_data.h"
#include "platform/math/curve.h"
#include "platform/routine/routine.h"

namespace quorin::core {

/// The account of one currency: a stored balance that moves in steps towards a target.
class CurrencyType {
 public:
  using State = CoreEnums::ValueChangedState;
  using BalanceEvent = Event<double, State>;

  /// The balance is kept under "AM_Currency_" and the name.
  CurrencyType(const std::string& nameOfCurrency, double defaultCurrencyValue);

  /// The stored balance, which lags behind the target during an animation.
  double GetCurrentBalance() const { return _accountBalance.GetData(); }
  /// The balance after every change that has been asked for.
  double GetTargetedBalance() const { return _targetedAccountBalance; }
  bool IsAnimationRunning() const { return _isAnimationRunning; }

  /// Adds `amount` to the target.
  void SetNewTargetForAccountBalance(double amount);
  /// Stores `amount` as the balance and reports the step.
  void SetNewBalance(double amount);

  /// Steps the balance to the target, wherever that moves meanwhile. Its steps count 0.0167 s each, however
  /// long they take.
  Routine AnimationForChangingAccountBalance(float animationDuration, std::optional<Curve> animationCurve);
  /// Takes an animation's last step, which stores the target and reports the end.
  void Settle();

  void InvokeOnBalanceChangingEvent(double amount, State balanceState) const {
    OnBalanceChangingEvent.Raise(amount, balanceState);
  }
  void InvokeOnBalanceChangeEndEvent(double amount, State balanceState) const {
    OnBalanceChangingEndEvent.Raise(amount, balanceState);
  }

  BalanceEvent OnBalanceChangingEvent;
  BalanceEvent OnBalanceChangingEndEvent;

 private:
  SavedData<double> _accountBalance;
  double _targetedAccountBalance;
  State _balanceState = State::VALUE_UNCHANGED;
  bool _isAnimationRunning = false;
};

}  // namespace quorin::core
