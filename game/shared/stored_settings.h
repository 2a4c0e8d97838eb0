#pragma once
// Reads and writes of the keys in stored_keys.h, with their ranges checked in one place. A stored
// value that no play can produce (outside its key's range, of another type, a malformed row) reads
// as the key's fallback, so that the game stays playable; the key (never its value, which may be
// anything) is logged once, and the next store of the key repairs the row.
#include <string>
#include <string_view>

#include "game/shared/stored_keys.h"

class StoredSettings {
 public:
  /// The stored value of `key`, or `key.fallback` when it is missing or impossible.
  static int Get(const StoredInt& key);
  /// As above, with the reader's own fallback for a missing or impossible value.
  static int Get(const StoredInt& key, int fallback);
  /// The stored text of `key`, or `fallback` when it is missing, not a text, or longer than the key
  /// allows. The text's form is the reader's to judge.
  static std::string Get(const StoredText& key, std::string_view fallback);
  /// The stored number of `key`, or `fallback` when it is missing, not a decimal number, or not
  /// finite.
  static float Get(const StoredFloat& key, float fallback);
  /// True when `key` holds anything at all, sound or not.
  static bool Has(std::string_view key);

  /// Stores `value` under `key` at once; false (logged by the store) when the write failed. A value
  /// outside the key's range is a fault of the caller and asserts.
  static bool Set(const StoredInt& key, int value);
  static bool Set(const StoredText& key, std::string_view value);
  static bool Set(const StoredFloat& key, float value);
};
