/*
 * Checks that settings read from the store are held to the kind, range and length their table
 * entry allows. Impossible values are planted behind the checked interface, through the plain
 * preferences or as raw database rows, and then read through it. Such a read must give a fallback
 * and log one error per damage, until a proper store repairs the row. Sound values and missing
 * keys must pass silently, and the table of keys is itself checked for consistency.
 */
#include "game/shared/stored_settings.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <set>

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "engine/store/settings_store.h"
#include "tests/support/raw_row.h"
#include "tests/support/test_world.h"

namespace {

using engine::Log;
using engine::LogLevel;
using engine::Prefs;
using engine::testing::WriteRawRow;

// A typo in the table (a fallback outside its own range, a key listed twice) would make a missing
// key read as impossible, or two readers share a row.
TEST(StoredKeysTest, EveryFallbackIsSoundAndEveryKeyHasOneEntry) {
  // One set serves both loops, so a name used for a number and again for a text is caught too.
  std::set<std::string_view> names;
  for (const StoredInt* key : stored::kAllInts) {
    SCOPED_TRACE(std::string(key->key));
    EXPECT_FALSE(key->key.empty());
    EXPECT_LE(key->min, key->fallback);
    EXPECT_GE(key->max, key->fallback);
    EXPECT_TRUE(names.insert(key->key).second) << "listed twice";
  }
  for (const StoredText* key : stored::kAllTexts) {
    // A text entry must have room for a full date and time, which takes 19 bytes.
    EXPECT_GE(key->maxBytes, std::string_view("2026-05-06 07:08:09").size());
    EXPECT_TRUE(names.insert(key->key).second) << key->key << " listed twice";
  }
}

class StoredSettingsTest : public ::testing::Test {
 protected:
  engine::testing::TestWorld world;
};

TEST_F(StoredSettingsTest, ImpossibleValuesReadAsTheDefaultAndAreLoggedOnceByKey) {
  // The key is held by reference, so a row must name an entry of the table and not a temporary.
  struct Case {
    const char* name;
    const StoredInt& key;
    // Plants the bad value under the given key name without going through StoredSettings, whose
    // own store is used for the repair.
    std::function<void(const std::string&)> store;
    const char* said;  // how the log line describes the value
  };
  // The wide numbers are chosen for what cutting to 32 bits would do: 4294967301 is 2^32 + 5 and
  // would pass as 5 likes, and the lowest 64-bit number would become 0, a sound setting.
  const std::vector<Case> cases = {
      {"level 0", stored::kLevel, [](const std::string& k) { Prefs::SetInt(k, 0); }, "outside 1 to 45"},
      {"negative level", stored::kLevel, [](const std::string& k) { Prefs::SetInt(k, -7); },
       "outside 1 to 45"},
      {"level past the last", stored::kLevel, [](const std::string& k) { Prefs::SetInt(k, 9999); },
       "outside 1 to 45"},
      {"level as a text", stored::kLevel, [](const std::string& k) { Prefs::SetString(k, "12"); },
       "a text, not a whole number"},
      {"level as NULL", stored::kLevel, [](const std::string& k) { WriteRawRow(k, "1", "NULL"); },
       "a malformed value"},
      {"text marked as an integer", stored::kLikeNum,
       [](const std::string& k) { WriteRawRow(k, "1", "'lots'"); }, "a malformed value"},
      {"negative likes", stored::kLikeNum, [](const std::string& k) { Prefs::SetInt(k, -1); }, "below 0"},
      {"likes as a decimal", stored::kLikeNum, [](const std::string& k) { Prefs::SetFloat(k, 3.5f); },
       "a decimal number"},
      {"skin 4", stored::kHandSkinSelect, [](const std::string& k) { Prefs::SetInt(k, 4); },
       "outside 1 to 3"},
      {"skin 0", stored::kHandSkinSelect, [](const std::string& k) { Prefs::SetInt(k, 0); },
       "outside 1 to 3"},
      {"daily count 0", stored::kDailyCount, [](const std::string& k) { Prefs::SetInt(k, 0); }, "below 1"},
      {"negative theme levels", stored::kSpecialLevel[1], [](const std::string& k) { Prefs::SetInt(k, -2); },
       "outside 0 to 6"},
      {"consent 4", stored::kGDPRStatus, [](const std::string& k) { Prefs::SetInt(k, 4); },
       "outside -1 to 3"},
      // Whole numbers too wide for an int: out of range, never cut down to 32 bits.
      {"level beyond 32 bits", stored::kLevel,
       [](const std::string& k) { WriteRawRow(k, "1", "9223372036854775807"); },
       "a number out of range (outside 1 to 45)"},
      {"likes beyond 32 bits", stored::kLikeNum,
       [](const std::string& k) { WriteRawRow(k, "1", "9223372036854775807"); },
       "a number out of range (outside 0 to 2147483647)"},
      {"likes 2^32 + 5", stored::kLikeNum, [](const std::string& k) { WriteRawRow(k, "1", "4294967301"); },
       "out of range"},
      {"sound below 32 bits", stored::kSettingSound,
       [](const std::string& k) { WriteRawRow(k, "1", "-9223372036854775808"); },
       "a number out of range (outside -2147483648 to 2147483647)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string key(c.key.key);
    StoredSettings::Set(c.key, c.key.fallback);  // a sound row first: its store forgets earlier reports
    c.store(key);
    // Cleared after the damage is planted, so the counts below come from the reads alone.
    Log::Clear();
    EXPECT_EQ(StoredSettings::Get(c.key), c.key.fallback);
    // 3 lies within the range of every key in these rows, so it can serve as a reader's fallback
    // for each of them.
    EXPECT_EQ(StoredSettings::Get(c.key, 3), 3);  // a reader's own fallback serves as well
    // Two reads of the same damaged row have happened by now, yet only the first may report it.
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    ASSERT_FALSE(Log::Entries().empty());
    const std::string& line = Log::Entries().back().text;
    EXPECT_NE(line.find("\"" + key + "\""), std::string::npos) << line;
    // Only part of the line is compared, so a row may give just the words that matter to it.
    EXPECT_NE(line.find(c.said), std::string::npos) << line;
    // The next store repairs the row; a later damage is reported again.
    ASSERT_TRUE(StoredSettings::Set(c.key, c.key.fallback));
    // The repair must also restore the kind: a row that held a text or a decimal is a whole number
    // again.
    EXPECT_EQ(Prefs::KindOf(key), engine::SettingKind::Int);
    // The reader offers 3, but a sound row wins over any fallback and gives the value just stored.
    EXPECT_EQ(StoredSettings::Get(c.key, 3), c.key.fallback);
    c.store(key);
    StoredSettings::Get(c.key);
    // The log was not cleared after the first report, so 2 means one line for each damage.
    EXPECT_EQ(Log::Count(LogLevel::Error), 2);
  }
}

TEST_F(StoredSettingsTest, SoundValuesAndMissingKeysReadWithoutAWord) {
  // Nothing has been stored yet, so these first reads show what missing keys give: the table's
  // fallback, or the reader's own where one is passed.
  EXPECT_EQ(StoredSettings::Get(stored::kLevel), 1);
  EXPECT_EQ(StoredSettings::Get(stored::kGDPRStatus), -1);
  EXPECT_EQ(StoredSettings::Get(stored::kSpecialTheme[0], 1), 1);  // the book's fallback
  EXPECT_EQ(StoredSettings::Get(stored::kRegisterDate, ""), "");
  // Both ends of the range, 1 and 45, count as sound.
  for (int level : {1, 44, 45}) {
    StoredSettings::Set(stored::kLevel, level);
    EXPECT_EQ(StoredSettings::Get(stored::kLevel), level);
  }
  StoredSettings::Set(stored::kSettingSound, -3);  // any number is a sound setting: only 1 is on
  EXPECT_EQ(StoredSettings::Get(stored::kSettingSound), -3);
  StoredSettings::Set(stored::kRegisterDate, "2026-01-30 00:02:00");
  EXPECT_EQ(StoredSettings::Get(stored::kRegisterDate, ""), "2026-01-30 00:02:00");
  EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(StoredSettingsTest, AnOverlongTextReadsAsTheFallback) {
  // 1 << 20 is 1,048,576 bytes against a limit of 64, and the repeated digit makes any copy of the
  // text easy to find in the log.
  Prefs::SetString(std::string(stored::kRegisterDate.key), std::string(1 << 20, '7'));
  EXPECT_EQ(StoredSettings::Get(stored::kRegisterDate, "fallback"), "fallback");
  EXPECT_TRUE(Log::Contains("\"RegisterDate\" holds a text longer than 64 bytes", LogLevel::Error));
  // The opposite mismatch: a whole number stored under a key that should hold a text.
  Prefs::SetInt(std::string(stored::kRegisterDate.key), 20260130);
  EXPECT_EQ(StoredSettings::Get(stored::kRegisterDate, "fallback"), "fallback");
  // The log may name the key and the limit but must not repeat the stored text.
  for (const auto& entry : Log::Entries()) EXPECT_EQ(entry.text.find("7777"), std::string::npos);
}

}  // namespace
