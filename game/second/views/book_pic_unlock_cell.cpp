/*
 * Draws one card of the level collection and handles a press on it. RefreshView has to come first,
 * because it keeps the level type and number that the press works from. Pressing an open card
 * closes the collection and starts the level; a locked normal card asks for a rewarded
 * advertisement or says what is missing, and a locked special card is bought with gold. Normal
 * levels open through DataManager's LevelUnlock or, for the last three of each group, by
 * advertisement; special levels open through BookPicManager's lists.
 */
#include "game/second/views/book_pic_unlock_cell.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "game/second/hand/asset_bundle_manager.h"
#include "game/second/progress/book_pic_manager.h"
#include "game/second/progress/data_manager.h"
#include "game/second/views/book_pic_view.h"
#include "game/second/views/start_view.h"
#include "game/second/views/view_util.h"
#include "game/shared/currency.h"
#include "game/shared/notice_line.h"
#include "game/shared/number_text.h"
#include "game/shared/rewarded_offers.h"
#include "game/tables/level_assets.h"

namespace {

constexpr int kGroup = 12;
// The first nine of a group come with its stars; these last three do not.
constexpr int kStarLevelsPerGroup = 9;

// Level 10 gives 9 % 12 = 9 and level 12 gives 11, both extra; level 13 gives 0 and begins the
// next group.
bool IsExtraLevel(int index) { return index >= 1 && (index - 1) % kGroup >= kStarLevelsPerGroup; }

// The integer division drops the place in the group: level 14 gives 13 / 12 * 12 + 1 = 13, and
// level 12 gives 1.
int GroupStart(int index) { return (index - 1) / kGroup * kGroup + 1; }

}  // namespace

// The group's first level stands for the whole group: until the collection holds it, the stars are
// missing and no advertisement is offered. With LevelUnlock 5 and level 1 held, level 10 can be
// offered but level 9 cannot.
bool BookPicUnlockCell::IsAdUnlockable(int index) {
  const BookPicManager& book = BookPicManager::Instance();
  return index > DataManager::Instance().LevelUnlock() && index <= DataManager::TotalNormalLevel &&
         IsExtraLevel(index) && book.IsNormalHasIndex(GroupStart(index)) && !book.IsNormalHasIndex(index);
}

// Being held is not enough for the first nine of a group: level 5 above LevelUnlock stays locked
// even when its stars are reached, while a held level 10 is open.
bool BookPicUnlockCell::IsAdUnlocked(int index) {
  return index > DataManager::Instance().LevelUnlock() && IsExtraLevel(index) &&
         BookPicManager::Instance().IsNormalHasIndex(index);
}

std::string BookPicUnlockCell::LockedLine(int index) {
  const BookPicManager& book = BookPicManager::Instance();
  const std::vector<int>& need = DataManager::UnlockNeedStar;
  // Missing stars are named before unfinished levels. Level 14 is in group 1 and needs 20 stars;
  // the size test keeps a level beyond the table from reading past its end.
  if (const size_t group = static_cast<size_t>((index - 1) / kGroup);
      !book.IsNormalHasIndex(GroupStart(index)) && group < need.size())
    return "Reach " + number_text::Grouped(need[group]) + " stars to open this level";
  // The offer moves on one finished level at a time; levels on the way may have been played
  // already (opened by an advertisement), so the one named is the nearest still to finish.
  int finish = index - 1;
  // With LevelUnlock 9, levels 11 and 12 played and 10 not, the line for level 13 names level 10.
  // If all were played, the level just before stays named.
  for (int level = index - 1; level >= std::max(1, DataManager::Instance().LevelUnlock()); --level) {
    if (!book.IsNormalHasPlay(level)) {
      finish = level;
      break;
    }
  }
  return "Finish " + frontend2::LevelName(1, finish) + " to open this level";
}

bool BookPicUnlockCell::IsOpen() const {
  if (_levelType == 1) return _levelIndex <= DataManager::Instance().LevelUnlock() || IsAdUnlocked(_levelIndex);
  return BookPicManager::Instance().IsSpecialHasIndex(_levelIndex);
}

