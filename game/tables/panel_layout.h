#pragma once
// Where the interface's moving elements rest when shown ("In") and when parked off screen ("Out"),
// in anchored canvas units relative to each element's anchors in the scene layout. The screen state
// machine moves the elements between these places; the interface set-up parks its screens with
// them, and the layout tests check that every In place lies on screen and every Out place off it.
#include <array>
#include <string_view>

#include "engine/math/math.h"

/// The interface's design screen: the canvas fits this whole design onto every screen, the places
/// below are in its units, and the cameras' views are framed for its shape.
inline constexpr int kDesignWidth = 1080;
inline constexpr int kDesignHeight = 1920;

/// How a shown place moves on tall screens: the top row comes down by the tall offset, the bottom
/// row goes up by it, and the start button, sitting a quarter up from the bottom, by 1.4 times it.
/// Parked places never move.
enum class TallRule { None, Up, Down, DownStart };

/// The tall offset (`UIPosOffset`) of a width x height screen: 90 on screens of 1:2 or taller,
/// where the top and bottom rows would otherwise sit too far apart from the hand; 0 on others.
float UIPosOffsetOf(int width, int height);

/// `in` moved by `rule` for the tall offset `offset` (only its y changes).
engine::Vec3 TallShifted(engine::Vec3 in, TallRule rule, float offset);

/// The places, under the screen state machine's own field names; a default one holds the places
/// of a 9:16 screen. Positions have three components, the third always 0.
struct PanelLayout {
  engine::Vec3 V3_Setting_In{-100, -100, 0}, V3_Setting_Out{-100, 200, 0};
  engine::Vec3 V3_Book_In{0, 0, 0}, V3_Book_Out{182, 0, 0};
  /// The book strip with its panel on screen: minus one canvas width, which the menu's set-up
  /// writes once it knows the canvas (the book panel is parked one width to the strip's right).
  engine::Vec3 V3_Book_INMAX{-static_cast<float>(kDesignWidth), 0, 0};
  engine::Vec3 V3_LikeNumBG_In{156, -101, 0}, V3_LikeNumBG_Out{156, 200, 0};
  engine::Vec3 V3_SettingBG_In{-540, 0, 0}, V3_SettingBG_Out{540, 0, 0};
  engine::Vec3 V3_ColorBtn1_In{-74.5f, -214, 0}, V3_ColorBtn1_Out{74.5f, -214, 0};
  engine::Vec3 V3_ColorBtn2_In{-74.5f, -353, 0}, V3_ColorBtn2_Out{74.5f, -353, 0};
  engine::Vec3 V3_ColorBtn3_In{-74.5f, -493, 0}, V3_ColorBtn3_Out{74.5f, -493, 0};
  engine::Vec3 V3_Title_In{0, -386, 0};
  engine::Vec3 V3_StartBtn_In{-4, -154, 0};
  engine::Vec3 V3_SpecialBtnGroup_In{0, 16, 0};
  engine::Vec3 V3_Level_In{0, -118, 0}, V3_Level_Out{0, 260, 0};
  engine::Vec3 V3_ResetBtn_In{-105, -105, 0}, V3_ResetBtn_Out{-105, 260, 0};
  engine::Vec3 V3_HomeBtn_In{105, -105, 0}, V3_HomeBtn_Out{105, 260, 0};
  engine::Vec3 v3_NextFingerBtn_In{0, 310, 0}, v3_NextFingerBtn_Out{0, -300, 0};
  engine::Vec3 v3_ShotBtn_In{0, 340, 0}, v3_ShotBtn_Out{0, -300, 0};
  engine::Vec3 v3_TryAgainBtn_In{0, 335, 0}, v3_TryAgainBtn_Out{0, -300, 0};
  engine::Vec3 V3_NextLevelBtn_In{376, 310, 0}, V3_NextLevelBtn_Out{376, -300, 0};
  engine::Vec3 V3_LikeNumX2Btn_In{0, 310, 0}, V3_LikeNumX2Btn_Out{0, -300, 0};
  engine::Vec3 V3_FinishBG_In{0, 0, 0}, V3_FinishBG_Out{-2000, 0, 0};

  /// Moves every In place by its tall rule for `offset`. Done once, at start-up: applied twice,
  /// the rows would move twice.
  void ApplyTallOffset(float offset);
};

/// One moving element: the object's name, its places in `PanelLayout` (`out` null when it is never
/// parked, only faded) and its tall rule.
struct PanelMotion {
  std::string_view element;
  engine::Vec3 PanelLayout::*in;
  engine::Vec3 PanelLayout::*out;
  TallRule rule;
};

inline constexpr std::array<PanelMotion, 19> kPanelMotions = {{
    {"UI_Setting", &PanelLayout::V3_Setting_In, &PanelLayout::V3_Setting_Out, TallRule::Up},
    {"UI_Book", &PanelLayout::V3_Book_In, &PanelLayout::V3_Book_Out, TallRule::None},
    {"UI_LikeNumBG", &PanelLayout::V3_LikeNumBG_In, &PanelLayout::V3_LikeNumBG_Out, TallRule::Up},
    {"UI_SettingBG", &PanelLayout::V3_SettingBG_In, &PanelLayout::V3_SettingBG_Out, TallRule::None},
    {"UI_ColorBtn1", &PanelLayout::V3_ColorBtn1_In, &PanelLayout::V3_ColorBtn1_Out, TallRule::None},
    {"UI_ColorBtn2", &PanelLayout::V3_ColorBtn2_In, &PanelLayout::V3_ColorBtn2_Out, TallRule::None},
    {"UI_ColorBtn3", &PanelLayout::V3_ColorBtn3_In, &PanelLayout::V3_ColorBtn3_Out, TallRule::None},
    {"UI_Title", &PanelLayout::V3_Title_In, nullptr, TallRule::Up},
    {"UIText_StartBtn", &PanelLayout::V3_StartBtn_In, nullptr, TallRule::DownStart},
    {"UI_SpecialBtnGroup", &PanelLayout::V3_SpecialBtnGroup_In, nullptr, TallRule::Down},
    {"UI_Level", &PanelLayout::V3_Level_In, &PanelLayout::V3_Level_Out, TallRule::Up},
    {"UI_ResetBtn", &PanelLayout::V3_ResetBtn_In, &PanelLayout::V3_ResetBtn_Out, TallRule::Up},
    {"UI_HomeBtn", &PanelLayout::V3_HomeBtn_In, &PanelLayout::V3_HomeBtn_Out, TallRule::Up},
    {"UI_NextFingerBtn", &PanelLayout::v3_NextFingerBtn_In, &PanelLayout::v3_NextFingerBtn_Out,
     TallRule::Down},
    {"UI_ShotBtn", &PanelLayout::v3_ShotBtn_In, &PanelLayout::v3_ShotBtn_Out, TallRule::Down},
    {"UI_TryAgainBtn", &PanelLayout::v3_TryAgainBtn_In, &PanelLayout::v3_TryAgainBtn_Out, TallRule::Down},
    {"UI_NextLevelBtn", &PanelLayout::V3_NextLevelBtn_In, &PanelLayout::V3_NextLevelBtn_Out, TallRule::Down},
    {"UI_LikeNumX2Btn", &PanelLayout::V3_LikeNumX2Btn_In, &PanelLayout::V3_LikeNumX2Btn_Out, TallRule::Down},
    {"UI_FinishBG", &PanelLayout::V3_FinishBG_In, &PanelLayout::V3_FinishBG_Out, TallRule::None},
}};

/// The row of `element`; null when it is not a moving element.
const PanelMotion* PanelMotionOf(std::string_view element);
