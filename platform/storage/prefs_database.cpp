/*
 * Maps preferences to rows of an SQLite table. Check turns status codes into exceptions and
 * decides whether the file itself is to blame; Statement wraps one prepared statement, to be bound
 * from left to right and then stepped. Each Statement must be gone before the connection closes,
 * because sqlite3_close refuses while one is open.
 */
#include "platform/storage/prefs_database.h"

#include <sqlite3.h>

#include <utility>

namespace {

// How long a call waits for another connection's lock before it fails as busy.
constexpr int kLockPatienceMilliseconds = 250;

void Check(sqlite3* connection, int status) {
  if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
  // Our statements are fixed, so a plain error means that the table has another shape.
  if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) {
    throw PrefsDatabase::Damaged(sqlite3_errmsg(connection));
  }
  // A locked or unreachable file ends up here, so callers do not mistake it for a damaged one.
  throw std::runtime_error(sqlite3_errmsg(connection));
}

class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) : _connection(connection) {
    // If this throws, the destructor does not run, but a failed prepare leaves a null statement
    // and so nothing to finalize.
    Check(connection, sqlite3_prepare_v2(connection, sql, -1, &_statement, nullptr));
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(_statement); }

  /// Fills the next `?`.
  Statement& Bind(const PrefValue& value) {
    // SQLite numbers its placeholders from 1, hence the increment before use. A std::monostate
    // matches none of the cases below and leaves the placeholder NULL.
    const int place = ++_boundCount;
    int status = SQLITE_OK;
    if (const auto* whole = std::get_if<int>(&value)) status = sqlite3_bind_int(_statement, place, *whole);
    if (const auto* real = std::get_if<float>(&value)) status = sqlite3_bind_double(_statement, place, *real);
    if (const auto* text = std::get_if<std::string>(&value)) {
      status =
          sqlite3_bind_text64(_statement, place, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    Check(_connection, status);
    return *this;
  }

  /// Runs on to the next row; false when there is none.
  bool Step() {
    const int status = sqlite3_step(_statement);
    Check(_connection, status);
    return status == SQLITE_ROW;
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : "";
  }

  PrefValue Value(int column) const {
    const int kind = sqlite3_column_type(_statement, column);
    if (kind == SQLITE_TEXT) return Text(column);
    if (kind == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(_statement, column));
    const sqlite3_int64 whole = sqlite3_column_int64(_statement, column);
    // A whole number that does not fit, such as 3000000000, becomes std::monostate instead of
    // wrapping, and so reads as the fallback.
    if (kind == SQLITE_INTEGER && std::in_range<int>(whole)) return static_cast<int>(whole);
    return {};
  }

 private:
  sqlite3* _connection;
  sqlite3_stmt* _statement = nullptr;
  int _boundCount = 0;
};

}  // namespace

PrefsDatabase::PrefsDatabase(const std::string& path) : _connection(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open(path.c_str(), &connection);
  // Taken over before the check, since a failed open can still return a handle that must be closed
  // and that holds the error message.
  _connection.reset(connection);
  Check(connection, status);
  sqlite3_busy_timeout(connection, kLockPatienceMilliseconds);
  // This first statement makes SQLite read the file, so one that is no database is reported here
  // as Damaged.
  Statement(connection, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)").Step();
}

PrefTable PrefsDatabase::ReadAll() {
  Statement health(_connection.get(), "PRAGMA integrity_check(1)");
  if (health.Step() && health.Text(0) != "ok") throw Damaged("it fails the integrity check");

  PrefTable values;
  for (Statement rows(_connection.get(), "SELECT key, value FROM prefs"); rows.Step();) {
    values[rows.Text(0)] = rows.Value(1);
  }
  return values;
}

void PrefsDatabase::Write(const std::set<std::string>& keys, const PrefTable& values) {
  sqlite3* connection = _connection.get();
  // After a failure, closing the connection rolls the transaction back.
  Statement(connection, "BEGIN IMMEDIATE").Step();
  for (const std::string& key : keys) {
    if (const auto entry = values.find(key); entry != values.end()) {
      // The key is the primary key, so this inserts a new row or replaces the old one.
      Statement(connection, "REPLACE INTO prefs(key, value) VALUES(?, ?)")
          .Bind(key)
          .Bind(entry->second)
          .Step();
    } else {
      Statement(connection, "DELETE FROM prefs WHERE key = ?").Bind(key).Step();
    }
  }
  Statement(connection, "COMMIT").Step();
}
