#include "game/shared/stored_settings.h"

#include <fmt/format.h>

#include <cassert>
#include <climits>
#include <cmath>
#include <set>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/store/prefs.h"
#include "engine/store/settings_store.h"

using engine::Prefs;
using engine::SettingKind;

namespace {

// Keys already reported in this run: a setting read on every access must not fill the log.
std::set<std::string, std::less<>>& Reported() {
  static std::set<std::string, std::less<>> reported;
  return reported;
}

const engine::StaticReset kReset("StoredSettings", [] { Reported().clear(); });

// `what` says how the value is impossible; the value itself stays out of the log.
void ReportOnce(std::string_view key, std::string_view what) {
  if (!Reported().emplace(key).second) return;
  engine::Log::Error(
      "settings: stored \"{}\" holds {}; playing with its default until the game next stores it", key, what);
}

// How a value of `kind` read as `wanted` is described in the log.
std::string Mismatch(SettingKind kind, std::string_view wanted) {
  switch (kind) {
    case SettingKind::Int:
    case SettingKind::WideInt:
      return fmt::format("a whole number, not {}", wanted);
    case SettingKind::Float:
      return fmt::format("a decimal number, not {}", wanted);
    case SettingKind::String:
      return fmt::format("a text, not {}", wanted);
    default:
      return "a malformed value (its row's type mark and value disagree)";
  }
}

// True when `key`, holding a value of `kind`, holds one of `wanted`; reports the key when it holds
// something else.
bool Holds(std::string_view key, SettingKind kind, SettingKind wanted, std::string_view wantedName) {
  if (kind == SettingKind::None || kind == wanted) return kind == wanted;
  ReportOnce(key, Mismatch(kind, wantedName));
  return false;
}

}  // namespace

int StoredSettings::Get(const StoredInt& key) { return Get(key, key.fallback); }

int StoredSettings::Get(const StoredInt& key, int fallback) {
  const SettingKind kind = Prefs::KindOf(key.key);
  // A whole number too wide for an int is outside every key's range, whichever its sign.
  const bool wide = kind == SettingKind::WideInt;
  if (!wide && !Holds(key.key, kind, SettingKind::Int, "a whole number")) return fallback;
  const int value = wide ? fallback : Prefs::GetInt(key.key, fallback);
  if (!wide && value >= key.min && value <= key.max) return value;
  ReportOnce(key.key, key.max == INT_MAX && !wide
                          ? fmt::format("a number out of range (below {})", key.min)
                          : fmt::format("a number out of range (outside {} to {})", key.min, key.max));
  return fallback;
}

std::string StoredSettings::Get(const StoredText& key, std::string_view fallback) {
  if (!Holds(key.key, Prefs::KindOf(key.key), SettingKind::String, "a text")) return std::string(fallback);
  std::string value = Prefs::GetString(key.key, fallback);
  if (value.size() <= key.maxBytes) return value;
  ReportOnce(key.key, fmt::format("a text longer than {} bytes", key.maxBytes));
  return std::string(fallback);
}

float StoredSettings::Get(const StoredFloat& key, float fallback) {
  if (!Holds(key.key, Prefs::KindOf(key.key), SettingKind::Float, "a decimal number")) return fallback;
  const float value = Prefs::GetFloat(key.key, fallback);
  if (std::isfinite(value)) return value;
  ReportOnce(key.key, "a number that is not finite");
  return fallback;
}

bool StoredSettings::Has(std::string_view key) { return Prefs::HasKey(key); }

bool StoredSettings::Set(const StoredInt& key, int value) {
  assert(value >= key.min && value <= key.max && "StoredSettings::Set: the value is outside its key's range");
  Reported().erase(std::string(key.key));
  return Prefs::SetInt(key.key, value);
}

bool StoredSettings::Set(const StoredText& key, std::string_view value) {
  assert(value.size() <= key.maxBytes && "StoredSettings::Set: the text is longer than its key allows");
  Reported().erase(std::string(key.key));
  return Prefs::SetString(key.key, value);
}

bool StoredSettings::Set(const StoredFloat& key, float value) {
  assert(std::isfinite(value) && "StoredSettings::Set: the number is not finite");
  Reported().erase(std::string(key.key));
  return Prefs::SetFloat(key.key, value);
}
