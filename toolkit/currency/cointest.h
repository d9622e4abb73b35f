#pragma once

#include "platform/ui/text.h"
#include "toolkit/currency/currency_manager.h"

enum class Coins { Coin0, Coin1 };

constexpr auto Describe(Type<Coins>) {
  return Description("Coins", Member{"Coin0", Coins::Coin0}, Member{"Coin1", Coins::Coin1});
}

/// Tries out a second ledger by hand: up and down change the first coin, right and left the second.
class cointest final : public Component {
 public:
  Ref<Text> t1;  ///< Shows the first coin's balance once it changes.
  Ref<Text> t2;  ///< The same for the second.

  static CurrencyManager<Coins>& curencyMan();

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void ShowChanges(Coins coin, Ref<Text> label);
};
