/*
 * Changes two balances from the arrow keys and shows them through listeners.
 */
#include "toolkit/currency/cointest.h"

#include "platform/engine/input.h"

CurrencyManager<Coins>& cointest::curencyMan() {
  struct Ledger : CurrencyManager<Coins> {};
  return EngineState<Ledger>();
}

void cointest::OnFirstFrame() {
  // Runs before the listeners are added, so the label does not show this gain until a later
  // change.
  curencyMan().ChangeBy(Coins::Coin0, 25);
  ShowChanges(Coins::Coin0, t1);
  ShowChanges(Coins::Coin1, t2);
}

void cointest::OnFrame() {
  if (input::KeyPressed("up")) curencyMan().ChangeBy(Coins::Coin0, 25);
  if (input::KeyPressed("down")) curencyMan().ChangeBy(Coins::Coin0, -25);
  if (input::KeyPressed("left")) curencyMan().ChangeBy(Coins::Coin1, -10);
  if (input::KeyPressed("right")) curencyMan().ChangeBy(Coins::Coin1, 10);
}

void cointest::ShowChanges(Coins coin, Ref<Text> label) {
  // Captures the label's handle by value, because the parameter is gone when the listener runs.
  curencyMan().AddListner_BalanceChanged(
      coin, this, [=] { label->text = std::to_string(curencyMan().GetBalance(coin)); });
}
