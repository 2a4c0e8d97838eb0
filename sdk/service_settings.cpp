/*
 * Builds the settings for the outside services in layers: placeholders first, then whatever the
 * two JSON files give. Read turns each file into a Source, whose values stay null when the file
 * yields nothing, and Find asks the data folder's Source before the shipped one for each dotted
 * path. The kTextFields table ties a text setting to its member, its form check and the service it
 * can switch off, so one loop in Load handles them all. Numbers, the consent region and the
 * variables follow with checks of their own, and a bad value there leaves the default in place.
 */
#include "sdk/service_settings.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/platform/browser.h"
#include "engine/resources/json_text.h"

namespace sdk {
namespace fs = std::filesystem;
using nlohmann::json;

namespace forms {
namespace {
// The length must match exactly: a text of 21 or 23 characters fails DevKey even when each
// character passes. `ok` is a plain function pointer, so a lambda given here must capture nothing.
bool All(std::string_view v, size_t length, bool (*ok)(char)) {
  return v.size() == length && std::all_of(v.begin(), v.end(), ok);
}
// These tests compare against ASCII ranges, so the bytes of an accented UTF-8 letter fail all
// three.
bool Alnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool LowerAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

bool DevKey(std::string_view v) { return All(v, 22, Alnum); }
bool SdkKey(std::string_view v) {
  return All(v, 86, [](char c) { return Alnum(c) || c == '_' || c == '-'; });
}
bool AdUnitId(std::string_view v) {
  return All(v, 16, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}
bool AppToken(std::string_view v) { return All(v, 12, LowerAlnum); }
// The empty test must come before v[0] is read. The first character has to be a letter, so "_Ads"
// is refused while "Ads_2" passes.
bool ObjectName(std::string_view v) {
  return !v.empty() && v.size() <= 64 && Letter(v[0]) &&
         std::all_of(v.begin(), v.end(), [](char c) { return Alnum(c) || c == '_'; });
}
bool PackageId(std::string_view v) {
  // Two or more dot-separated segments, each a letter followed by letters, digits or '_'.
  if (v.empty() || v.size() > 150) return false;
  int segments = 0;
  size_t start = 0;
  // The `<=` makes the loop look at the empty segment behind a trailing dot: for "a." the second
  // round has start 2, equal to the size, and fails. For "a.b" the last segment sets start to 4,
  // past the size of 3, and the loop ends with two segments.
  while (start <= v.size()) {
    // Without a further dot find gives npos, which min turns into the end of the text. Left as
    // npos, end + 1 would wrap to 0 and the loop would start over.
    const size_t end = std::min(v.find('.', start), v.size());
    const std::string_view seg = v.substr(start, end - start);
    if (seg.empty() || !Letter(seg[0]) ||
        !std::all_of(seg.begin(), seg.end(), [](char c) { return Alnum(c) || c == '_'; }))
      return false;
    ++segments;
    start = end + 1;
  }
  return segments >= 2;
}
}  // namespace forms

// Writes `*out` only on a match, so the caller's default survives a failed parse. The comparison
// is case-sensitive.
bool ParseConsentRegion(std::string_view text, ConsentRegion* out) {
  if (text == "applies")
    *out = ConsentRegion::Applies;
  else if (text == "not-applies")
    *out = ConsentRegion::DoesNotApply;
  else if (text == "unknown")
    *out = ConsentRegion::Unknown;
  else
    return false;
  return true;
}

namespace {

// Links are held to the browser's own rule instead of a second one here, so the two cannot drift
// apart.
bool Link(std::string_view v) { return engine::Browser::IsOpenable(v); }

// One row per text setting. The two member pointers let Load fill the field and clear the
// service's flag without naming either, so a new setting needs a row here and a member in
// ServiceSettings. The placeholder must pass `check` itself, since Load never checks it unless a
// file repeats it.
struct TextField {
  const char* path;
  std::string ServiceSettings::*member;
  bool (*check)(std::string_view);
  const char* form;
  bool ServiceSettings::*service;  // null: only this value is dropped
  const char* serviceName;
  const char* placeholder;
};

// Placeholders are of the right form, so that the stand-ins run, and recognisable at a glance:
// "PLACEHOLDER" where the form allows letters, zeros where it does not, and a reserved
// ".example" domain for the addresses.
const TextField kTextFields[] = {
    {"appsflyer.devKey", &ServiceSettings::appsFlyerDevKey, forms::DevKey, "22 letters and digits",
     &ServiceSettings::appsFlyerOn, "AppsFlyer", "PLACEHOLDERDEVKEY00000"},
    {"appsflyer.appId", &ServiceSettings::appId, forms::PackageId, "a reverse-domain package identifier",
     &ServiceSettings::appsFlyerOn, "AppsFlyer", "com.corvane.nailgame"},
    {"appsflyer.callbackObject", &ServiceSettings::appsFlyerCallbackObject, forms::ObjectName,
     "a plain object name", &ServiceSettings::appsFlyerOn, "AppsFlyer", "AppsFlyerObject"},
    {"mediation.sdkKey", &ServiceSettings::mediationSdkKey, forms::SdkKey, "86 letters, digits, '_' or '-'",
     &ServiceSettings::mediationOn, "ad mediation",
     "PLACEHOLDER_MEDIATION_SDK_KEY_00000000000000000000000000000000000000000000000000000000"},
    {"mediation.rewardedAdUnitId", &ServiceSettings::rewardedAdUnitId, forms::AdUnitId,
     "16 lower-case hexadecimal digits", &ServiceSettings::mediationOn, "ad mediation", "0000000000000000"},
    {"adjust.appToken", &ServiceSettings::adjustAppToken, forms::AppToken, "12 lower-case letters and digits",
     &ServiceSettings::adjustOn, "Adjust", "placeholder0"},
    {"links.facebook", &ServiceSettings::facebookPage, Link, "an http or https address", nullptr, "",
     "https://facebook.corvane.example/"},
    {"links.youtube", &ServiceSettings::youtubeChannel, Link, "an http or https address", nullptr, "",
     "https://youtube.corvane.example/"},
    {"links.instagram", &ServiceSettings::instagramProfile, Link, "an http or https address", nullptr, "",
     "https://instagram.corvane.example/"},
    {"links.twitter", &ServiceSettings::twitterProfile, Link, "an http or https address", nullptr, "",
     "https://twitter.corvane.example/"},
    {"links.website", &ServiceSettings::website, Link, "an http or https address", nullptr, "",
     "https://www.corvane.example/"},
    {"links.storeDetails", &ServiceSettings::storeDetails, Link, "an http or https address", nullptr, "",
     "https://store.corvane.example/details?id="},
};

struct Source {
  std::string name;  // the file, for messages
  json values;       // an object, or null when the file gave nothing
};

/// The value at "a.b" in `values`, or null.
const json* Lookup(const json& values, std::string_view path) {
  // Walks one key per round: "simulation.adSeconds" first finds "simulation", then looks up
  // "adSeconds" inside it and returns it, as no dot is left. A step that is missing or not an
  // object gives a null pointer. An explicit JSON null at the end of the path is still a found
  // value, so callers treat it as one of the wrong type.
  const json* node = &values;
  size_t start = 0;
  while (node && node->is_object()) {
    const size_t dot = path.find('.', start);
    const std::string key(path.substr(start, dot == std::string_view::npos ? path.npos : dot - start));
    const auto it = node->find(key);
    if (it == node->end()) return nullptr;
    if (dot == std::string_view::npos) return &*it;
    node = &*it;
    start = dot + 1;
  }
  return nullptr;
}

// `required` changes only whether a missing file is logged as an error. In each failing case the
// Source comes back with null values, which Lookup treats as holding nothing, so callers need no
// separate failure path.
Source Read(const fs::path& path, bool required) {
  Source source{path.string(), nullptr};
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    if (required)
      engine::Log::Error("Services: {} is missing; every service setting is a placeholder", source.name);
    return source;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto parsed = engine::ParseJsonText(text.str(), error);
  if (!parsed) {
    engine::Log::Error("Services: {} is not JSON ({}); its values are not used", source.name, error);
  } else if (!parsed->is_object()) {
    engine::Log::Error("Services: {} is not a JSON object; its values are not used", source.name);
  } else {
    source.values = std::move(*parsed);
  }
  return source;
}

/// The value of `path`, the data folder's first; with the file it came from.
std::pair<const json*, const std::string*> Find(const Source& shipped, const Source& local,
                                                std::string_view path) {
  // The choice is made by presence, before any check. A malformed value in the data folder
  // therefore hides a good shipped one instead of falling back to it. The returned pointers point
  // into the two Sources, which must outlive them.
  if (const json* v = Lookup(local.values, path)) return {v, &local.name};
  if (const json* v = Lookup(shipped.values, path)) return {v, &shipped.name};
  return {nullptr, nullptr};
}

void ReadNumber(const Source& a, const Source& b, const char* path, float min, float max, float* out) {
  auto [v, file] = Find(a, b, path);
  if (!v) return;
  // The bounds are inclusive and compared as double, before the value is narrowed to float. A
  // refused value leaves `*out` at its default: an adSeconds of 0 is below the minimum of 1, so 15
  // stays.
  if (!v->is_number() || v->get<double>() < min || v->get<double>() > max) {
    engine::Log::Error("Services: {}: \"{}\" is not a number from {} to {}; keeping {}", *file, path, min,
                       max, *out);
    return;
  }
  *out = v->get<float>();
}

}  // namespace

// Lists every text setting as a placeholder; Load strikes a path off the list once a file supplies
// a different value.
ServiceSettings ServiceSettings::Placeholders() {
  ServiceSettings s;
  for (const TextField& f : kTextFields) {
    s.*f.member = f.placeholder;
    s.placeholders.push_back(f.path);
  }
  return s;
}

ServiceSettings ServiceSettings::Load(const fs::path& shippedPath, const fs::path& overridePath) {
  const Source shipped = Read(shippedPath, true);
  const Source local = Read(overridePath, false);
  ServiceSettings s = Placeholders();
  for (const TextField& f : kTextFields) {
    auto [v, file] = Find(shipped, local, f.path);
    if (!v) continue;
    // The type test must come first, because get<std::string> throws on a JSON value that is not a
    // string.
    if (!v->is_string() || !f.check(v->get<std::string>())) {
      // The value is never repeated: a key of the wrong form may still be most of a real key.
      if (f.service) {
        engine::Log::Error("Services: {}: \"{}\" is not {}; {} stays off", *file, f.path, f.form,
                           f.serviceName);
        // The field keeps its placeholder, so the flag alone tells that the service must not run.
        // One bad value is enough: a wrong callbackObject turns AppsFlyer off even with a good
        // devKey.
        s.*f.service = false;
      } else {
        engine::Log::Error("Services: {}: \"{}\" is not {}; that link stays off", *file, f.path, f.form);
        (s.*f.member).clear();
      }
      continue;
    }
    s.*f.member = v->get<std::string>();
    // A file that spells out the placeholder itself still counts as using it, so the path stays in
    // the list.
    if (s.*f.member != f.placeholder) std::erase(s.placeholders, std::string(f.path));
  }

  if (auto [v, file] = Find(shipped, local, "consentRegion"); v) {
    if (!v->is_string() || !ParseConsentRegion(v->get<std::string>(), &s.consentRegion)) {
      engine::Log::Error(
          "Services: {}: \"consentRegion\" is not applies, not-applies or unknown; using unknown", *file);
    }
  }
  ReadNumber(shipped, local, "simulation.adLoadDelayMin", 0, 60, &s.adLoadDelayMin);
  ReadNumber(shipped, local, "simulation.adLoadDelayMax", 0, 60, &s.adLoadDelayMax);
  // Each bound was checked alone, so together they may be reversed: a minimum of 5 with the
  // default maximum of 2 becomes a range from 2 to 5.
  if (s.adLoadDelayMax < s.adLoadDelayMin) std::swap(s.adLoadDelayMin, s.adLoadDelayMax);
  ReadNumber(shipped, local, "simulation.adLoadFailShare", 0, 1, &s.adLoadFailShare);
  ReadNumber(shipped, local, "simulation.adSeconds", 1, 120, &s.adSeconds);
  if (auto [v, file] = Find(shipped, local, "simulation.socialInitSucceeds"); v) {
    if (v->is_boolean())
      s.socialInitSucceeds = v->get<bool>();
    else
      engine::Log::Error("Services: {}: \"simulation.socialInitSucceeds\" is not true or false", *file);
  }
  // Variables are merged name by name instead of going through Find. The shipped file comes first
  // so that the data folder's texts overwrite equal names while the other shipped names remain.
  for (const Source* source : {&shipped, &local}) {
    const json* vars = Lookup(source->values, "simulation.variables");
    if (!vars) continue;
    if (!vars->is_object()) {
      engine::Log::Error("Services: {}: \"simulation.variables\" is not an object of texts", source->name);
      continue;
    }
    for (const auto& [name, value] : vars->items()) {
      // An entry that is not a text is skipped without a message, and a shipped text of the same
      // name then stays in force.
      if (value.is_string()) s.variables[name] = value.get<std::string>();
    }
  }

  if (!s.placeholders.empty()) {
    std::string names;
    for (const std::string& n : s.placeholders) names += (names.empty() ? "" : ", ") + n;
    engine::Log::Info("Services: placeholder values in use for {}", names);
  }
  return s;
}

ServiceSettings ServiceSettings::LoadForGame() {
  return Load(engine::Application::ContentPath() / "Config" / "services.json",
              engine::Application::DataPath() / "services.json");
}

}  // namespace sdk
