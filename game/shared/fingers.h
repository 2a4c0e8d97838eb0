#pragma once
// The hand both front ends play has five fingers, each with its nail: the levels, the previews,
// the progress dots and the bots count them with this one number.

inline constexpr int kFingerCount = 5;
