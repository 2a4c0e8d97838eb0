// The consent dialog: four cards over a dim layer, one shown at a time. Page 1 asks for both
// consents at once (or leads on to the choices and the details); page 2 explains, with the
// policy links; page 3 holds the two switches (the page a review opens on); page 4 asks for
// confirmation when a consent is left off.
#include "content/draw/interface_plates.h"
#include "content/draw/palette.h"
#include "content/interface/interface_art.h"
#include "content/interface/interface_widgets.h"
#include "content/live/interface_sections.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace content::sections {

using namespace engine;
namespace anchor = ui::anchor;

namespace {

// The link texts are the addresses they open. The publisher's policy is a placeholder on a
// reserved domain until the publisher's real address is configured.
constexpr const char* kPublisherPolicy = "https://privacy.corvane.example";
constexpr const char* kPartnerPolicy = "https://www.applovin.com/privacy/";

// The pages place their contents by fixed distances from this card's top or bottom edge, so a
// lower card would push texts and buttons into each other.
constexpr Vec2 kCard{920, 1240};

// Makes one card with its title ribbon and returns it as the parent for the page's contents. Pages
// are numbered from 1 while View counts from 0, and page 1 alone is left active, so showing
// another page means deactivating the current one as well.
Transform* Page(LiveInterface& ui, int n, Transform* dialog, std::string_view title) {
  Image* card = widgets::Card("View" + std::to_string(n), dialog, anchor::kCentre, {0, 0}, kCard);
  widgets::Ribbon("Ribbon", card->GetTransform(), {0, 6}, {760, 170}, title);
  ui.View[n - 1] = card->GetGameObject();
  card->GetGameObject()->SetActive(n == 1);
  return card->GetTransform();
}

Text* Paragraph(const char* name, Transform* page, float y, float height, std::string text, int size = 42) {
  ui::TextStyle style;
  style.size = size;
  style.colour = palette::kPlum;
  style.bold = false;
  style.wrap = true;
  style.alignment = TextAnchor::UpperCenter;
  // The pivot on the upper edge makes y the top of the text, which then fills downwards. The intro
  // at -200 with a height of 560 ends 760 below the card's top, 10 above the first button.
  return ui::AddText(ui::Element(name, page, anchor::kTop, {0, y}, {780, height}, {0.5f, 1}), std::move(text),
                     style);
}

// Here y counts up from the card's bottom to the button's centre. At 140 high, buttons at 400 and
// 236 leave 24 between them.
Button* Pill(const char* name, Transform* page, float y, Color face, Color deep, std::string label) {
  widgets::PillStyle pill{face, deep, std::move(label), 52, ""};
  return widgets::PillButton(name, page, anchor::kBottom, {0, y}, {600, 140}, pill)->GetComponent<Button>();
}

/// A plain text button in the link colour.
Button* LinkButton(const char* name, Transform* page, float y, std::string label) {
  RectTransform* rect = ui::Element(name, page, anchor::kBottom, {0, y}, {480, 80});
  // The invisible image gives the button an area to be pressed, 480 by 80, larger than the words
  // themselves.
  Image* hit = ui::AddImage(rect, nullptr, palette::kInvisible);
  ui::TextStyle style;
  style.size = 40;
  style.colour = palette::kSkyDeep;
  ui::AddLabel("Label", rect, std::move(label), style);
  return ui::AddButton(hit);
}

/// One consent switch row: the caption and both looks in one place, exactly one of them shown.
void ConsentRow(const char* name, Transform* page, float y, const char* caption, const char* detail,
                const char* onName, const char* offName, Ref<GameObject>* on, Ref<GameObject>* off) {
  RectTransform* row = ui::Element(name, page, anchor::kTop, {0, y}, {800, 190});
  ui::AddSlicedImage(row, art::Plate(draw::BadgePlate(190)), Color::White(), false);
  ui::TextStyle head;
  head.size = 44;
  head.colour = palette::kPlum;
  head.alignment = TextAnchor::UpperLeft;
  // The insets split the 190 high row: the caption gets 64 above and the detail 70 below. The 260
  // on the right keeps both clear of the switch, which covers 30 to 240 from that edge.
  ui::AddLabel("Caption", row, caption, head, {40, 90}, {260, 36});
  ui::TextStyle small;
  small.size = 32;
  small.colour = palette::kPlumSoft;
  small.bold = false;
  small.wrap = true;
  small.alignment = TextAnchor::UpperLeft;
  ui::AddLabel("Detail", row, detail, small, {40, 20}, {260, 100});
  const Vec2 size{210, 96};
  RectTransform* holder = ui::Element("Switch", row, anchor::kRight, {-135, 4}, size);
  // Both looks lie on the same spot and each has its own button, so the visible one receives the
  // press. The on look is the active one after building; flipping a switch means changing the
  // active state of both objects.
  for (bool isOn : {true, false}) {
    Image* look = widgets::SwitchLook(isOn ? onName : offName, holder, size, isOn, true);
    ui::AddButton(look);
    (isOn ? *on : *off) = look->GetGameObject();
    look->GetGameObject()->SetActive(isOn);
  }
}

}  // namespace

