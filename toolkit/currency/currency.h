#pragma once

#include "toolkit/currency/currency_manager.h"

enum class CurrencyType { CASH, XP, LVL };

constexpr auto Describe(Type<CurrencyType>) {
  using enum CurrencyType;
  return Description("CurrencyType", Member{"CASH", CASH}, Member{"XP", XP}, Member{"LVL", LVL});
}

/// The player's wallet. Cash starts at the build flavour's bonus, the level at 1 and experience at 0.
class Currency {
 public:
  static int Balance(CurrencyType type);

  /// A deduction is silently left out when it is too large, or when the build flavour makes spending free.
  static void Transaction(CurrencyType type, int value);

  /// The ledger behind it, for listening to.
  static CurrencyManager<CurrencyType>& coinMan();
};
