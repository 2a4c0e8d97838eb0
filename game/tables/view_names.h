#pragma once
// The view templates of the object-template package, in the order the view factory makes them
// (and so in drawing order, back to front). The content generator writes one template each and
// the factory asks for them by these names.
#include <array>
#include <string_view>

namespace frontend2 {

inline constexpr std::array<std::string_view, 12> kViewTemplates = {
    "GDPRView",   "PlayView", "StartView",       "ResultView",    "BookPicView", "EndView",
    "FailView",   "DailyRewardView", "BoxRewardView", "OfflineView", "ConfirmView", "BoxRewardOpenView"};

}  // namespace frontend2