// Builds the whole dialog under one dim layer and stores its parts in ui. No button gets a handler
// here, so the caller has to connect those in ui.consent.
void BuildConsentDialog(LiveInterface& ui, Transform* canvas) {
  Image* dim = widgets::Backdrop("GDPRView", canvas);
  ui.GDPRView = dim->GetGameObject();
  Transform* dialog = dim->GetTransform();
  // A reference, so the assignments below write straight into ui.
  ConsentButtons& b = ui.consent;

  Transform* p1 = Page(ui, 1, dialog, "Your privacy");
  Paragraph(
      "Intro", p1, -200, 560,
      "We and our partners use data from your device to keep the game free, to see how it is played and "
      "to show ads that suit you.\n\nYou can change your choice at any time in Settings.");
  b.accept1 = Pill("GDPR_AcceptBtn", p1, 400, palette::kRose, palette::kRoseDeep, "Accept all");
  b.manage1 = Pill("GDPR_ManageBtn", p1, 236, palette::kLilac, palette::kLilacDeep, "Choose");
  b.more1 = LinkButton("GDPR_MoreBtn1", p1, 96, "Learn more");

  Transform* p2 = Page(ui, 2, dialog, "How we use data");
  // The leading std::string is needed because two plain character pointers cannot be joined with
  // +. The colour tags enclose the addresses themselves.
  Text* policy = Paragraph(
      "GDPR_PolicyText", p2, -200, 700,
      std::string("Usage data helps us fix problems and balance levels. Advertising partners may use an "
                  "identifier of your device to choose ads.\n\nOur privacy policy:\n<color=") +
          palette::kLinkTag + ">" + kPublisherPolicy + "</color>\n\nOur advertising partner:\n<color=" +
          palette::kLinkTag + ">" + kPartnerPolicy + "</color>",
      38);
  // Without rich text the colour tags would appear as written.
  policy->SetSupportRichText(true);
  policy->SetRaycastTarget(true);  // its links are tapped
  ui.TextEventHandler = policy;
  b.back2 = Pill("GDPR_BackBtn2", p2, 110, palette::kLilac, palette::kLilacDeep, "Back");

  Transform* p3 = Page(ui, 3, dialog, "Your choices");
  // The rows stand 220 apart and are 190 high, which leaves 30 between them.
  ConsentRow("SdkRow", p3, -200, "Usage data", "Share how you play with our partners.", "BtnSdkObj",
             "BtnSdkUnObj", &ui.BtnSdkObj, &ui.BtnSdkUnObj);
  ConsentRow("AdsRow", p3, -420, "Personal ads", "Ads chosen for you from your device's data.", "BtnAdsObj",
             "BtnAdsUnObj", &ui.BtnAdsObj, &ui.BtnAdsUnObj);
  b.save3 = Pill("GDPR_SaveBtn", p3, 236, palette::kRose, palette::kRoseDeep, "Save");
  // Kept apart from page 1's button of the same caption, so that a handler can tell which page the
  // reader came from.
  b.more3 = LinkButton("GDPR_MoreBtn3", p3, 96, "Learn more");

  Transform* p4 = Page(ui, 4, dialog, "Are you sure?");
  Paragraph("Explain", p4, -210, 460,
            "Without your consent you will still see ads, but they will be less interesting for you, and we "
            "learn less about what to improve.");
  b.confirm4 = Pill("GDPR_ConfirmBtn", p4, 300, palette::kRose, palette::kRoseDeep, "Confirm");
  b.back4 = Pill("GDPR_BackBtn4", p4, 140, palette::kLilac, palette::kLilacDeep, "Back");

  // Hiding the dim layer hides all four pages with it, while their own states are kept: when it is
  // activated again without further changes, page 1 shows.
  dim->GetGameObject()->SetActive(false);
}

}  // namespace content::sections
