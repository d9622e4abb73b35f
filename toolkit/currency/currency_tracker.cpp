/*
 * Keeps a text in step with one currency's balance, at once on enabling and by a timed count after
 * a change. A new change stops the running count, and the next one starts from the number on
 * display, so the text doesn't jump back.
 */
#include "toolkit/currency/currency_tracker.h"

#include <cmath>

#include "platform/engine/timing.h"
#include "platform/math/scalar.h"

void CurrencyTracker::OnEnable() {
  Show(Currency::Balance(currencyType));
  _runningTextRoutine.Stop();
  Currency::coinMan().AddListner_BalanceChanged(currencyType, this, &CurrencyTracker::OnBalanceChanged);
}

void CurrencyTracker::OnDisable() {
  Currency::coinMan().RemoveListner_BalanceChanged(currencyType, this, &CurrencyTracker::OnBalanceChanged);
}

void CurrencyTracker::OnBalanceChanged() {
  _runningTextRoutine.Stop();
  _runningTextRoutine = StartRoutine(CountTo(Currency::Balance(currencyType)));
}

Routine CurrencyTracker::CountTo(int balance) {
  // With 1 s and 0.05 s this gives 20 steps. With no steps the loop is skipped and the balance
  // shows at once.
  const int stepCount = stepTime > 0 ? ToInt(std::nearbyint(timeToAnimate / stepTime)) : 0;
  const double startValue = _displayValue;
  double startTime = timing::RealNow();
  for (int step = 0; step < stepCount; ++step) {
    while (pauseExternal) {
      co_await NextFrame();
      startTime += timing::Delta();
    }
    co_await Seconds(timeToAnimate / stepCount);
    // The share comes from the clock and not from `step`, so late wake-ups don't add up. From 100
    // to 200, half the time gives 150.
    const float share = Clamp01((timing::RealNow() - startTime) / timeToAnimate);
    Show(ToInt(startValue + std::nearbyint(share * (balance - startValue))));
  }
  Show(balance);
}

void CurrencyTracker::Show(int value) {
  _displayValue = value;
  coinDisplayText->text = std::to_string(value);
}
