#pragma once
// One card of the collection: the level's picture and title with its state. A normal level up to
// the highest unlocked is open (played, or the one to play next); a special level is bought with
// gold at its price. The last three levels of each group of twelve, which stars never unlock, can
// be unlocked by a rewarded advertisement once their group is reached (the ad mark on the card).
// A press on a card that cannot open says why on the notice line.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class BookPicUnlockCell : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> IconImg;
  engine::Ref<engine::Text> TitleTxt;
  engine::Ref<engine::GameObject> HasPlayObj, LockObj, GoldObj;
  engine::Ref<engine::Image> GoldImg;
  engine::Ref<engine::Text> GoldTxt;
  /// The advertisement mark of a level that an advertisement unlocks.
  engine::Ref<engine::GameObject> AdsObj;

  int _levelType = 1;
  int _levelIndex = 1;
  static constexpr engine::Color _grayColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
  static constexpr engine::Color _whiteColor{1, 1, 1, 1};

  /// Shows level `levelIndex` of `levelType` as the progress now stands.
  void RefreshView(int levelType, int levelIndex);
  /// What a press on a special card says when it buys nothing: the price it needs, in full
  /// ("You need 3,000 gold"), or that it has none.
  static std::string TooLittleGoldLine(int price);
  static constexpr const char* kNotForSale = "This level is not for sale";

  /// Open: the level becomes the home screen's and the collection closes. Locked by an
  /// advertisement: asks for it. Special and not bought: buys it when the gold suffices. Any
  /// other press says on the notice line why the card stays shut.
  void OnClickCell();
  /// Why locked normal level `index` (neither open nor opened by an advertisement) is shut, in the
  /// player's words: the star total its group still waits for, else the nearest level before it
  /// still to finish.
  static std::string LockedLine(int index);
  /// The advertisement's outcome: a payout unlocks the level once.
  void ClickAdsCallBack(bool isReward);
  /// What a paid advertisement of the card's mark does, wherever it was offered: unlocks normal
  /// level `index` when it is still unlockable so. True when it did.
  static bool GrantAdUnlock(int index);

  /// Normal level `index` is one of the three a group's stars never unlock, and its group's
  /// first level is in the collection.
  static bool IsAdUnlockable(int index);
  /// Normal level `index` above the highest unlocked that an advertisement unlocked.
  static bool IsAdUnlocked(int index);
  /// The card's level may be started.
  bool IsOpen() const;

 private:
  /// Says `line` on the notice line, clear of the card.
  void Refuse(std::string_view line);
};
