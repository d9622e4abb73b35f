/*
 * Holds three figures for one currency: the stored balance, the target and the balance on show. A
 * change moves the target and the store together, and the animation then brings the balance on
 * show closer until Settle makes it equal.
 */
#include "core/accounts/currency_type.h"

namespace quorin::core {

// The members are initialized in declaration order, each from the one before, so a new account
// starts with all three figures equal.
CurrencyType::CurrencyType(const std::string& nameOfCurrency, double defaultCurrencyValue)
    : _accountBalance("AM_Currency_" + nameOfCurrency, defaultCurrencyValue),
      _targetedAccountBalance(_accountBalance.GetData()),
      _shownBalance(_targetedAccountBalance) {}

void CurrencyType::SetNewTargetForAccountBalance(double amount) {
  _balanceState = amount > 0    ? State::VALUE_INCREASED
                  : amount == 0 ? State::VALUE_UNCHANGED
                                : State::VALUE_DECREASED;
  _targetedAccountBalance += amount;
  _accountBalance.SetData(_targetedAccountBalance);
}

void CurrencyType::SetNewBalance(double amount) {
  _shownBalance = amount;
  InvokeOnBalanceChangingEvent(amount, _balanceState);
}

Routine CurrencyType::AnimationForChangingAccountBalance(float animationDuration,
                                                         std::optional<Curve> animationCurve) {
  constexpr float kStepSeconds = 0.0167f;
  _isAnimationRunning = true;
  for (float remaining = animationDuration; remaining > 0; remaining -= kStepSeconds) {
    const float progress = 1 - remaining / animationDuration;
    const float share = animationCurve ? animationCurve->Evaluate(progress) : progress;
    // The share applies to the way still left, not to the whole way. From 0 to 100 in 0.1 s on a
    // straight curve, the first steps show 0, 16.7 and about 44.5.
    SetNewBalance(_shownBalance + (_targetedAccountBalance - _shownBalance) * share);
    co_await Seconds(kStepSeconds);
  }
  Settle();
}

void CurrencyType::Settle() {
  // Cleared first, so that a change which a listener makes from here on gets an animation of its own.
  _isAnimationRunning = false;
  // Copied because a listener of the step event may change the target and state before the end
  // event is raised.
  const double target = _targetedAccountBalance;
  const State state = _balanceState;
  SetNewBalance(target);
  InvokeOnBalanceChangeEndEvent(target, state);
}

}  // namespace quorin::core
