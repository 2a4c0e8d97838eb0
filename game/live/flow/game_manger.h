#pragma once
// The level controller: loads a level's hand and its fingers one after another (little finger to
// thumb), prepares each finger's materials, layers and tool, judges every frame from the coverage
// count and timers whether the step is done, advances the step when the player accepts, and moves
// on to the next level. It also owns the music and the one-shot sounds.
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/ui/ui_fwd.h"
#include "game/live/state/nail.h"
#include "game/tables/play_field.h"

class GameManger : public engine::Behaviour {
 public:
  static constexpr int MAXNormalLevel = kNormalLevels;

  static inline engine::Ref<GameManger> Instance;
  struct Shared {
    /// Painting layer of the current finger: 1, 2, 3.
    int index = 1;
    /// The next accepted step opens the decal step.
    bool isNeedDecal = false;
    /// The current finger's decal is done, or it has none.
    bool isDecal = false;
    /// The decal judge may raise the next-step tip.
    bool showStepTip = true;
    /// This component's own source, for one-shots.
    engine::Ref<engine::AudioSource> audioSource;
    /// The player has held the tool over the current finger since it was prepared: until then a
    /// start over would show the finger just as it is, and the reset button takes no press.
    bool fingerTouched = false;
    /// Configuration rows found missing (level, finger), so that each is reported once.
    std::set<std::pair<int, int>> reportedRows;
  };
  static Shared shared;

  // ---- set by the scene ----
  engine::Ref<engine::CanvasGroup> canvasGroup;  // the decal treasure
  engine::Ref<engine::RawImage> rawImage;        // the photo
  engine::Ref<engine::Image> PreMaskImg;         // masks the level preview per hand shape
  engine::Ref<engine::RawImage> preImage;        // the level preview
  engine::Ref<engine::Text> txt_Poster;          // the photo caption
  engine::Ref<engine::GameObject> NailOil_B, NailOil_C, NailOil_D;
  engine::Ref<engine::AudioSource> MusicPlayer;
  std::shared_ptr<engine::AudioClip> aduio_cut;  // per clipped shell piece
  std::shared_ptr<engine::AudioClip> audio_Shot;
  engine::Ref<engine::Transform> tool;  // the tool rig's "Tool"

  // ---- fetched at start-up, or per level ----
  std::shared_ptr<engine::Material> brushMat, bristle, outNailMat, craveMat, oilColorMat;
  engine::Ref<engine::Image> contact;
  /// The current hand model (tag "BigHand").
  engine::Ref<engine::GameObject> BigHand;

  int maxLayer = 0;
  int decalCount = 0;
  /// Seconds on the current step.
  float timer = 0;
  bool isNextFinger = true;
  bool isLastCount = true;
  bool isShot = true;
  bool isNextStep = false;
  float _gcTime = 0;

  void Awake() override;
  /// Loads the hand of Data::shared.LEVEL (no finger yet), applies the sound setting, fetches the
  /// materials, and 5 s later reports level 1 once per install.
  void Start() override;
  /// Memory sweep, level banner, step judge, tool clamp, the Z key.
  void Update() override;

  /// Loads `level` (the stored "Level" and the wrap past the last normal level as the rules
  /// say; after the wrap a normal level is kept as the later round's place, Data::StoredNormalLevel).
  /// A level without rows goes to level 1 (logged once); without level 1 nothing loads.
  void LoadNextLevel(int level);
  /// Starts the change to finger Data::shared.FingerId + 1 (2 s of hand animation), in place of a change
  /// still under way.
  void NextFinger();
  /// Accepts the step the judge offered.
  void LoadNextStype();
  /// Raises the decal step.
  void JudgeDecal();
  /// Prepares finger `partId` of `level`: layer count, steps, textures, shells, render target.
  void LoadResouces(int level, int partId);
  /// The design and colour of layer `index` of `nail` into the brush and hint materials.
  void LoadTextrue(const Nail& nail);
  /// The clippers at finger `fingerId`'s start, the hand animator off.
  void ResetTool(int fingerId);
  /// Leaves the finished level for the next one.
  void NextLevel();

  /// The shot: likes, the camera's sound and pulses, the scene staged for the picture, the
  /// screen's middle square read into the photo, the caption typed a second later.
  void TakePitrue();

  /// Back to the menu view mid-level: the current finger and the painted fingers are kept.
  void BackToMenu();
  /// From the menu: the level afresh on the first start, otherwise the resume sequence (the
  /// current finger again from clipping, with a fresh shell set). Outside the menu only the
  /// decal flags, "ComeBack" and the shell glow are reset.
  void BackToPlay();
  /// The current finger again from clipping: health, shells and its paint restored, its parts
  /// replaced by fresh ones; the other fingers keep their paint.
  void RePlay();
  /// Starts the level skip: 1 s later finger 1 of the next level (level 1 when the configuration
  /// has no next level). Asked for while play is not at rest, it waits and starts once it is.
  void Reward_JumpLevel();
  /// No finger change, resume or skip under way: what the development keys and the skip wait for.
  bool PlayAtRest() const;

  void PauseBgm();
  void ResumeBgm();
  void OnSoundSettingChanged(bool _ison);
  /// Plays `_clip` once on this component's source while sound is on.
  void PlayOnceClip(const std::shared_ptr<engine::AudioClip>& _clip);

  /// The configuration holds all five finger rows of `level`.
  static bool HasAllFingers(int level);
  /// The plate's words for the level played: "Level 7", or a theme level's "Halloween 2".
  static std::string LevelBanner();
  /// The analytics name of a level: "Level" and at least three digits.
  static std::string LevelEventName(int level);

  static void ResetClassState();
  /// What the decal step tells the level controller: its treasure is offered (the step tip is
  /// not shown again), stamped (no decal is needed any more), and done, a moment later.
  static void DecalOffered();
  static void DecalStamped();
  static void DecalDone();

 private:
  /// The finger change under way, if any (0: none started yet).
  engine::CoroutineId fingerChange_ = 0;
  // The sequences that move the hand, the camera and the tool, while they run. A change is only
  // ever stopped by the one that replaces it, which clears the mark at its own end.
  bool changingFinger_ = false;
  bool resuming_ = false;
  bool skipping_ = false;
  /// A skip asked for while play was not at rest.
  bool skipWaiting_ = false;

  engine::Coroutine StartUp();
  engine::Coroutine FingerSequence(int f);
  engine::Coroutine PhotoSequence();
  engine::Coroutine ResumeSequence();
  engine::Coroutine JumpLevelSequence();
  /// Finger f's shell set: its pieces tagged to be cut, the first Data::shared.SHELLCOUNT of them kept.
  static void PrepareShells(int f);
  /// The hint off at once, with the decal treasure hidden and untouchable.
  void HideDecalAndHint();
  /// The step judge; false where it stops the frame's remaining work.
  bool JudgeStep(float dt);
  /// The finish offer of a finger: the decal step first when it is still due.
  bool FinishOffer(bool thumb);
  /// The row of (level, finger) or null; a missing row is logged once.
  static const Nail* RowOf(int level, int finger);
};

inline GameManger::Shared GameManger::shared;
