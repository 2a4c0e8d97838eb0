#pragma once
// The consent dialog: two questions (may the services collect data; may advertising be
// personalised), kept as one stored status, "GDPRStatus": -1 never answered, otherwise bit 0 the
// data-collection consent and bit 1 the advertising consent. The opener hears the advertising
// answer through its call-back once the player agrees.
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}
class TextLinkHandler;

class GDPRView : public engine::Behaviour {
 public:
  static inline engine::Ref<GDPRView> Instance;

  int Status = -1;
  // Off until the player (or the stored answer) turns them on: a consent is only ever given by a
  // press, never by a switch that was already on.
  bool _isCanSdk = false;
  bool _isCanAds = false;
  std::function<void(bool)> _callBack;
  bool _isReset = false;

  engine::Ref<engine::GameObject> View1, View2, View3, View4;
  engine::Ref<engine::GameObject> BtnSdkObj, BtnSdkUnObj, BtnAdsObj, BtnAdsUnObj;
  engine::Ref<TextLinkHandler> TextEventHandler;

  bool IsAgreeSdk() const { return (Status & 1) != 0; }
  bool IsAgreeAds() const { return (Status & 2) != 0; }
  /// The player answered but left a consent off (status 0, 1 or 2).
  bool IsShowTipView() const { return Status >= 0 && Status <= 2; }

  /// Hides the dialog, reads the stored status and listens to the policy text's links. Once.
  void Init();
  /// Opens the dialog: page 1 for a first answer (`isReset`), page 3 to review; the toggles show
  /// the stored answer, both off for a player who never answered. `callBack` hears the
  /// advertising answer when the player agrees.
  void Show(std::function<void(bool)> callBack, bool isReset);
  void Hide();
  /// Shows page `step` (1 to 3; any other number page 4). The toggles keep their positions.
  void OnClickNext(int step);
  void OnClickSdk(bool isCan);
  void OnClickAds(bool isCan);
  /// Agrees when both toggles are on or show the answer already stored; otherwise (a consent
  /// newly left off) asks for confirmation on page 4.
  void OnClickAgree();
  /// "Accept all": both consents, whatever the toggles showed, with no question after it.
  void OnClickAcceptAll();
  /// Stores the toggles as they are, tells the opener, closes and refreshes the consent tip.
  void OnForceAgree();
  /// Opens a tapped policy link (the link's text is its address) in the browser.
  void OnClickLink(const std::string& idStr, const std::string& url, int id);

  void OnDestroy() override;
  static void ResetClassState();

 private:
  bool listening_ = false;
};
