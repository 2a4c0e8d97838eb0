#include "game/second/flow/level_flow.h"

#include <string>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/statics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "game/second/flow/level_unlock.h"
#include "game/second/flow/package_pace.h"
#include "game/second/hand/camera_control.h"
#include "game/second/hand/hand_control.h"
#include "game/second/hand/main_control.h"
#include "game/second/hand/paint_asset_bundle_mananger.h"
#include "game/second/hand/paint_tool_control.h"
#include "game/second/hand/photo_framing.h"
#include "game/second/progress/book_pic_manager.h"
#include "game/second/progress/data_manager.h"
#include "game/second/progress/progress_keys.h"
#include "game/second/views/book_pic_unlock_cell.h"
#include "game/second/views/play_view.h"
#include "game/second/views/result_rules.h"
#include "game/second/views/result_view.h"
#include "game/second/views/small_views.h"
#include "game/second/views/start_view.h"
#include "game/services/adsdk.h"
#include "game/shared/fingers.h"
#include "game/shared/photo.h"
#include "game/tables/level_assets.h"

namespace {

const engine::StaticReset kReset("LevelFlow", [] { LevelFlow::ResetClassState(); });

// The nails' wider extent over the photo's side: a margin round the hand.
constexpr float kPhotoFill = 0.86f;

int PackageKey(int levelType, int levelIndex) { return (levelType == 1 ? 1 : 2) * 1000 + levelIndex; }

}  // namespace

void LevelFlow::ResetClassState() { Instance = nullptr; }

void LevelFlow::Awake() {
  if (!Instance) Instance = this;
}

void LevelFlow::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

int LevelFlow::GlobalLevelNumber(int levelType, int levelIndex) {
  return levelType == 1 ? levelIndex : frontend2::kNormalLevels + levelIndex;
}

void LevelFlow::Update() {
  // The nail's hint pulse and shell glow advance only here, once per frame of play.
  if (phase_ == Phase::Playing && HandControl::Instance) HandControl::Instance->FrameUpdate();
}

void LevelFlow::StartLevel(int levelType, int levelIndex) {
  if (phase_ != Phase::Home) {
    engine::Log::Warning("Level flow: level {} asked for while another is under way; ignored", levelIndex);
    return;
  }
  PaintAssetBundleMananger* packages = PaintAssetBundleMananger::Instance.Get();
  if (!packages) {
    engine::Log::Error("Level flow: no level packages to open level {}", levelIndex);
    return;
  }
  phase_ = Phase::Opening;
  levelType_ = levelType;
  levelIndex_ = levelIndex;
  engine::Ref<LevelFlow> self = this;
  // Opened before, the callback runs inside this call; otherwise in the frame the open lands.
  packages->LoadPaintAssetBundle(levelType, levelIndex, [self, levelType, levelIndex] {
    if (LevelFlow* flow = self.Get()) flow->PackageOpened(levelType, levelIndex);
  });
  SettlePackageOpens();
}

bool LevelFlow::PackagePlayable() {
  PaintAssetBundleMananger* packages = PaintAssetBundleMananger::Instance.Get();
  if (!packages) return false;
  auto it = packages->_dic.find(packages->_curAbName);
  if (it == packages->_dic.end() || !it->second) return false;
  // Every finger starts from its first layer; a package without one cannot be played. Asked
  // without decoding: the pictures are decoded when each finger starts.
  for (int f = 1; f <= kFingerCount; ++f)
    if (!it->second->Holds<engine::Texture2D>("nail" + std::to_string(f) + "_1")) return false;
  return true;
}

std::set<int> LevelFlow::UnplayableNormals() const {
  std::set<int> levels;
  for (int key : damaged_)
    if (key / 1000 == 1) levels.insert(key % 1000);
  return levels;
}

