/*
 * Turns a view's name into its built tree. One table of names and builder functions serves both
 * the query and the build, so the two cannot disagree about which views exist.
 */
#include "content/second/view_layouts.h"

#include <map>

#include "engine/core/log.h"
#include "game/tables/view_names.h"

namespace content::views2 {
namespace {

using Builder = engine::GameObject* (*)(engine::Transform*);

const std::map<std::string_view, Builder>& Builders() {
  // Filled on the first call and kept for the run; the string_view keys point at literals, so they
  // stay valid. A new view needs a row here as well as its builder.
  static const std::map<std::string_view, Builder> builders = {
      {"GDPRView", BuildConsentView},       {"PlayView", BuildPlayView},
      {"StartView", BuildStartView},        {"ResultView", BuildResultView},
      {"BookPicView", BuildBookPicView},    {"EndView", BuildEndView},
      {"FailView", BuildFailView},          {"DailyRewardView", BuildDailyRewardView},
      {"BoxRewardView", BuildBoxRewardView}, {"OfflineView", BuildOfflineView},
      {"ConfirmView", BuildConfirmView},    {"BoxRewardOpenView", BuildBoxRewardOpenView},
  };
  return builders;
}

}  // namespace

bool HasViewLayout(std::string_view view) { return Builders().contains(view); }

engine::GameObject* BuildViewLayout(std::string_view view, engine::Transform* parent) {
  const auto it = Builders().find(view);
  if (it == Builders().end()) {
    engine::Log::Error("Views: no layout for the view \"{}\"", view);
    return nullptr;
  }
  return it->second(parent);
}

}  // namespace content::views2
