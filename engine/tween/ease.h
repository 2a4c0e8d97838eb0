#pragma once
// Easing curves: pure functions from linear progress (0 to 1) to eased progress, with the standard
// formulas (Robert Penner's, as tabulated at https://easings.net). Every curve maps 0 to 0 and 1 to
// 1; the Back and Elastic families overshoot in between.
#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The Back curves' default overshoot (about 10 % past the end for OutBack).
inline constexpr float kDefaultOvershoot = 1.70158f;

/// Eased progress for linear progress `t` (clamped to 0..1). `overshoot` shapes the Back curves
/// only.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);
/// "OutBack" and so on, as the enumerator is spelled.
std::string_view EaseName(Ease ease);
/// The curve with this name (as EaseName spells it, letter case ignored); none when unknown.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
