#pragma once
// The home screen: gold and stars, the hand-skin choice, the consent tip, and the ways into a
// level (the start button) and into the collection. It holds the level the next start plays.
// When the level after its last open one opens only by an advertisement, the start button offers
// that advertisement (the collection card's own rewarded offer) over the home screen, with the
// last open level as the other choice.
#include <array>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

class ADSDK;
class SetView;

class StartView : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> GoldTxt, StarTxt;
  /// Parallel arrays, element i for hand skin i + 1.
  std::vector<engine::Ref<engine::GameObject>> SelectHandColorArray, HandColorBackObjArray,
      HandColorFrontObjArray;
  engine::Ref<engine::GameObject> BottomObj, NeedHideObj, GDPRTipObj;
  /// The settings panel over the home screen (hidden until the gear opens it).
  engine::Ref<SetView> SetPanel;
  /// The unlock offer: its panel, the line naming the level it opens, and the other choice's
  /// caption naming the level it plays.
  engine::Ref<engine::GameObject> UnlockOfferObj;
  engine::Ref<engine::Text> UnlockOfferTxt, OfferPlayTxt;

  /// 1 normal, any other value special; the level the start button plays.
  int _levelType = 1;
  int _levelIndex = 1;
  /// The normal level the unlock offer opens; 0 while none is offered.
  int _offerUnlockIndex = 0;

  static inline engine::Ref<StartView> Instance;

  /// Becomes Instance; the consent tip, gold and stars, the skin choice and the next level.
  void Init();
  /// The consent tip shows exactly when the consent dialog says a consent was left off.
  void JudgeGDPRShow();
  /// Gold and stars from the progress store, as whole numbers; on screen they count to a new total.
  void RefreshView();
  /// Element i of the three skin arrays shows exactly when the stored skin is i + 1.
  void RefreshHandColorSelect();
  /// The level to start becomes the next normal level.
  void RefreshCurMainImg();
  void SetImage(int levelType, int levelIndex);
  /// A level chosen in the collection: the bottom bar goes, the level is kept, the home part hides.
  void BookPicStartGame(int levelType, int levelIndex);

  void Show();
  /// The view's object stays up with `isNoHideAll` (a level is played under it); the hideable
  /// part and the bottom bar (collection, settings) always go, until Show.
  void Hide(bool isNoHideAll);
  void ShowOrHideInFail(bool isVisible);

  /// Plays the level the flow chooses for the start (ViewFlowCalls::ChooseHomeLevel), or shows
  /// the unlock offer it asks for. Ignored while the offer is up.
  void OnClickStartGame();
  /// The offer of normal level `unlockIndex` over the home screen; the other choice plays the
  /// view's level.
  void ShowUnlockOffer(int unlockIndex);
  /// The offer's rewarded button: the card's advertisement; its payout unlocks the level, and the
  /// start then plays it. Without a payout the offer stays.
  void OnClickOfferUnlock();
  /// The offer's other choice: the view's level is played.
  void OnClickOfferPlay();
  /// Skin `select` (1 to 3) is stored and shown, and the hand takes it; others are ignored.
  void OnClickSelectHandColor(int select);
  void OnClickBookPic();
  /// Opens the settings panel with its switches read from the settings again.
  void OnClickSet();
  void OnClickCloseSet();
  /// Reopens the consent dialog for review, as the settings panel's privacy button does.
  void OnClickGDPRTip();
  /// The advertising front keeps the consent tip and the panel's privacy button up to date with
  /// the answer and with whether consent applies at all, as it does in the live game.
  void HandConsentEntries(ADSDK& front) const;

  void OnDestroy() override;
  static void ResetClassState();
};
