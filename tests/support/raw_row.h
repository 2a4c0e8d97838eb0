#pragma once
// Writes one row of the open store as an edit from outside the game would: any type mark, any SQL
// value (NULL, a text marked as an integer, an integer beyond 32 bits).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "engine/store/prefs.h"
#include "engine/store/settings_store.h"

namespace engine::testing {

inline void WriteRawRow(const std::string& key, const char* mark, const char* value) {
  Prefs::Save();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(Prefs::Store().Path().c_str(), &db), SQLITE_OK);
  const std::string sql =
      "INSERT OR REPLACE INTO settings(key, type, value) VALUES('" + key + "', " + mark + ", " + value + ")";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

}  // namespace engine::testing
