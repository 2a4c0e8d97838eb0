#pragma once
// What the system tells about itself: the player's language, and whether the screen is kept on.
//
// The language comes from the first of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG
// that is set to something other than "C" or "POSIX". Of a locale "ll_RR.codeset@modifier" the
// language code ll (ISO 639) decides, e.g. "de" German, "ja" Japanese, "ko" Korean, "ru" Russian,
// "es" Spanish, "pt" Portuguese, "en" English; for Chinese the region or script decides: "zh_CN",
// "zh_SG" and "zh@Hans" or "zh_Hans" are ChineseSimplified, "zh_TW", "zh_HK", "zh_MO" and
// "zh_Hant" ChineseTraditional, a bare "zh" Chinese. Codes not in the table, and no setting at
// all, are Unknown. The full table is kLanguageCodes in system_info.cpp.
#include <string_view>

namespace engine {

// clang-format off
enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
  Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
  Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
  Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
  ChineseTraditional, Unknown,
};
// clang-format on

class SystemInfo {
 public:
  /// The language set by SetLanguage, else the environment's (read at each call).
  static SystemLanguage Language();
  /// Replaces what the environment says (a command-line choice, a test); Unknown included.
  static void SetLanguage(SystemLanguage language);
  /// Goes back to reading the environment.
  static void ClearLanguage();
  /// The environment's language as described above.
  static SystemLanguage LanguageFromEnvironment();
  /// The language of one locale or LANGUAGE entry, e.g. "zh_TW.UTF-8" -> ChineseTraditional.
  static SystemLanguage LanguageFromLocale(std::string_view locale);
  /// "Chinese", "ChineseSimplified", "English", "Japanese", ... "Unknown".
  static std::string_view LanguageName(SystemLanguage language);

  /// Keeps the display from dimming or locking while the game runs (window: SDL's screen saver
  /// off; headless: only remembered).
  static void SetKeepScreenOn(bool on);
  static bool KeepScreenOn();
};

}  // namespace engine
