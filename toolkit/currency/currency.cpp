/*
 * Routes the player's balances through one ledger held as engine state.
 */
#include "toolkit/currency/currency.h"

#include "toolkit/debug/special_build_manager.h"

namespace {

struct Wallet : CurrencyManager<CurrencyType> {
  // Sets starting balances before any access, since a first use would fix them at 0.
  Wallet() {
    EnsureInit(CurrencyType::CASH, SpecialBuildManager::initialCoinBonus());
    EnsureInit(CurrencyType::LVL, 1);
  }
};

}  // namespace

int Currency::Balance(CurrencyType type) {
  return coinMan().GetBalance(type);
}

void Currency::Transaction(CurrencyType type, int value) {
  // Only deductions are dropped; gains still go through.
  if (value < 0 && SpecialBuildManager::disableCoinReduction()) return;
  coinMan().ChangeBy(type, value);
}

CurrencyManager<CurrencyType>& Currency::coinMan() {
  return EngineState<Wallet>();
}