HomeChoice LevelFlow::ChooseHomeLevel(int levelType, int levelIndex) {
  DataManager& data = DataManager::Instance();
  if (levelType != 1 || data.LevelUnlock() >= progress_keys::kAllUnlocked) return {levelType, levelIndex, 0};
  const std::set<int> unplayable = UnplayableNormals();
  AdvanceLevelUnlock(unplayable);
  const int offer = data.GetNextNormalLevel();
  if (data.LevelUnlock() >= progress_keys::kAllUnlocked) return {1, offer, 0};
  const BookPicManager& book = BookPicManager::Instance();
  const bool spent = book.IsNormalHasPlay(offer) || unplayable.contains(offer);
  if (!spent || !BookPicUnlockCell::IsAdUnlockable(offer + 1)) return {1, offer, 0};
  // The other choice: the last open level there is a package for.
  int other = offer;
  for (int level = offer; level >= 1; --level) {
    if (book.IsNormalHasIndex(level) && !unplayable.contains(level)) {
      other = level;
      break;
    }
  }
  return {1, other, offer + 1};
}

void LevelFlow::PackageOpened(int levelType, int levelIndex) {
  if (phase_ != Phase::Opening || levelType != levelType_ || levelIndex != levelIndex_) return;
  if (PackagePlayable()) {
    BeginPlay();
    return;
  }
  damaged_.insert(PackageKey(levelType, levelIndex));
  const char* typeName = levelType == 1 ? "normal" : "special";
  phase_ = Phase::Home;
  StartView* start = StartView::Instance.Get();
  // The home screen's offer moves past a level that cannot be played, for good: offering it
  // again would only play another level in its place after every finish.
  if (levelType == 1 && levelIndex == DataManager::Instance().LevelUnlock()) {
    const HomeChoice choice = ChooseHomeLevel(levelType, levelIndex);
    if (choice.adUnlock > 0 && start) {
      engine::Log::Error("Level flow: the package of {} level {} is damaged or missing; level {} is offered",
                         typeName, levelIndex, choice.adUnlock);
      start->Show();
      start->SetImage(choice.levelType, choice.levelIndex);
      start->ShowUnlockOffer(choice.adUnlock);
      return;
    }
    if (choice.levelIndex != levelIndex && !damaged_.contains(PackageKey(1, choice.levelIndex))) {
      engine::Log::Error("Level flow: the package of {} level {} is damaged or missing; level {} is played instead",
                         typeName, levelIndex, choice.levelIndex);
      if (start) start->SetImage(1, choice.levelIndex);
      StartLevel(1, choice.levelIndex);
      return;
    }
  }
  // The collection's next level of the same type that is not known to be damaged.
  const int count = levelType == 1 ? frontend2::kNormalLevels : frontend2::kSpecialLevels;
  BookPicManager& book = BookPicManager::Instance();
  int next = 0;
  for (int step = 1; step < count && !next; ++step) {
    const int candidate = (levelIndex - 1 + step) % count + 1;
    const bool held = levelType == 1 ? book.IsNormalHasIndex(candidate) : book.IsSpecialHasIndex(candidate);
    if (held && !damaged_.contains(PackageKey(levelType, candidate))) next = candidate;
  }
  engine::Log::Error("Level flow: the package of {} level {} is damaged or missing; {}", typeName, levelIndex,
                     next ? "level " + std::to_string(next) + " is played instead" : std::string("back home"));
  if (next) {
    if (start) start->SetImage(levelType, next);
    StartLevel(levelType, next);
    return;
  }
  if (start) start->Show();
}

void LevelFlow::BeginPlay() {
  engine::Ref<LevelFlow> self = this;
  auto play = [self] {
    LevelFlow* flow = self.Get();
    if (!flow || flow->phase_ != Phase::Opening) return;
    flow->phase_ = Phase::Playing;
    if (HandControl* hand = HandControl::Instance.Get()) {
      hand->SetOilColor();
      hand->ConfirmHandColor();
    }
    // The view first, so that its step wheel is up when finger 1 lays out its steps.
    if (PlayView* view = PlayView::Instance.Get()) view->Show();
    if (HandControl* hand = HandControl::Instance.Get()) hand->StartGame();
    if (PaintToolControl* tools = PaintToolControl::Instance.Get()) tools->StartPaint();
  };
  if (MainControl* main = MainControl::Instance.Get()) {
    main->StartGame(play);
  } else {
    play();
  }
}

