/*
 * Opens one account for each entry of the settings and passes balance changes on to it. A change
 * goes first to the account's target and store, and then either to an animation routine that this
 * component runs or straight to the balance on show. A currency's enum value indexes both the
 * accounts and the settings, so the two lists must keep the same order. Initialization has to run
 * before any call that names a currency, as the lookups are range-checked and throw for a missing
 * entry.
 */
#include "core/accounts/account_manager.h"

#include <utility>

#include "platform/scene/singleton.h"

namespace quorin::core {
namespace {

// An empty listener adds nothing, yet the event is still raised for those already subscribed.
// VALUE_UNCHANGED lets listeners tell this first report from a real change.
void Subscribe(CurrencyType::BalanceEvent& event, Ref<Referable> owner,
               AccountManager::BalanceListener listener, double balance) {
  if (listener && owner) {
    event.Add(owner, std::move(listener));
  } else if (listener) {
    event.Add(std::move(listener));
  }
  event.Raise(balance, CoreEnums::ValueChangedState::VALUE_UNCHANGED);
}

}  // namespace

void AccountManager::Initialization() {
  using enum CoreEnums::InstanceBehaviour;
  if (instanceBehaviour == Singleton) KeepPersistentInstance(Instance, *this);
  if (instanceBehaviour == CashedAsInstance) Instance = this;

  // Accounts that are open stay so, since an animation may be running on them.
  const auto& infos = accountManagerSettings->listOfCurrencyInfos;
  // Starting at the current size makes a repeated call add only what is missing: with two accounts
  // open and three entries, only index 2 is opened.
  for (std::size_t index = currencyTypes.size(); index < infos.size(); ++index) {
    currencyTypes.emplace_back(infos[index].enumName, infos[index].currencydefaultAmount);
  }
}

void AccountManager::AddBalance(double amount, Currency currency) {
  CurrencyType& account = AccountOf(currency);
  const auto& info = InfoOf(currency);
  account.SetNewTargetForAccountBalance(amount);
  if (!IsLive()) {
    // Without a live component no routine is started, so the balance on show jumps to the target
    // and both events fire at once.
    account.Settle();
  } else if (!account.IsAnimationRunning()) {
    // A running animation is not started again, since its next step reads the new target by
    // itself.
    StartRoutine(
        account.AnimationForChangingAccountBalance(info.currencyAnimationDuration, info.animationCurve));
  }
}

bool AccountManager::DeductBalance(double amount, Currency currency) {
  // Tests the target and not the balance on show, which may lag. With a target of 100, deducting
  // 100 passes and leaves 0, while 101 is refused and changes nothing.
  const bool isCovered = AccountOf(currency).GetTargetedBalance() - amount >= 0;
  if (isCovered) {
    AddBalance(-amount, currency);
  } else {
    console::Error("Insufficient Balance!!");
  }
  return isCovered;
}

double AccountManager::GetCurrentBalance(Currency currency) const {
  return currencyTypes.at(static_cast<std::size_t>(currency)).GetCurrentBalance();
}

std::string AccountManager::GetNameOfCurrency(Currency currency) const {
  return InfoOf(currency).currencyName;
}

void AccountManager::OnBalanceChangingEvent(BalanceListener OnBalanceChanging, Currency currency,
                                            Ref<Referable> owner) {
  CurrencyType& account = AccountOf(currency);
  Subscribe(account.OnBalanceChangingEvent, owner, std::move(OnBalanceChanging), account.GetShownBalance());
}

void AccountManager::OnBalanceChangingEndEvent(BalanceListener OnBalanceChangeEnd, Currency currency,
                                               Ref<Referable> owner) {
  CurrencyType& account = AccountOf(currency);
  Subscribe(account.OnBalanceChangingEndEvent, owner, std::move(OnBalanceChangeEnd),
            account.GetShownBalance());
}

void AccountManager::OnBalanceChangeEvent(BalanceListener OnBalanceChanging,
                                          BalanceListener OnBalanceChangeEnd, Currency currency,
                                          Ref<Referable> owner) {
  OnBalanceChangingEvent(std::move(OnBalanceChanging), currency, owner);
  OnBalanceChangingEndEvent(std::move(OnBalanceChangeEnd), currency, owner);
}

const AccountManagerSettings::CurrecnyInfo& AccountManager::InfoOf(Currency currency) const {
  return accountManagerSettings->listOfCurrencyInfos.at(static_cast<std::size_t>(currency));
}

void AccountManager::SettleAll() {
  // Stopping a routine midway leaves its account marked as running, and that mark is how the loop
  // below finds the accounts to settle.
  StopAllRoutines();
  for (CurrencyType& account : currencyTypes) {
    if (account.IsAnimationRunning()) account.Settle();
  }
}

}  // namespace quorin::core
