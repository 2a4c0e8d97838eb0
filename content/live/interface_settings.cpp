// The settings panel: a card on the right-hand 1080 units of the canvas (the width its In and Out
// places slide it by), so it fills a phone and stands a little right of centre on a tablet. Sound
// and vibration switches, the privacy button, the language header over the publisher's social
// buttons, and the website and rating buttons.
#include <algorithm>

#include "content/draw/palette.h"
#include "content/interface/interface_art.h"
#include "content/interface/interface_settings_pieces.h"
#include "content/interface/interface_widgets.h"
#include "content/live/interface_sections.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

namespace content::sections {

using namespace engine;
namespace anchor = ui::anchor;

void BuildSettingsPanel(LiveInterface& ui, Transform* canvas) {
  // The right 1080 units of the canvas, full height, taking touches so that the menu behind the
  // card does not react while the panel is open. Its dim is even to its left edge: a phone's
  // canvas is 1080 units wide, so it dims the whole screen as every other dialog does.
  RectTransform* panel =
      ui::Element("UI_SettingBG", canvas, anchor::kRight, InPlace("UI_SettingBG"), {1080, 0});
  panel->SetAnchorMin({1, 0});
  panel->SetAnchorMax({1, 1});
  ui.UI_SettingBG = ui::AddImage(panel, nullptr, palette::kBackdrop, true);

  Image* cardImage = widgets::Card("SettingCard", panel, anchor::kCentre, {0, 0}, {920, 1540});
  Transform* card = cardImage->GetTransform();
  widgets::Ribbon("SettingRibbon", card, {0, 6}, {700, 170}, "Settings");
  Image* close = widgets::IconButton("SettingCloseBtn", card, anchor::kTopRight, {-40, -40}, 116,
                                     "Sprites/UI/Close", palette::kRose);
  ui.SettingCloseBtn = close->GetComponent<Button>();

  ui.SoundToggle = settings::SwitchRow("SoundRow", "SoundToggle", "Sound", card, {0, 540}, settings::RowSymbol::Sound);
  ui.VibrationToggle = settings::SwitchRow("VibrationRow", "VibrationToggle", "Vibration", card, {0, 380},
                                           settings::RowSymbol::Vibration);
  ui.RelaxedToggle = settings::SwitchRow("RelaxedRow", "RelaxedToggle", "Relaxed tools", card, {0, 220},
                                         settings::RowSymbol::Relaxed);

  widgets::PillStyle privacy{palette::kLilac, palette::kLilacDeep, "Privacy", 50, "Sprites/UI/Lock", true};
  Image* privacyBtn =
      widgets::PillButton("PrivacyButton", card, anchor::kCentre, {0, 60}, {560, 130}, privacy);
  ui.PrivacyButton = privacyBtn->GetComponent<Button>();
  ui.GDPRBtnObj = privacyBtn->GetGameObject();

  // The language header sits over the social buttons; the panel's start-up puts the picture of
  // the system's language here at its own pixel size (512 x 128).
  RectTransform* header = ui::Element("SettingLang", card, anchor::kCentre, {0, -125}, {512, 128});
  ui.SettingLang = ui::AddImage(header, art::Icon("Sprites/SettingLang/Connect_EN", palette::kRose),
                                Color::White(), false);

  const settings::SocialButtons social = settings::SocialRow(card, {0, -300}, 170);
  ui.FacebookButton = social.facebook;
  ui.YutoButton = social.youtube;
  ui.InsButton = social.instagram;
  ui.TwitterButton = social.twitter;

  widgets::PillStyle website{palette::kMint, palette::kMintDeep, "More games", 48, "Sprites/UI/Home"};
  ui.CorvaneButton =
      widgets::PillButton("CorvaneButton", card, anchor::kCentre, {0, -470}, {560, 124}, website)
          ->GetComponent<Button>();
  widgets::PillStyle rate{palette::kGold, palette::kGoldDeep, "Rate us", 48, "Sprites/UI/Star", true};
  ui.CommentButton = widgets::PillButton("CommentButton", card, anchor::kCentre, {0, -615}, {560, 124}, rate)
                         ->GetComponent<Button>();
}

}  // namespace content::sections
