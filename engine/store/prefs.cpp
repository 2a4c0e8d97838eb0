/*
 * Keeps a single settings store behind static calls and forwards key reads and writes to it. Open
 * puts a file-backed store in place and, if it is persistent, ties checkpoints to the
 * application's pause and quit events; Close undoes both. Whenever no store is open, the first
 * call that needs one creates it in memory.
 */
#include "engine/store/prefs.h"

#include <memory>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/store/settings_file.h"
#include "engine/store/settings_store.h"

namespace engine {
namespace {

struct PrefsState {
  std::unique_ptr<SettingsStore> store;
  int pauseListener = 0;
  int quitListener = 0;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

const StaticReset kPrefsReset("Prefs", [] { Prefs::Close(); });

}  // namespace

void Prefs::Open(const std::filesystem::path& dir) {
  // The old store must go first: it holds its folder's lock, so reopening the same folder would
  // find it held elsewhere and fall back to a copy.
  Close();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::filesystem::path file = dir / kFileName;
  auto& s = State();
  if (ec) {
    Log::Error(
        "settings: cannot create the folder {} for {} ({}); playing on in-memory settings, progress will "
        "not be kept",
        dir.string(), file.string(), ec.message());
    Application::ReportFault();
    s.store = SettingsStore::OpenInMemory();
  } else {
    s.store = SettingsFile::Open(file);
  }
  if (!s.store || s.store->IsInMemory()) return;
  s.pauseListener = Application::AddPauseListener([](bool paused) {
    if (paused) Store().Checkpoint();
  });
  s.quitListener = Application::AddQuitListener([] {
    Store().Checkpoint();
    SettingsFile::RefreshBackup(Store());
  });
}

void Prefs::Close() {
  auto& s = State();
  // An id of 0 means nothing was registered, as with an in-memory store, so a repeated Close is
  // harmless.
  if (s.pauseListener) Application::RemoveListener(s.pauseListener);
  if (s.quitListener) Application::RemoveListener(s.quitListener);
  // Destroys the store, which releases its folder lock, and zeroes the ids.
  s = PrefsState{};
}

// Looks at the state directly, since going through Store() would create a store just to answer.
bool Prefs::IsPersistent() { return State().store && !State().store->IsInMemory(); }

SettingsStore& Prefs::Store() {
  auto& s = State();
  if (!s.store) s.store = SettingsStore::OpenInMemory();
  return *s.store;
}

bool Prefs::SetInt(std::string_view key, int value) { return Store().SetInt(key, value); }
bool Prefs::SetFloat(std::string_view key, float value) { return Store().SetFloat(key, value); }
bool Prefs::SetString(std::string_view key, std::string_view value) { return Store().SetString(key, value); }
int Prefs::GetInt(std::string_view key, int fallback) { return Store().GetInt(key, fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) { return Store().GetFloat(key, fallback); }
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return Store().GetString(key, fallback);
}
bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }
SettingKind Prefs::KindOf(std::string_view key) { return Store().KindOf(key); }
bool Prefs::DeleteKey(std::string_view key) { return Store().DeleteKey(key); }
bool Prefs::DeleteAll() { return Store().DeleteAll(); }
bool Prefs::Save() { return Store().Checkpoint(); }

}  // namespace engine
