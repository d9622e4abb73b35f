#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/event.h"
#include "toolkit/reflection/members.h"
#include "toolkit/storage/hard_data.h"

/// A ledger with one stored balance for each value of the enumeration `T`.
template <Described T>
class CurrencyManager {
 public:
  /// One currency's balance. It reaches the store when it is first read or written.
  class CurrencyNatural {
   public:
    CurrencyNatural(T ID, int initValue) : id(ID), initialValue(initValue) {}

    int balance() { return Stored(); }

    void SetBalance(int balance) {
      Stored().SetValue(balance);
      onBalanceChanged.RaiseUnguarded();
    }

    /// False for a deduction below zero, and for a gain past the largest integer.
    bool IsChangeValid(int value) {
      const std::int64_t result = std::int64_t{balance()} + value;
      return value < 0 ? result >= 0 : result <= std::numeric_limits<int>::max();
    }

    /// False when the change is not valid and has been left out.
    bool ChangeValueBy(int value) {
      if (!IsChangeValid(value)) return false;
      SetBalance(balance() + value);
      return true;
    }

    const T id;
    const int initialValue;  ///< What a device starts with; a stored balance wins over it.
    const std::string idText = reflection::NameOf(id);
    const std::string hardDataID = fmt::format("BALANCE_{}_{}", reflection::TypeName<T>(), idText);
    Event<> onBalanceChanged;

   private:
    VEKT::HardData<int>& Stored() {
      return _balance ? *_balance : _balance.emplace(hardDataID, initialValue);
    }

    std::optional<VEKT::HardData<int>> _balance;
  };

  /// Gives a currency its starting balance, unless it has been used already. Others start at 0.
  void EnsureInit(T id, int ini) { _naturals.try_emplace(id, id, ini); }

  int GetBalance(T id) { return Natural(id).balance(); }

  /// False when the change is refused; then no listener hears of it.
  bool ChangeBy(T id, int change) { return Natural(id).ChangeValueBy(change); }

  /// `onChange` is whatever `Event::Add` takes. A listener's exception reaches whoever made the change.
  template <class... Listener>
  void AddListner_BalanceChanged(T id, Listener... onChange) {
    Natural(id).onBalanceChanged.Add(onChange...);
  }

  template <class Method>
  void RemoveListner_BalanceChanged(T id, Ref<Referable> owner, Method onChange) {
    Natural(id).onBalanceChanged.Remove(owner, onChange);
  }

 private:
  CurrencyNatural& Natural(T id) {
    EnsureInit(id, 0);
    return _naturals.at(id);
  }

  std::map<T, CurrencyNatural> _naturals;
};
