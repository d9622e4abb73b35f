#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/storage/player_pref_data.h"
#include "platform/engine/engine_state.h"

namespace quorin::core {

/// A value that survives a restart. Two with the same key share one stored value.
template <class T>
class SavedData {
 public:
  /// Stores `value` only if the key is new.
  SavedData(const std::string& key, const T& value) : _playerPrefData(key, value) { Register(key); }

  /// As above, and then `OnValueChanged` of `owner` hears at once what is stored, and then every write, until
  /// it is removed from `OnValueChangedEvent()` or its owner dies.
  template <class Owner, class Method>
  SavedData(const std::string& key, const T& value, Owner owner, Method OnValueChanged)
      : _playerPrefData(key, value, owner, OnValueChanged) {
    Register(key);
  }

  void SetData(const T& value) { _playerPrefData.SetData(value); }
  T GetData() const { return _playerPrefData.GetData(); }

  Event<T>& OnValueChangedEvent() { return _playerPrefData.OnValueChangedEvent; }

  /// The keys that have been used with this `T`, each once.
  static const std::vector<std::string>& ListOfKeys() { return EngineState<KeyList>().keys; }

 private:
  struct KeyList {
    std::vector<std::string> keys;
  };

  static void Register(const std::string& key) {
    std::vector<std::string>& keys = EngineState<KeyList>().keys;
    if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
  }

  PlayerPrefData<T> _playerPrefData;
  /// Stays empty: a saved value keeps nothing in a binary file.
  std::shared_ptr<BinaryData<T>> _binaryData;
};

}  // namespace quorin::core
