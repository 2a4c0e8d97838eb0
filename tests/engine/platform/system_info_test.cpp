/*
 * Checks how the system language is chosen: a locale string maps to a language, the environment
 * variables are searched for a usable locale, and an override set by the program beats both.
 * Environment variables belong to the whole process, so the tests that change them hold an
 * Environment object, which saves the old values first and restores them when it goes out of
 * scope.
 */
#include "engine/platform/system_info.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/test_world.h"

namespace engine {
namespace {

TEST(SystemLanguageTest, LocalesMapToLanguages) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  // For Chinese, the script or territory picks the variant: CN, SG and Hans give simplified, TW,
  // HK and Hant traditional, and a bare zh stays plain Chinese. Elsewhere encoding, modifier and
  // territory make no difference, nor does the case of the letters.
  const Case cases[] = {
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_HK.Big5", SystemLanguage::ChineseTraditional},
      {"zh-Hant-TW", SystemLanguage::ChineseTraditional},
      {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh", SystemLanguage::Chinese},
      {"en_US.UTF-8", SystemLanguage::English},
      {"de_DE@euro", SystemLanguage::German},
      {"ja_JP.eucJP", SystemLanguage::Japanese},
      {"ko_KR", SystemLanguage::Korean},
      {"ru_RU.KOI8-R", SystemLanguage::Russian},
      {"es_MX", SystemLanguage::Spanish},
      {"pt_BR", SystemLanguage::Portuguese},
      {"nb_NO", SystemLanguage::Norwegian},
      {"EN_gb", SystemLanguage::English},
      {"xx_YY", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemInfo::LanguageFromLocale(c.locale), c.language) << c.locale;
  EXPECT_EQ(SystemInfo::LanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
  EXPECT_EQ(SystemInfo::LanguageName(SystemLanguage::English), "English");
}

// Sets the four variables for one case and puts the previous values back afterwards.
class Environment {
 public:
  Environment() {
    for (const char* name : kNames) {
      const char* v = std::getenv(name);
      // An unset variable is stored as nullopt, apart from one set to an empty string, so that
      // each can be put back exactly as it was.
      saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    }
  }
  ~Environment() {
    for (size_t i = 0; i < std::size(kNames); ++i) Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
  }
  // A null value removes the variable; an empty string sets it to empty. The table below relies on
  // the difference.
  static void Set(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // saved_ is filled in this order and read back by the same index.
  static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

 private:
  std::vector<std::optional<std::string>> saved_;
};

TEST(SystemLanguageTest, TheFirstMeaningfulVariableDecides) {
  struct Case {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    SystemLanguage expected;
  };
  // The columns stand in order of precedence. LANGUAGE may be a list, of which ja:en yields its
  // first entry. Empty values, C and POSIX name no language and pass the choice on: with LC_ALL
  // set to C, the zh_TW in LANG decides. If nothing is left, the result is Unknown.
  const Case cases[] = {
      {"ja:en", "de_DE.UTF-8", nullptr, "en_US.UTF-8", SystemLanguage::Japanese},
      {nullptr, "de_DE.UTF-8", "fr_FR", "en_US.UTF-8", SystemLanguage::German},
      {"", "", "fr_FR", "en_US.UTF-8", SystemLanguage::French},
      {nullptr, "C", nullptr, "zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {nullptr, "C.UTF-8", "POSIX", nullptr, SystemLanguage::Unknown},
      {nullptr, nullptr, nullptr, nullptr, SystemLanguage::Unknown},
  };
  Environment restore;
  for (const Case& c : cases) {
    Environment::Set("LANGUAGE", c.language);
    Environment::Set("LC_ALL", c.lcAll);
    Environment::Set("LC_MESSAGES", c.lcMessages);
    Environment::Set("LANG", c.lang);
    EXPECT_EQ(SystemInfo::LanguageFromEnvironment(), c.expected)
        << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}

TEST(SystemLanguageTest, AnOverrideWinsUntilCleared) {
  testing::TestWorld world;
  Environment restore;
  // LANGUAGE outranks LC_ALL, so a value left over from the machine running the test would hide
  // the Korean locale set next.
  Environment::Set("LANGUAGE", nullptr);
  Environment::Set("LC_ALL", "ko_KR.UTF-8");
  SystemInfo::SetLanguage(SystemLanguage::Portuguese);
  EXPECT_EQ(SystemInfo::Language(), SystemLanguage::Portuguese);
  SystemInfo::ClearLanguage();
  EXPECT_EQ(SystemInfo::Language(), SystemLanguage::Korean);
}

}  // namespace
}  // namespace engine
