#pragma once

#include <algorithm>
#include <vector>

#include "core/storage/player_pref_data.h"
#include "platform/engine/engine_state.h"

namespace quorin::core {

/// A value that survives a restart. Two with the same key share one stored value.
template <class T>
class SavedData {
 public:
  /// Stores `value` only if the key is new. The listener hears at once what is stored, and then every write.
  SavedData(const std::string& key, const T& value, std::function<void(T)> OnValueChanged = {})
      : _playerPrefData(key, value, std::move(OnValueChanged)) {
    std::vector<std::string>& keys = EngineState<KeyList>().keys;
    if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
  }

  void SetData(const T& value) { _playerPrefData.SetData(value); }
  T GetData() const { return _playerPrefData.GetData(); }

  /// The keys that have been used with this `T`, each once.
  static const std::vector<std::string>& ListOfKeys() { return EngineState<KeyList>().keys; }

 private:
  struct KeyList {
    std::vector<std::string> keys;
  };

  PlayerPrefData<T> _playerPrefData;
};

}  // namespace quorin::core
