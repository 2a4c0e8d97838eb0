// The settings panel over the home screen, in the look of the second generation's dialogs: a
// cream card on a dim layer under its ribbon, the sound, vibration and relaxed-tools switches, the privacy
// button, the language header over the publisher's social pages, and the website and rating
// buttons. What they do is the live panel's own behaviour (SetView), bound by its Init.
#include "content/second/layout_settings.h"

#include "content/draw/palette.h"
#include "content/interface/interface_settings_pieces.h"
#include "content/second/layout_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "game/services/set_view.h"

namespace content::views2 {

using namespace engine;

SettingsPanel BuildSettingsPanel(Transform* parent) {
  RectTransform* root = ui::Stretch("SetView", parent);
  RectTransform* card = Dialog(root, {0, 0}, {900, 1580}, "SETTINGS");
  Image* close = widgets::IconButton("SetCloseBtn", card, anchor::kTopRight, {-40, -40}, 110, "Sprites/UI/Close",
                                     palette::kRose);
  Toggle* sound = settings::SwitchRow("SoundRow", "SoundToggle", "Sound", card, {0, 550}, settings::RowSymbol::Sound);
  Toggle* vibration = settings::SwitchRow("VibrationRow", "VibrationToggle", "Vibration", card, {0, 390},
                                          settings::RowSymbol::Vibration);
  Toggle* relaxed = settings::SwitchRow("RelaxedRow", "RelaxedToggle", "Relaxed tools", card, {0, 230},
                                        settings::RowSymbol::Relaxed);
  Image* privacy = Pill("PrivacyButton", card, anchor::kCentre, {0, 70}, {560, 130}, "Privacy", palette::kLilac,
                        palette::kLilacDeep, std::string(art2::kLock));
  // The system language's header (512 x 128) over the social pages; SetView puts it in.
  Image* header = Picture("SettingLang", card, anchor::kCentre, {0, -115}, {512, 128},
                          "Sprites/SettingLang/Connect_EN", Color::White(), palette::kRose);
  const settings::SocialButtons social = settings::SocialRow(card, {0, -290}, 170);
  Image* website = Pill("CorvaneButton", card, anchor::kCentre, {0, -465}, {560, 124}, "More games",
                        palette::kMint, palette::kMintDeep, "Sprites/UI/Home");
  Image* rate = Pill("CommentButton", card, anchor::kCentre, {0, -615}, {560, 124}, "Rate us", palette::kGold,
                     palette::kGoldDeep, std::string(art2::kStar));
  auto button = [](Image* image) { return image->GetGameObject()->GetComponent<Button>(); };
  SetView* view = root->GetGameObject()->AddComponent<SetView>([&](SetView& v) {
    v.SettingLang = header;
    v.SoundToggle = sound;
    v.VibrationToggle = vibration;
    v.RelaxedToggle = relaxed;
    v.PrivacyButton = button(privacy);
    v.FacebookButton = social.facebook;
    v.YutoButton = social.youtube;
    v.InsButton = social.instagram;
    v.TwitterButton = social.twitter;
    v.CorvaneButton = button(website);
  });
  OnClick(rate, Call(view, &SetView::OnClickComment));
  root->GetGameObject()->SetActive(false);
  return {view, close};
}

}  // namespace content::views2