void BookPicUnlockCell::RefreshView(int levelType, int levelIndex) {
  _levelType = levelType;
  _levelIndex = levelIndex;
  if (engine::Image* icon = IconImg.Get()) {
    const AssetBundleManager* bundles = AssetBundleManager::Instance.Get();
    // Without a bundle manager the sprite is cleared, so a card given another level does not keep
    // the old picture.
    icon->SetSprite(bundles ? bundles->GetBookPicSprite(levelType, levelIndex) : nullptr);
  }
  const BookPicManager& book = BookPicManager::Instance();
  // Off for every card first; only the locked normal branch below can turn it on.
  views::SetShown(AdsObj, false);
  if (levelType == 1) {
    views::SetShown(GoldObj, false);
    views::SetLabel(TitleTxt, frontend2::LevelName(levelType, levelIndex));
    const int unlocked = DataManager::Instance().LevelUnlock();
    if (levelIndex <= unlocked) {
      views::SetShown(LockObj, false);
      // The highest unlocked level is the one to play next: neither mark.
      views::SetShown(HasPlayObj, levelIndex != unlocked);
    } else if (IsAdUnlocked(levelIndex)) {
      views::SetShown(LockObj, false);
      views::SetShown(HasPlayObj, book.IsNormalHasPlay(levelIndex));
    } else {
      views::SetShown(LockObj, true);
      views::SetShown(HasPlayObj, false);
      views::SetShown(AdsObj, IsAdUnlockable(levelIndex));
    }
    return;
  }
  // A special level is called by its theme and its place in it, as the player finds it.
  views::SetLabel(TitleTxt, frontend2::LevelName(levelType, levelIndex));
  if (!book.IsSpecialHasIndex(levelIndex)) {
    views::SetShown(HasPlayObj, false);
    views::SetShown(GoldObj, true);
    views::SetShown(LockObj, true);
    const std::optional<int> price = book.GetSpecialUnLockGold(levelIndex);
    // A level without a sound price cannot be bought: a dash, greyed.
    views::SetLabel(GoldTxt, price ? number_text::Grouped(*price) : "-");
    // The colour reflects the gold at this moment, so it needs another RefreshView after gold
    // changes.
    if (engine::Image* tag = GoldImg.Get())
      tag->SetColor(price && DataManager::Instance().Gold() >= *price ? _whiteColor : _grayColor);
    return;
  }
  views::SetShown(GoldObj, false);
  views::SetShown(LockObj, false);
  views::SetShown(HasPlayObj, book.IsSpecialHasPlay(levelIndex));
}

void BookPicUnlockCell::OnClickCell() {
  BookPicView* view = BookPicView::Instance.Get();
  // Only a card of the open collection, once: a press that closed it, or bought, is the last.
  if (view && !view->GetGameObject()->ActiveSelf()) return;
  if (_levelType == 1 && !IsOpen()) {
    if (!IsAdUnlockable(_levelIndex)) {
      Refuse(LockedLine(_levelIndex));
      return;
    }
    // The answer arrives later, when the card may be gone, so the callback holds a reference and
    // tests it instead of using a bare pointer.
    engine::Ref<BookPicUnlockCell> self = this;
    RewardedOffers::Request(RewardedOffers::kBookUnlock, [self](bool isReward) {
      if (BookPicUnlockCell* cell = self.Get()) cell->ClickAdsCallBack(isReward);
    });
    return;
  }
  if (_levelType != 1 && !IsOpen()) {
    const std::optional<int> price = BookPicManager::Instance().GetSpecialUnLockGold(_levelIndex);
    DataManager& data = DataManager::Instance();
    if (!price || !currency::CanPay(data.Gold(), *price)) {
      Refuse(price ? TooLittleGoldLine(*price) : std::string(kNotForSale));
      return;
    }
    // ChangeGold stops at 0 instead of refusing, so only the CanPay test above keeps a player with
    // too little gold from getting the level.
    data.ChangeGold(-*price);
    BookPicManager::Instance().AddSpecialNoPlayIndex(_levelIndex);
    if (view) view->RefreshView();
    return;
  }
  // Only open cards get this far, since each locked case above returns.
  if (view) view->Hide();
  if (StartView* start = StartView::Instance.Get()) start->BookPicStartGame(_levelType, _levelIndex);
}

std::string BookPicUnlockCell::TooLittleGoldLine(int price) {
  return "You need " + number_text::Grouped(price) + " gold";
}

void BookPicUnlockCell::Refuse(std::string_view line) {
  if (const engine::RectTransform* card = engine::RectTransform::Of(GetTransform())) {
    NoticeLine::SayClearOf(line, *card);
  } else {
    NoticeLine::Say(line);
  }
}

bool BookPicUnlockCell::GrantAdUnlock(int index) {
  // Tested again because the state may have changed since the press; a level that has opened in
  // the meantime is not added a second time.
  if (!IsAdUnlockable(index)) return false;
  // LevelUnlock stays where it is, so the levels between remain locked and IsOpen finds this one
  // through IsAdUnlocked.
  BookPicManager::Instance().AddNormalNoPlayIndex(index);
  return true;
}

void BookPicUnlockCell::ClickAdsCallBack(bool isReward) {
  if (!isReward || !GrantAdUnlock(_levelIndex)) return;
  if (BookPicView* view = BookPicView::Instance.Get()) {
    view->RefreshView();
  } else {
    RefreshView(_levelType, _levelIndex);
  }
}
