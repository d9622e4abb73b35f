/*
 * Keeps the preferences in memory and notes which keys have changed. The free functions forward to
 * the Store, whose constructor loads the database; after that, reads and changes touch memory
 * alone until Save hands the changed keys to PrefsDatabase. A damaged file is renamed and the
 * values start out empty, while other trouble in loading turns saving off for that Store.
 */
#include "platform/storage/prefs.h"

#include <filesystem>

#include "platform/engine/device.h"
#include "platform/engine/engine_state.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs_database.h"

namespace {

/// Renames the file to a name that nothing has yet, and returns that name.
std::string SetAside(const std::string& path) {
  std::string aside = path + ".damaged";
  // If prefs.db.damaged is taken, the next names tried are prefs.db.damaged-2 and
  // prefs.db.damaged-3.
  for (int number = 2; files::Exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);
  std::filesystem::rename(path, aside);
  return aside;
}

class Store {
 public:
  Store() {
    try {
      Load();
    } catch (const std::exception& error) {
      // A game that began without the stored progress must not write over it.
      _isMemoryOnly = true;
      console::Error("The preferences in {} cannot be read, so nothing will be saved: {}", _path,
                     error.what());
    }
  }

  template <class T>
  T Get(std::string_view key, T fallback) const {
    const auto entry = _values.find(key);
    // The kinds are not converted: a stored int 3 read as a float gives the fallback.
    const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
  }

  bool Has(std::string_view key) const { return _values.contains(key); }

  void Set(std::string_view key, PrefValue value) {
    const auto entry = _values.find(key);
    if (entry != _values.end() && entry->second == value) return;
    _values[std::string(key)] = std::move(value);
    _changedKeys.emplace(key);
  }

  void Delete(std::string_view key) {
    // The key is noted although its value is gone: a changed key without a value is what tells
    // PrefsDatabase to delete the row.
    if (_values.erase(std::string(key)) > 0) _changedKeys.emplace(key);
  }

  void DeleteAll() {
    for (const auto& [key, value] : _values) _changedKeys.insert(key);
    _values.clear();
  }

  void Save() {
    if (_isMemoryOnly || _changedKeys.empty()) return;
    try {
      files::CreateFolderOf(_path);
      PrefsDatabase(_path).Write(_changedKeys, _values);
      // Reached only when the write succeeded, so after a failure the next Save tries the same
      // keys again.
      _changedKeys.clear();
    } catch (const std::exception& error) {
      console::Error("The preferences cannot be saved to {}: {}", _path, error.what());
    }
  }

 private:
  void Load() {
    if (_isMemoryOnly || !files::Exists(_path)) return;
    try {
      // The temporary connection is closed before the handler below runs, so the file is no longer
      // open here when it is renamed.
      _values = PrefsDatabase(_path).ReadAll();
    } catch (const PrefsDatabase::Damaged& error) {
      console::Error("The preferences are damaged ({}) and were set aside as {}", error.what(),
                     SetAside(_path));
    }
  }

  const std::string _path = Device::Current().dataFolder + "/prefs.db";
  // Without a data folder there is no usable path, so Load and Save both return before touching
  // the disk.
  bool _isMemoryOnly = Device::Current().dataFolder.empty();
  PrefTable _values;
  std::set<std::string> _changedKeys;
};

}  // namespace

int prefs::GetInt(std::string_view key, int fallback) {
  return EngineState<Store>().Get(key, fallback);
}

float prefs::GetFloat(std::string_view key, float fallback) {
  return EngineState<Store>().Get(key, fallback);
}

std::string prefs::GetString(std::string_view key, std::string_view fallback) {
  // The fallback's type selects the kind to look for, and the store holds std::string, not views.
  return EngineState<Store>().Get(key, std::string(fallback));
}

void prefs::SetInt(std::string_view key, int value) {
  EngineState<Store>().Set(key, value);
}

void prefs::SetFloat(std::string_view key, float value) {
  EngineState<Store>().Set(key, value);
}

void prefs::SetString(std::string_view key, std::string_view value) {
  EngineState<Store>().Set(key, std::string(value));
}

bool prefs::HasKey(std::string_view key) {
  return EngineState<Store>().Has(key);
}

void prefs::DeleteKey(std::string_view key) {
  EngineState<Store>().Delete(key);
}

void prefs::DeleteAll() {
  EngineState<Store>().DeleteAll();
}

void prefs::Save() {
  EngineState<Store>().Save();
}