void LevelFlow::ShowClipperFailed() {
  if (phase_ != Phase::Playing) return;
  phase_ = Phase::Failed;
  if (PaintToolControl* tools = PaintToolControl::Instance.Get()) tools->Hide();
  if (PlayView* view = PlayView::Instance.Get()) view->ShowOrHideInFail(false);
  if (FailView* fail = FailView::Instance.Get()) {
    fail->Show();
  } else {
    RetryFinger();
  }
}

void LevelFlow::RetryFinger() {
  if (phase_ != Phase::Failed) return;
  phase_ = Phase::Playing;
  if (PlayView* view = PlayView::Instance.Get()) view->ShowOrHideInFail(true);
  if (PaintToolControl* tools = PaintToolControl::Instance.Get()) tools->StartPaint();
  if (HandControl* hand = HandControl::Instance.Get()) hand->ResetCurFinger();
}

void LevelFlow::FinishLevel() {
  if (phase_ != Phase::Playing) return;
  phase_ = Phase::Finishing;
  if (PaintToolControl* tools = PaintToolControl::Instance.Get()) tools->Hide();
  if (HandControl* hand = HandControl::Instance.Get()) {
    hand->EndGameSetPos();
    hand->EndGameCreateOriginNail();
    // The photo is of the finished hand: the five nails large in the photo's square, the polish
    // put away.
    hand->ShowOrHideOil(false);
    CameraControl* control = CameraControl::Instance.Get();
    engine::Camera* camera = control ? control->GetGameObject()->GetComponent<engine::Camera>() : nullptr;
    if (camera)
      FrameForPhoto(*camera, hand->NailCorners(), Photo::RectOf(engine::Screen::Width(), engine::Screen::Height()),
                    kPhotoFill);
  }
  StartCoroutine(PhotoThenResult());
}

engine::Coroutine LevelFlow::PhotoThenResult() {
  HandControl* hand = HandControl::Instance.Get();
  const int rate = hand ? hand->GetStarRate() : 0;
  // A paid skip comes while its advertisement is still up: the photo waits until the player has
  // closed it, and a frame more for it to be gone, so it is of the nails as painted so far.
  if (ADSDK::shared.AdOnScreen) {
    co_await engine::WaitUntil([] { return !ADSDK::shared.AdOnScreen; });
    co_await engine::NextFrame();
  }
  // The finished hand as this frame draws it, with the play view gone.
  co_await engine::WaitForEndOfFrame();
  lastPhoto_ = Photo::Capture(engine::Screen::Width(), engine::Screen::Height());
  lastPhotoFile_ = Photo::SaveToGallery(*lastPhoto_, GlobalLevelNumber(levelType_, levelIndex_), engine::Clock::Now());

  const result_rules::StarAward award = result_rules::StarsFromRate(rate);
  lastStars_ = award.stars;
  lastGold_ = result_rules::LevelGold(levelType_, award.stars);
  ++finished_;
  if (ResultView* result = ResultView::Instance.Get()) {
    std::shared_ptr<engine::Texture2D> design;
    if (PaintAssetBundleMananger* packages = PaintAssetBundleMananger::Instance.Get()) {
      if (auto preview = packages->GetSprite("preview" + std::to_string(kFingerCount))) design = preview->Texture();
    }
    result->SetCompareImg(design, lastPhoto_, lastPhoto_);
    // Stores the level's stars, which may open the next star group before the records below.
    result->Show(award.stars, award.progress, lastGold_);
  } else {
    DataManager::Instance().SetStar(DataManager::Instance().Star() + award.stars);
  }
  BookPicManager& book = BookPicManager::Instance();
  if (levelType_ == 1) {
    book.AddNormalHasPlayIndex(levelIndex_, award.stars);
  } else {
    book.AddSpecialHasPlayIndex(levelIndex_, award.stars);
  }
  DataManager::Instance().EndOnce();
  AdvanceLevelUnlock(UnplayableNormals());
  engine::Log::Info("Level flow: {} level {} finished, rate {}, {} stars, {} gold",
                    levelType_ == 1 ? "normal" : "special", levelIndex_, rate, award.stars, lastGold_);
  phase_ = Phase::Home;
}
