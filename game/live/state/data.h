#pragma once
// The live front end's blackboard: progress mirrored from the stored settings, the play state of
// the level being played, tag names and tuning constants. Every live part reads and writes these
// class-wide fields directly; a part that changes a mirrored field stores its key itself, through
// StoredSettings with the key's entry in stored_keys.h.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/math/math.h"

class Data : public engine::Behaviour {
 public:
  struct Shared {
    // ---- progress, loaded from the stored settings at creation ----
    int LEVEL = 1;
    int LikeNum = 0;
    int HandSkinSelect = 1;
    int DailyCount = 1;
    /// "yyyy-MM-dd HH:mm:ss", loaded as stored (the offline reward parses it).
    std::string LastOfflineRewardTime;
    int SpecialTheme1 = 0;
    int SpecialTheme2 = 0;
    int SpecialTheme3 = 0;
    int SpecialLevel1 = 0;
    int SpecialLevel2 = 0;
    int SpecialLevel3 = 0;

    // ---- play state ----
    bool isSpecialLevel = false;
    /// 1 little, 2 ring, 3 middle, 4 index, 5 thumb; 0 while a level loads.
    int FingerId = 1;
    int HP = 3;
    int SHELLCOUNT = 0;
    int isFirstOpen = 1;
    int isMenu = 0;
    int isFirstClick = 1;

    // Declared by the original layout and read by nothing; kept so that the names stay reserved.
    float TIPRATE = 0;
    float LimitMax_Y = 0, LimitMin_Y = 0, LimitMin_X = 0, LimitMax_X = 0;
    int LEVELPART = 0, MAXLEVEL = 0, Count = 0, NAILCOUNT = 0, COLLIDERCOUNT = 0;
    engine::Vec3 IniPosition{}, ShowPostion{}, FingerInit{}, MousePoint{}, PicturePosition{},
        HomePosition{}, ThumbFinger{}, IndexFinger{}, MiddleFinger{}, RingFinger{}, LitterFinger{};
  };
  static Shared shared;

  // ---- scene names: tags and painting states ----
  static inline const std::string NAILCLIPPERS = "NailClippers";
  static inline const std::string BRUSH = "Brush";
  static inline const std::string NAIL = "Nail";
  static inline const std::string NAILSHELL = "NailShell";
  static inline const std::string HAND = "Hand";
  static inline const std::string BIGHAND = "BigHand";
  static inline const std::string TOOL = "Tool";
  static inline const std::string HULL = "Hull";
  static inline const std::string UI = "Ui";
  static inline const std::string SHELLPARENT = "ShellParent";

  // ---- tuning constants ----
  /// Coverage cells (of 36) that complete the first layer or a single-layer finger.
  static constexpr int CHECKNUM = 9;
  /// Seconds on a later layer before the next step is offered.
  static constexpr float NEXTSTEPTIMER = 6.0f;
  /// Minimum seconds on the thumb of a single-layer level before the photo is offered.
  static constexpr float ONELAYERTIMER = 3.0f;
  /// Half period of the shell-piece glow, seconds.
  static constexpr float BULLINGTIME = 1.0f;
  /// Peak strength of the shell glow and of the hint pulse: 80/255.
  static constexpr float RATE = 80.0f / 255.0f;
  /// Half period of the outline hint pulse, seconds.
  static constexpr float TIPTIMER = 1.0f;
  /// Clipper contact time over which the hand tint reaches DAMAGERATE, seconds.
  static constexpr float DAMGETIMER = 0.5f;
  /// How far green and blue of the hand tint drop per DAMGETIMER of contact: 120/255.
  static constexpr float DAMAGERATE = 120.0f / 255.0f;

  // ---- settings, read from and written to the store on every access ----
  static bool Setting_Sound();
  static void Setting_Sound(bool on);
  static bool Setting_Vibration();
  static void Setting_Vibration(bool on);

  /// The normal level play goes on with, from the store: "Level", or, once the last normal level
  /// has been finished (and "Level" holds the number past it), the level the later round reached.
  static int StoredNormalLevel();

  /// Loads the stored progress (the scene creates this component before any other live part). An
  /// impossible stored value loads as its key's default (see StoredSettings).
  void Awake() override;

  static void ResetClassState();
};

inline Data::Shared Data::shared;
