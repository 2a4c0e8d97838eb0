/*
 * Fills game variables from the mediation's remote ones, with the stored settings as fallback.
 * Start maps at once or leaves a listener that does so on the mediation's report; either way
 * ApplyValues runs Mapvalue, which settles the value and adds a line to the debug text.
 */
#include "game/services/custom_max_ab_test.h"

#include <fmt/format.h>

#include <charconv>
#include <climits>
#include <cmath>

#include "engine/core/statics.h"
#include "engine/ui/text.h"
#include "game/services/adsdk.h"
#include "game/shared/stored_settings.h"
#include "game/tables/text_lines.h"
#include "sdk/services.h"

namespace {

const engine::StaticReset kReset("Custom_Max_AB_Test", [] { Custom_Max_AB_Test::instance = {}; });

constexpr const char* kFromCache = "fromCache :  ";
constexpr const char* kFromServer = "fromServer :  ";

// The server's text, trimmed; empty when it sent none.
std::string ServerText(const std::string& name) {
  return std::string(TrimSpace(sdk::Services::GetMediation().GetVariable(name, "")));
}

// Maps the variables when the mediation reports, while the component still exists.
class OnInitialised : public ADSDKListener {
 public:
  explicit OnInitialised(engine::Ref<Custom_Max_AB_Test> test) : test_(std::move(test)) {}
  void OnMediationInitialized() override {
    // The front holds this listener until its class-wide reset, so it can outlive the component it
    // points to.
    if (test_) test_->OnMaxSdkInitizalized();
  }

 private:
  engine::Ref<Custom_Max_AB_Test> test_;
};

}  // namespace

void Custom_Max_AB_Test::Awake() { instance = this; }

void Custom_Max_AB_Test::Start() {
  sdk::Mediation& mediation = sdk::Services::GetMediation();
  // Started after the report came, it maps at once rather than wait for one that never comes.
  if (mediation.IsInitialized()) {
    ApplyValues();
    return;
  }
  ADSDK::AddListener(std::make_shared<OnInitialised>(this));
}

void Custom_Max_AB_Test::OnDestroy() {
  if (instance.Get() == this) instance = nullptr;
}

void Custom_Max_AB_Test::ApplyValues() {
  sdk::Services::GetMediation().LoadVariables();
  debugLogString += "DebugLog:";
  Mapvalue("ad_frequency", ADSDK::shared.ad_frequency);
  if (debugLabel) debugLabel->SetText(debugLogString);
}

void Custom_Max_AB_Test::Mapvalue(const std::string& sourceString, int& targetVariable) {
  // The prefix keeps the stored copy under its own key: "ad_frequency" is stored as
  // "maxad_frequency".
  const std::string key = "max" + sourceString;
  // The server may send any whole number, so every int is a sound stored value.
  const StoredInt stored{key, targetVariable, INT_MIN, INT_MAX};
  const std::string text = ServerText(sourceString);
  const char* word = kFromCache;
  if (text.empty()) {
    targetVariable = StoredSettings::Get(stored, targetVariable);
  } else {
    word = kFromServer;
    int value = 0;
    // A leading plus is cut first, so "+5" gives 5. Text that does not parse becomes 0, and that 0
    // is stored as well, replacing the last good number for later runs without an answer.
    if (!ParseWholeInt(text.front() == '+' ? text.substr(1) : text, value)) value = 0;
    targetVariable = value;
    StoredSettings::Set(stored, targetVariable);
  }
  debugLogString += fmt::format("\n{}{} : {}", word, sourceString, targetVariable);
}

void Custom_Max_AB_Test::Mapvalue(const std::string& sourceString, float& targetVariable) {
  const std::string key = "max" + sourceString;
  const std::string text = ServerText(sourceString);
  const char* word = kFromCache;
  const StoredFloat stored{key};
  if (text.empty()) {
    targetVariable = StoredSettings::Get(stored, targetVariable);
  } else {
    word = kFromServer;
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "1.5x" parses as 1.5 and only
    // the end test turns it down. It also accepts "inf" and "nan", which isfinite rejects.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) value = 0;
    targetVariable = value;
    StoredSettings::Set(stored, targetVariable);
  }
  debugLogString += fmt::format("\n{}{} : {}", word, sourceString, targetVariable);
}
