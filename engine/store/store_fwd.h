#pragma once
// Forward declarations of the stored-settings module, for headers that only pass these types around.

namespace engine {

class SettingsStore;
class SettingsFile;
class Prefs;
struct StoreOpenResult;
enum class SettingKind;

}  // namespace engine
