#pragma once

#include <optional>
#include <string>

#include "core/storage/saved_data.h"
#include "platform/math/curve.h"
#include "platform/routine/routine.h"

namespace quorin::core {

/// The account of one currency: a stored balance, and the balance on show, which moves in steps towards it.
///
/// A change is stored whole at once, so that no moment of the animation, nor the end of the process during
/// it, finds the store behind.
class CurrencyType {
 public:
  using State = CoreEnums::ValueChangedState;
  using BalanceEvent = Event<double, State>;

  /// The balance is kept under "AM_Currency_" and the name.
  CurrencyType(const std::string& nameOfCurrency, double defaultCurrencyValue);

  /// The stored balance.
  double GetCurrentBalance() const { return _accountBalance.GetData(); }
  /// The balance after every change that has been asked for, which is what is stored.
  double GetTargetedBalance() const { return _targetedAccountBalance; }
  /// The balance that the last step reported, which lags behind the target during an animation.
  double GetShownBalance() const { return _shownBalance; }
  bool IsAnimationRunning() const { return _isAnimationRunning; }

  /// Adds `amount` to the target, and stores it.
  void SetNewTargetForAccountBalance(double amount);
  /// Shows `amount` as the balance and reports the step.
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
  double _shownBalance;
  State _balanceState = State::VALUE_UNCHANGED;
  bool _isAnimationRunning = false;
};

}  // namespace quorin::core
