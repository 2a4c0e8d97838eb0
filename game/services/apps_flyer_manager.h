#pragma once
// Starts the AppsFlyer attribution service with the same settings as the advertising front, and
// sends its in-app events.
#include <map>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class AppsFlyerManager : public engine::Behaviour {
 public:
  static inline engine::Ref<AppsFlyerManager> Instance;
  /// Parameters of events sent without any: never filled.
  std::map<std::string, std::string> _dic;

  /// An in-app event without parameters.
  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const std::map<std::string, std::string>& dic);

  /// Gives the attribution service its dev key, the application identifier and the name of the
  /// object that receives its call-backs, then starts it (the advertising front does this too).
  static void StartAttribution();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  static void ResetClassState() { Instance = {}; }
};
