// The dialogs of the second generation, each a cream card on a dim layer: the failure notice,
// the yes/no question, the offline reward, the box opening, and the consent dialog with its four
// pages (the question, the details with the policy links, the two switches, the confirmation).
#include <fmt/format.h>

#include "content/draw/interface_plates.h"
#include "content/draw/palette.h"
#include "content/interface/interface_art.h"
#include "content/second/layout_kit.h"
#include "content/second/view_layouts.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/second/views/box_reward_view.h"
#include "game/second/views/offline_view.h"
#include "game/second/views/small_views.h"
#include "game/services/gdpr_view.h"
#include "game/services/text_link_handler.h"

namespace content::views2 {

using namespace engine;

namespace {

// The link texts are the addresses they open; the publisher's is a placeholder on a reserved
// domain until its real address is configured.
constexpr const char* kPublisherPolicy = "https://privacy.corvane.example";
constexpr const char* kPartnerPolicy = "https://www.applovin.com/privacy/";

// Wrapped text in a box whose top edge lies `top` units under the top of `parent` (the lines are
// centred in the box, so a box that began under the ribbon could still reach up behind it).
Text* Paragraph(std::string name, Transform* parent, float top, float height, std::string text, int size = 44) {
  // Used for text of more than one line: wrapping breaks it at the box's width of 780, which
  // leaves 40 free on each side of an 860 wide card and 70 on the 920 wide consent pages.
  ui::TextStyle style;
  style.size = size;
  style.colour = palette::kPlum;
  style.bold = false;
  style.wrap = true;
  // The element is placed by its centre, so half the height is taken off the top edge. With top
  // -60 and height 220 the centre lies at -170 and the box reaches from -60 down to -280.
  return ui::AddText(ui::Element(std::move(name), parent, anchor::kTop, {0, top - height / 2}, {780, height}),
                     std::move(text), style);
}

}  // namespace

// Follows the pattern shared by these builders: art first, then the view component, and the clicks
// last, because Call needs the finished view to bind to.
GameObject* BuildFailView(Transform* parent) {
  GameObject* root = ViewRoot("FailView", parent);
  RectTransform* card = Dialog(root->GetTransform(), {0, 0}, {860, 760}, "OOPS!");
  // Drawn at 80 percent opacity through the alpha of the tint.
  Picture("Ouch", card, anchor::kCentre, {0, 90}, {220, 220}, art2::kLike, Color{1, 1, 1, 0.8f});
  Label("Tell", card, anchor::kCentre, {0, -80}, {760, 80}, "The clippers touched the skin", 44, palette::kPlum);
  Image* again = Pill("RetryBtn", card, anchor::kBottom, {0, 130}, {480, 140}, "TRY AGAIN", palette::kRose,
                      palette::kRoseDeep);
  FailView* view = root->AddComponent<FailView>();
  OnClick(again, Call(view, &FailView::OnClickBtn));
  return root;
}

GameObject* BuildConfirmView(Transform* parent) {
  GameObject* root = ViewRoot("ConfirmView", parent);
  RectTransform* card = Dialog(root->GetTransform(), {0, 0}, {860, 700}, "RATE US");
  Paragraph("Ask", card, -60, 220, "Do you enjoy painting nails? Tell others in the store!", 48);
  // The two pills are 320 wide and centred 190 either side of the middle, so they span 30 to 350
  // on each side: a gap of 60 between them, and 80 left to the card's edge.
  Image* yes = Pill("YesBtn", card, anchor::kBottom, {-190, 140}, {320, 130}, "YES", palette::kMint,
                    palette::kMintDeep);
  Image* no = Pill("NoBtn", card, anchor::kBottom, {190, 140}, {320, 130}, "LATER", palette::kGrey,
                   palette::kGreyDeep);
  ConfirmView* view = root->AddComponent<ConfirmView>();
  OnClick(yes, Call(view, &ConfirmView::OnClickYes));
  OnClick(no, Call(view, &ConfirmView::OnClickNo));
  return root;
}

// Besides binding the clicks, this one hands its view the amount label and both button objects, so
// that the view can change them while it is open.
GameObject* BuildOfflineView(Transform* parent) {
  GameObject* root = ViewRoot("OfflineView", parent);
  RectTransform* card = Dialog(root->GetTransform(), {0, 0}, {860, 900}, "WELCOME BACK");
  Paragraph("Tell", card, -90, 120, "Your salon earned gold while you were away", 42);
  Picture("Coin", card, anchor::kCentre, {-140, 60}, {200, 200}, art2::kCoin);
  // Built with "0"; the label goes to the view as GoldTxt, so the amount can be written later.
  Text* gold = Label("GoldTxt", card, anchor::kCentre, {100, 60}, {320, 130}, "0", 100, palette::kAmber);
  // Heights are measured from the card's bottom to each pill's centre: this one covers 200 to 340
  // and the plain collect pill 55 to 165, which leaves 35 between them. Enlarging either eats into
  // that gap.
  Image* twice = AdButton(Pill("DoubleBtn", card, anchor::kBottom, {0, 270}, {520, 140}, "COLLECT x2",
                               palette::kSky, palette::kSkyDeep, std::string(art2::kVideo)));
  Image* get = Pill("GetBtn", card, anchor::kBottom, {0, 110}, {380, 110}, "COLLECT", palette::kMint,
                    palette::kMintDeep);
  OfflineView* view = root->AddComponent<OfflineView>([&](OfflineView& v) {
    v.GoldTxt = gold;
    v.DoubleBtn = Obj(twice);
    v.GetBtnObj = Obj(get);
  });
  OnClick(twice, Call(view, &OfflineView::OnClickCollectDouble));
  OnClick(get, Call(view, &OfflineView::OnClickCollect));
  return root;
}

GameObject* BuildBoxRewardOpenView(Transform* parent) {
  GameObject* root = ViewRoot("BoxRewardOpenView", parent);
  RectTransform* card = Dialog(root->GetTransform(), {0, 0}, {860, 900}, "YOUR BOX");
  // Created before the box so that it is drawn behind it. Both share one centre, and the 460 size
  // against 340 lets the rays stand out by 60 on every side.
  Picture("Rays", card, anchor::kCentre, {0, 80}, {460, 460}, art2::kMarker, palette::kRewardRays);
  Picture("Box", card, anchor::kCentre, {0, 80}, {340, 340}, art2::kBox);
  Picture("Coin", card, anchor::kCentre, {-90, -170}, {100, 100}, art2::kCoin);
  // The figure comes from the view's own constant, so the label changes with kOpenGold. It is
  // formatted once, when the dialog is built.
  Label("Gold", card, anchor::kCentre, {60, -170}, {240, 90}, fmt::format("+{}", BoxRewardOpenView::kOpenGold), 70,
        palette::kAmber);
  Image* open = Pill("OpenBtn", card, anchor::kBottom, {0, 130}, {440, 140}, "OPEN", palette::kGold,
                     palette::kGoldDeep);
  BoxRewardOpenView* view =
      root->AddComponent<BoxRewardOpenView>([&](BoxRewardOpenView& v) { v.OpenBtnObj = Obj(open); });
  OnClick(open, Call(view, &BoxRewardOpenView::OnClickOpen));
  return root;
}

// All four pages are built at the same centre on one backdrop, and none is switched off here:
// choosing the visible one is left to GDPRView, which receives them as View1 to View4.
GameObject* BuildConsentView(Transform* parent) {
  GameObject* root = ViewRoot("GDPRView", parent);
  Transform* r = root->GetTransform();
  widgets::Backdrop("Backdrop", r);
  std::array<GameObject*, 4> pages{};
  const char* kTitles[] = {"YOUR PRIVACY", "YOUR DATA", "YOUR CHOICES", "ARE YOU SURE?"};
  for (int n = 0; n < 4; ++n) {
    // The card's name counts from 1 and the array from 0, so "View1" is pages[0].
    Image* card = widgets::Card("View" + std::to_string(n + 1), r, anchor::kCentre, {0, 0}, {920, 1180});
    widgets::Ribbon("Ribbon", card->GetGameObject()->GetTransform(), {0, 6}, {640, 150}, kTitles[n]);
    pages[n] = card->GetGameObject();
  }
  // Takes the page number as the names and OnClickNext use it, 1 to 4, and turns it into the
  // array's index: page(3) is pages[2]. Nothing checks the range.
  auto page = [&](int n) { return pages[n - 1]->GetTransform(); };
  // The box runs from 130 to 650 below the card's top. The accept pill's upper edge is 400 above
  // the bottom of the 1180 high card, or 780 below its top, so the text can fill its box and still
  // stay 130 clear.
  Paragraph("Intro", page(1), -130, 520,
            "We and our partners use data from your device to keep the game free, to learn how it is played "
            "and to show ads that suit you.\n\nYou can change your choice at any time in Settings.");
  Image* accept = Pill("AcceptBtn", page(1), anchor::kBottom, {0, 330}, {560, 140}, "Accept all", palette::kRose,
                       palette::kRoseDeep);
  Image* choose = Pill("ChooseBtn", page(1), anchor::kBottom, {-150, 150}, {280, 120}, "Choose", palette::kLilac,
                       palette::kLilacDeep);
  Image* more = Pill("MoreBtn", page(1), anchor::kBottom, {150, 150}, {280, 120}, "Details", palette::kLilac,
                     palette::kLilacDeep);
  // Each address is wrapped in a colour tag built from palette::kLinkTag, and the text inside the
  // tags is the address itself.
  Text* policy = Paragraph("PolicyText", page(2), -130, 640,
                           std::string("Usage data helps us fix problems and balance levels. Advertising partners "
                                       "may use an identifier of your device to choose ads.\n\nOur policy:\n<color=") +
                               palette::kLinkTag + ">" + kPublisherPolicy + "</color>\n\nOur partner:\n<color=" +
                               palette::kLinkTag + ">" + kPartnerPolicy + "</color>",
                           38);
  // Without rich text the colour tags would be shown as letters instead of colouring the
  // addresses.
  policy->SetSupportRichText(true);
  // The text must take touches for a press on an address to reach the link handler, which sits on
  // this same object.
  policy->SetRaycastTarget(true);
  TextLinkHandler* links = policy->GetGameObject()->AddComponent<TextLinkHandler>();
  Image* back2 = Pill("BackBtn2", page(2), anchor::kBottom, {0, 130}, {360, 120}, "Back", palette::kLilac,
                      palette::kLilacDeep);
  // The two switches, each an on look and an off look; a press on either shows the other.
  std::array<Image*, 4> looks{};
  const char* kRows[] = {"Usage data", "Personal ads"};
  for (int row = 0; row < 2; ++row) {
    // Row 0 lies at -220 and row 1 at -440; the label and both looks of a row share this height.
    const float y = -220.0f - 220.0f * row;
    Label(std::string(kRows[row]) + "Label", page(3), anchor::kTop, {-150, y}, {480, 80}, kRows[row], 46,
          palette::kPlum);
    // The off look is made first, so looks holds usage data off, usage data on, ads off, ads on at
    // 0 to 3. The wiring below relies on these indices.
    for (int on = 0; on < 2; ++on) {
      // The names follow GDPRView's fields: row 0 gives "BtnSdkUnObj" then "BtnSdkObj", row 1 the
      // same with "BtnAds".
      const std::string name = std::string(row == 0 ? "BtnSdk" : "BtnAds") + (on ? "Obj" : "UnObj");
      // Both looks of a switch get a place at the same spot and size, so swapping one for the
      // other doesn't move the switch.
      RectTransform* at = ui::Element(name + "Place", page(3), anchor::kTop, {250, y}, {200, 100});
      looks[row * 2 + on] = widgets::SwitchLook(name, at, {200, 100}, on == 1, true);
    }
  }
  Image* save = Pill("SaveBtn", page(3), anchor::kBottom, {0, 150}, {440, 140}, "Save", palette::kRose,
                     palette::kRoseDeep);
  Paragraph("Explain", page(4), -130, 420,
            "Without your consent you still see ads, but they suit you less, and we learn less about what to "
            "improve.");
  Image* confirm = Pill("ConfirmBtn", page(4), anchor::kBottom, {0, 300}, {440, 140}, "Confirm", palette::kRose,
                        palette::kRoseDeep);
  Image* back4 = Pill("BackBtn4", page(4), anchor::kBottom, {0, 140}, {360, 120}, "Back", palette::kLilac,
                      palette::kLilacDeep);

  // Even entries of looks are the off looks and go to the UnObj fields, odd entries are the on
  // looks. Crossing a pair would make a switch show the opposite of its state.
  GDPRView* view = root->AddComponent<GDPRView>([&](GDPRView& v) {
    v.View1 = pages[0];
    v.View2 = pages[1];
    v.View3 = pages[2];
    v.View4 = pages[3];
    v.BtnSdkUnObj = Obj(looks[0]);
    v.BtnSdkObj = Obj(looks[1]);
    v.BtnAdsUnObj = Obj(looks[2]);
    v.BtnAdsObj = Obj(looks[3]);
    v.TextEventHandler = links;
  });
  OnClick(accept, Call(view, &GDPRView::OnClickAcceptAll));
  // The number is the page to open: Choose leads to the switches and Details to the policy text,
  // while the two Back pills return from page 2 to 1 and from page 4 to 3. No button here asks for
  // page 4, so bringing up the confirmation is up to GDPRView.
  OnClick(choose, Call(view, &GDPRView::OnClickNext, 3));
  OnClick(more, Call(view, &GDPRView::OnClickNext, 2));
  OnClick(back2, Call(view, &GDPRView::OnClickNext, 1));
  OnClick(save, Call(view, &GDPRView::OnClickAgree));
  OnClick(confirm, Call(view, &GDPRView::OnForceAgree));
  OnClick(back4, Call(view, &GDPRView::OnClickNext, 3));
  // A look sends the opposite of what it shows: pressing the on look, entry 1, asks for false, and
  // pressing the off look, entry 0, asks for true.
  OnClick(looks[1], Call(view, &GDPRView::OnClickSdk, false));
  OnClick(looks[0], Call(view, &GDPRView::OnClickSdk, true));
  OnClick(looks[3], Call(view, &GDPRView::OnClickAds, false));
  OnClick(looks[2], Call(view, &GDPRView::OnClickAds, true));
  return root;
}

}  // namespace content::views2
