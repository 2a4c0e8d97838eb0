#pragma once
// The second generation's level flow: what the views hand on and the hand reports. A start opens
// the chosen level's package and only once it is open moves the camera in, starts the hand and
// shows the play view; the hand is stepped once per frame while a level is played; the clippers'
// failure shows the failure view, whose retry restarts the finger; the finish photographs the
// hand, records the play in the collection and the level counter, moves the home screen's level
// on, and shows the result view with the level's stars and gold. A level whose package did not
// open whole is passed over, with one log line: when it is the home screen's offer, the offer
// moves past it for good; otherwise the next level the collection holds is played in its place.
// The home screen's start never replays its last open level while the level after it waits only
// for an advertisement: it offers that advertisement first, the last open level the other choice.
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/object.h"
#include "game/second/views/view_seams.h"

namespace engine {
class Texture2D;
}

class LevelFlow : public engine::Behaviour {
 public:
  enum class Phase { Home, Opening, Playing, Failed, Finishing };

  static inline engine::Ref<LevelFlow> Instance;

  /// Level `levelIndex` of `levelType` (1 normal, any other special): its package opens, then the
  /// level starts. Ignored (with a warning) while another level is opening or under way.
  void StartLevel(int levelType, int levelIndex);
  /// What the home screen's start button plays for its level (levelType, levelIndex). A special
  /// level, or a normal one drawn once all are unlocked, plays as it is. Otherwise the home
  /// screen's offer ("LevelUnlock") first moves over the levels played or refused since it last
  /// moved (an advertisement may have opened the next one in the collection meanwhile); then, when
  /// the offer is played or refused and the level after it opens only by an advertisement, that
  /// level is `adUnlock` and the last open level that can be played is the other choice.
  HomeChoice ChooseHomeLevel(int levelType, int levelIndex);
  /// The play view's finish: photo, records, then the result view.
  void FinishLevel();
  /// The clippers used up their hit points: the failure view over the play field.
  void ShowClipperFailed();
  /// The failure view's retry: the current finger starts again from its shell.
  void RetryFinger();

  Phase CurrentPhase() const { return phase_; }
  int LevelType() const { return levelType_; }
  int LevelIndex() const { return levelIndex_; }
  /// The last finished level's photo and where it was kept (empty when it could not be written).
  const std::shared_ptr<engine::Texture2D>& LastPhoto() const { return lastPhoto_; }
  const std::filesystem::path& LastPhotoFile() const { return lastPhotoFile_; }
  /// Levels finished since the scene started.
  int LevelsFinished() const { return finished_; }
  /// The last finished level's whole stars and gold, as the result view got them.
  int LastStars() const { return lastStars_; }
  int LastGold() const { return lastGold_; }

  /// The number a level goes by in the photos' names: normal levels as they are, special ones
  /// after the last normal one.
  static int GlobalLevelNumber(int levelType, int levelIndex);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  static void ResetClassState();

 private:
  void PackageOpened(int levelType, int levelIndex);
  /// Normal levels whose package was refused this run.
  std::set<int> UnplayableNormals() const;
  /// Whether the current level package opened with layer 1 of every finger.
  static bool PackagePlayable();
  void BeginPlay();
  engine::Coroutine PhotoThenResult();

  Phase phase_ = Phase::Home;
  int levelType_ = 1, levelIndex_ = 1;
  // Packages that did not open whole this run, by their key (type * 1000 + level).
  std::set<int> damaged_;
  std::shared_ptr<engine::Texture2D> lastPhoto_;
  std::filesystem::path lastPhotoFile_;
  int finished_ = 0, lastStars_ = 0, lastGold_ = 0;
};
