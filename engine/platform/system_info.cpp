/*
 * Answers which language the player uses and keeps the wish to hold the screen on. Language
 * returns a language set by code if there is one; otherwise it goes through the environment
 * variables and hands the first usable locale to LanguageFromLocale, which maps its code by table,
 * with Chinese handled apart. Both settings live in one shared state that the class-wide reset
 * clears. The screen wish reaches SDL only while a window is open.
 */
#include "engine/platform/system_info.h"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/statics.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

struct LanguageCode {
  std::string_view code;  // ISO 639-1, with the ISO 639-2 codes that glibc locales use beside them
  SystemLanguage language;
};

// Several codes may lead to one language, such as "nb", "nn" and "no". "zh" is absent because
// LanguageFromLocale sends it to Chinese before searching here.
constexpr LanguageCode kLanguageCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
};

// Indexed by the enum's value, so the order must follow SystemLanguage exactly; a new language
// needs its name at the same place.
constexpr std::array<std::string_view, static_cast<size_t>(SystemLanguage::Unknown) + 1> kNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};

struct InfoState {
  // Empty means that no language was set by code and the environment decides.
  std::optional<SystemLanguage> language;
  bool keepScreenOn = false;
};

InfoState& State() {
  static InfoState state;
  return state;
}

const StaticReset kReset("SystemInfo", [] { State() = InfoState{}; });

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    // Changes ASCII letters only, so the result does not depend on the process's C locale.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

SystemLanguage Chinese(std::string_view rest) {
  // rest is what follows "zh": region, script and modifier in any of the forms locales use.
  const std::string r = Lower(rest);
  auto has = [&](std::string_view part) { return r.find(part) != std::string::npos; };
  // Regions are matched with their separator, so "_TW.UTF-8" counts but a stray "tw" elsewhere
  // does not. Script names such as "hant" match anywhere.
  if (has("hant") || has("_tw") || has("-tw") || has("_hk") || has("-hk") || has("_mo") || has("-mo")) {
    return SystemLanguage::ChineseTraditional;
  }
  if (has("hans") || has("_cn") || has("-cn") || has("_sg") || has("-sg"))
    return SystemLanguage::ChineseSimplified;
  // A bare "zh", or a region not listed above, says nothing about the script.
  return SystemLanguage::Chinese;
}

bool IsNoLanguage(std::string_view value) {
  // "C.UTF-8" names an encoding but no language, so it counts as unset like "C" itself.
  return value.empty() || value == "C" || value == "POSIX" || value.starts_with("C.") ||
         value.starts_with("C@");
}

}  // namespace

SystemLanguage SystemInfo::LanguageFromLocale(std::string_view locale) {
  // Cuts at the first separator: "pt_BR.UTF-8" gives "pt" and so Portuguese. Without a separator
  // the whole text is the code.
  const size_t end = locale.find_first_of("_-.@");
  const std::string code = Lower(locale.substr(0, end));
  if (code.empty()) return SystemLanguage::Unknown;
  if (code == "zh") return Chinese(end == std::string_view::npos ? std::string_view{} : locale.substr(end));
  for (const auto& entry : kLanguageCodes) {
    if (entry.code == code) return entry.language;
  }
  return SystemLanguage::Unknown;
}

SystemLanguage SystemInfo::LanguageFromEnvironment() {
  // Tried in this order, skipping variables that are unset or name no language: with LC_ALL "C"
  // and LANG "fr_FR", the answer is French.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* raw = std::getenv(name);
    if (!raw) continue;
    std::string_view value = raw;
    // LANGUAGE is a priority list "de:en"; its first entry is the player's choice.
    if (std::string_view(name) == "LANGUAGE") value = value.substr(0, value.find(':'));
    if (IsNoLanguage(value)) continue;
    // The first real locale decides even when its language is not in the table; the result is then
    // Unknown and later variables are not tried.
    return LanguageFromLocale(value);
  }
  return SystemLanguage::Unknown;
}

SystemLanguage SystemInfo::Language() {
  if (State().language) return *State().language;
  // Read afresh on each call and not stored, so ClearLanguage takes effect at once.
  return LanguageFromEnvironment();
}

void SystemInfo::SetLanguage(SystemLanguage language) { State().language = language; }
void SystemInfo::ClearLanguage() { State().language.reset(); }

std::string_view SystemInfo::LanguageName(SystemLanguage language) {
  const auto index = static_cast<size_t>(language);
  // The bound check covers values cast from outside the enum.
  return index < kNames.size() ? kNames[index] : "Unknown";
}

void SystemInfo::SetKeepScreenOn(bool on) {
  // Stored before the headless return, so KeepScreenOn reports the wish even where no screen saver
  // is touched.
  State().keepScreenOn = on;
  if (Platform::IsHeadless()) return;
  if (on) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

bool SystemInfo::KeepScreenOn() { return State().keepScreenOn; }

}  // namespace engine
