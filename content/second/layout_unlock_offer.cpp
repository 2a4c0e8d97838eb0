// The home screen's unlock offer: over a dim layer, a card naming the level an advertisement
// opens, the rewarded button that opens it, and the other choice, playing the last open level.
#include "content/draw/palette.h"
#include "content/second/layout_kit.h"
#include "content/second/view_layouts.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/second/views/start_view.h"

namespace content::views2 {

using namespace engine;

void BuildUnlockOffer(Transform* root, StartView* view) {
  RectTransform* panel = ui::Stretch("UnlockOfferObj", root);
  RectTransform* card = Dialog(panel, {0, 0}, {860, 900}, "NEW LEVEL");
  Picture("Lock", card, anchor::kCentre, {0, 150}, {170, 170}, art2::kLock);
  Text* tell = Label("UnlockOfferTxt", card, anchor::kCentre, {0, -20}, {780, 120}, "", 46, palette::kPlum);
  Image* unlock = AdButton(Pill("UnlockBtn", card, anchor::kBottom, {0, 270}, {560, 140}, "UNLOCK", palette::kSky,
                                palette::kSkyDeep, std::string(art2::kVideo)));
  // Its caption names the level, so it is a label of its own over a plain pill.
  Image* play = Pill("PlayLastBtn", card, anchor::kBottom, {0, 110}, {480, 110}, "", palette::kGrey,
                     palette::kGreyDeep);
  Text* playCaption = Label("OfferPlayTxt", play->GetGameObject()->GetTransform(), anchor::kCentre, {0, 4},
                            {440, 80}, "PLAY", 44, palette::kSnow);
  view->UnlockOfferObj = panel->GetGameObject();
  view->UnlockOfferTxt = tell;
  view->OfferPlayTxt = playCaption;
  panel->GetGameObject()->SetActive(false);
  OnClick(unlock, Call(view, &StartView::OnClickOfferUnlock));
  OnClick(play, Call(view, &StartView::OnClickOfferPlay));
}

}  // namespace content::views2
