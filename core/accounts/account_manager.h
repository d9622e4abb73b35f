#pragma once

#include <deque>
#include <functional>

#include "core/accounts/account_manager_settings.h"
#include "core/accounts/currency_type.h"
#include "platform/scene/component.h"

namespace quorin::core {

/// A wallet with one saved, animated balance for each currency of its settings.
///
/// A change is stored at once, and the balance on show counts up to it in steps. When the manager is disabled
/// or destroyed, or the game quits, the balance on show goes straight to the stored one.
class AccountManager final : public Component {
 public:
  using Currency = AccountManagerCurrencyEnum;
  using CurrencyType = core::CurrencyType;
  using BalanceListener = std::function<void(double balance, CoreEnums::ValueChangedState)>;

  static inline Ref<AccountManager> Instance;

  /// Makes the manager known and opens the accounts. It runs when the component is created.
  void Initialization();

  void AddBalance(double amount, Currency currency = Currency::DEFAULT);
  /// Refuses, with an error, an amount that the balance will not cover once its animation has ended.
  bool DeductBalance(double amount, Currency currency = Currency::DEFAULT);

  /// The stored balance, which every change reaches at once.
  double GetCurrentBalance(Currency currency = Currency::DEFAULT) const;
  std::string GetNameOfCurrency(Currency currency = Currency::DEFAULT) const;

  // Each of these subscribes, for as long as `owner` lives if one is given, and then tells every subscriber
  // of the event, old and new, the balance on show.

  /// To every step of a change.
  void OnBalanceChangingEvent(BalanceListener OnBalanceChanging, Currency currency = Currency::DEFAULT,
                              Ref<Referable> owner = {});
  /// To the end of every change.
  void OnBalanceChangingEndEvent(BalanceListener OnBalanceChangeEnd, Currency currency = Currency::DEFAULT,
                                 Ref<Referable> owner = {});
  void OnBalanceChangeEvent(BalanceListener OnBalanceChanging, BalanceListener OnBalanceChangeEnd,
                            Currency currency = Currency::DEFAULT, Ref<Referable> owner = {});

  void OnCreate() override { Initialization(); }
  void OnDisable() override { SettleAll(); }
  void OnQuit() override { SettleAll(); }

  CoreEnums::InstanceBehaviour instanceBehaviour = CoreEnums::InstanceBehaviour::UseAsReference;
  Ref<AccountManagerSettings> accountManagerSettings;  ///< Made with `MakeAsset`, for a `Singleton`.

  std::deque<CurrencyType> currencyTypes;  ///< The accounts, in the order of the settings.

 private:
  CurrencyType& AccountOf(Currency currency) { return currencyTypes.at(static_cast<std::size_t>(currency)); }
  const AccountManagerSettings::CurrecnyInfo& InfoOf(Currency currency) const;
  void SettleAll();
};

}  // namespace quorin::core
