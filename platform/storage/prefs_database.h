#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

/// A stored value; `std::monostate` stands for a kind that this program never writes.
using PrefValue = std::variant<std::monostate, int, float, std::string>;
using PrefTable = std::map<std::string, PrefValue, std::less<>>;

/// An open SQLite file with the table `prefs(key TEXT PRIMARY KEY, value)`. Failures throw
/// `std::runtime_error`.
class PrefsDatabase {
 public:
  /// The failure that is the file's own fault, as opposed to its being locked or out of reach.
  struct Damaged : std::runtime_error {
    using runtime_error::runtime_error;
  };

  /// Creates the file and its table if they are missing.
  explicit PrefsDatabase(const std::string& path);

  PrefTable ReadAll();

  /// Makes the rows of `keys` agree with `values`: all of them or none.
  void Write(const std::set<std::string>& keys, const PrefTable& values);

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};
