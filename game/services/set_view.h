#pragma once
// The settings panel: sound, vibration and relaxed-tools switches, the consent dialog, and the publisher's pages.
// Its header picture comes in the system language. The interface initialises it once and moves it;
// the panel keeps no state beyond its scene references. The sound switch reaches the level
// controller's music through Seams::Music().
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/platform/system_info.h"

namespace engine {
class Button;
class Image;
class Toggle;
}  // namespace engine

class SetView : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> SettingLang;
  engine::Ref<engine::Toggle> SoundToggle, VibrationToggle, RelaxedToggle;
  engine::Ref<engine::Button> PrivacyButton, FacebookButton, YutoButton, InsButton, TwitterButton,
      CorvaneButton;

  /// The header picture's resource path for `language`.
  static std::string_view HeaderPath(engine::SystemLanguage language);

  /// Header picture, toggles from the settings, then listeners and buttons (so that setting the
  /// toggles changes nothing). Meant to run once; a second call only refreshes the picture and
  /// the toggles.
  void Init();
  void Show() {}
  void Hide() {}

  void OnSoundToggleValueChanged(bool isOn);
  /// Stores the setting; turning vibration on plays one medium pulse as feedback.
  void OnVibrationToggleValueChaged(bool isOn);
  /// Stores the relaxed-tools switch; the clipping rules read it when they judge a touch.
  void OnRelaxedToggleValueChanged(bool isOn);
  void OnClickGDPRBtn();
  void OnClickFacebook();
  void OnClickYoutube();
  void OnClickInstagram();
  void OnClickTwitter();
  void OnClickCorvaneWebsite();
  /// The store's page of this application (not bound by Init; a rate button may be).
  void OnClickComment();
  /// Opens the store's details page of this application (the store's app-details address and
  /// the application's package identifier, from the service settings) in the browser.
  static void OpenStoreDetails();

 private:
  bool bound_ = false;
};
