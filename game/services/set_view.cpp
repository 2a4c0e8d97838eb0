/*
 * Connects the settings panel's controls to the stored player settings and to the pages they open.
 * Init fills the controls from the settings and then, the first time only, attaches the handlers;
 * from there each switch writes its setting and applies any immediate effect, and each link button
 * opens an address taken from the service settings. Controls missing from the scene are skipped,
 * so a panel may carry only some of them.
 */
#include "game/services/set_view.h"

#include "engine/platform/haptics.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "game/services/adsdk.h"
#include "game/shared/player_settings.h"
#include "game/shared/seams.h"
#include "sdk/services.h"

std::string_view SetView::HeaderPath(engine::SystemLanguage language) {
  using L = engine::SystemLanguage;
  switch (language) {
    // Unspecified Chinese shares the simplified picture; only the traditional setting gets the
    // other one.
    case L::Chinese:
    case L::ChineseSimplified:
      return "Sprites/SettingLang/Connect_CNS";
    case L::ChineseTraditional:
      return "Sprites/SettingLang/Connect_CNT";
    case L::German:
      return "Sprites/SettingLang/Connect_DE";
    case L::Japanese:
      return "Sprites/SettingLang/Connect_JP";
    case L::Korean:
      return "Sprites/SettingLang/Connect_KR";
    case L::Russian:
      return "Sprites/SettingLang/Connect_RU";
    case L::Spanish:
      return "Sprites/SettingLang/Connect_ES";
    default:
      // English also stands in for every language without a case above, so the path is never
      // empty.
      return "Sprites/SettingLang/Connect_EN";
  }
}

void SetView::Init() {
  if (SettingLang) {
    SettingLang->SetSprite(
        engine::Resources::Load<engine::Sprite>(HeaderPath(engine::SystemInfo::Language())));
    // Has to follow SetSprite, since the native size is that of the sprite now set.
    SettingLang->SetNativeSize();
  }
  // On a second Init the listeners are already attached, so a change that notified them would
  // write the settings again and could set off the vibration pulse.
  if (SoundToggle) SoundToggle->SetIsOn(player_settings::Sound(), false);
  if (VibrationToggle) VibrationToggle->SetIsOn(player_settings::Vibration(), false);
  if (RelaxedToggle) RelaxedToggle->SetIsOn(player_settings::RelaxedTools(), false);
  // Listeners add up, so without this guard a second Init would make one press open its page
  // twice.
  if (bound_) return;
  bound_ = true;

  engine::Ref<SetView> self = this;
  // Takes the handler as a member pointer, so one lambda serves every button. The reference is
  // tested at the press, not here, because the panel may be gone by then.
  auto bind = [self](engine::Button* button, void (SetView::*handler)()) {
    if (button)
      button->AddOnClick([self, handler] {
        if (self) (self.Get()->*handler)();
      });
  };
  if (SoundToggle)
    SoundToggle->AddOnValueChanged([self](bool on) {
      if (self) self->OnSoundToggleValueChanged(on);
    });
  if (VibrationToggle)
    VibrationToggle->AddOnValueChanged([self](bool on) {
      if (self) self->OnVibrationToggleValueChaged(on);
    });
  if (RelaxedToggle)
    RelaxedToggle->AddOnValueChanged([self](bool on) {
      if (self) self->OnRelaxedToggleValueChanged(on);
    });
  bind(PrivacyButton.Get(), &SetView::OnClickGDPRBtn);
  bind(TwitterButton.Get(), &SetView::OnClickTwitter);
  bind(InsButton.Get(), &SetView::OnClickInstagram);
  bind(FacebookButton.Get(), &SetView::OnClickFacebook);
  bind(YutoButton.Get(), &SetView::OnClickYoutube);
  bind(CorvaneButton.Get(), &SetView::OnClickCorvaneWebsite);
}

void SetView::OnSoundToggleValueChanged(bool isOn) {
  player_settings::SetSound(isOn);
  // Passes on the value read back from the settings rather than isOn, so the music follows what is
  // stored.
  Seams::Music().SoundSettingChanged(player_settings::Sound());
}

void SetView::OnVibrationToggleValueChaged(bool isOn) {
  player_settings::SetVibration(isOn);
  if (player_settings::Vibration()) engine::Haptics::Impact(engine::HapticImpact::Medium);
}

void SetView::OnRelaxedToggleValueChanged(bool isOn) { player_settings::SetRelaxedTools(isOn); }

void SetView::OnClickGDPRBtn() {
  // Without the advertising front in the scene the button does nothing, as the dialog is reached
  // through it.
  if (ADSDK::Instance) ADSDK::Instance->ShowGDPRView();
}

void SetView::OnClickFacebook() { sdk::OpenLink(sdk::Services::Settings().facebookPage, "Facebook"); }
void SetView::OnClickYoutube() { sdk::OpenLink(sdk::Services::Settings().youtubeChannel, "YouTube"); }
void SetView::OnClickInstagram() { sdk::OpenLink(sdk::Services::Settings().instagramProfile, "Instagram"); }
void SetView::OnClickTwitter() { sdk::OpenLink(sdk::Services::Settings().twitterProfile, "Twitter"); }
void SetView::OnClickCorvaneWebsite() { sdk::OpenLink(sdk::Services::Settings().website, "website"); }

void SetView::OnClickComment() { OpenStoreDetails(); }

void SetView::OpenStoreDetails() {
  const sdk::ServiceSettings& s = sdk::Services::Settings();
  // The identifier is added only to a configured address; otherwise the link stays empty instead
  // of being a bare identifier.
  sdk::OpenLink(s.storeDetails.empty() ? std::string() : s.storeDetails + s.appId, "store page");
}
