#pragma once

#include <string>
#include <string_view>

/// The preferences store: integers, floats and texts by key, which outlive the process.
///
/// Values live in memory and reach `prefs.db` in the device's data folder on `Save`, on focus loss and on
/// quit. A key that is missing, or holds another kind of value, reads as the fallback. Trouble with the file
/// is a console error, and the game plays on from memory.
namespace prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the changed keys in one transaction: a kill at any moment leaves the last saved state whole.
void Save();

}  // namespace prefs
