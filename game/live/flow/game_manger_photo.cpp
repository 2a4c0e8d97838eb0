// The shot at the end of a level: the photo of the finished hand and its caption.
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "game/live/flow/game_manger.h"
#include "game/live/state/data.h"
#include "game/live/state/load_and_parse_xml.h"
#include "game/live/ui/ui_control.h"
#include "game/shared/haptic.h"
#include "game/shared/photo.h"
#include "game/shared/seams.h"

namespace {

constexpr int kShotPulses = 3;
constexpr float kCaptionDelay = 1, kCaptionTyping = 2;

void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (engine::GameObject* g = o.Get()) g->SetActive(shown);
}

}  // namespace

void GameManger::TakePitrue() { StartCoroutine(PhotoSequence()); }

// Two waits split the work: the scene is staged, the screen is read at the end of that frame, and
// the caption follows a second later.
engine::Coroutine GameManger::PhotoSequence() {
  UIControl::SetLikesToAward(Photo::LikesFor(Data::shared.LEVEL, UIControl::shared.FinishGame_LikeWillGet));
  PlayOnceClip(audio_Shot);
  Haptic::Heavy(kShotPulses);
  // The hand is not shown again here; LoadNextLevel activates it before replacing it.
  if (engine::GameObject* hand = engine::GameObject::FindWithTag(Data::BIGHAND)) hand->SetActive(false);
  const Nail* first = LoadAndParseXML::GetKeyByKey(Data::shared.LEVEL, 1);
  const std::string shape = first ? first->Shape : std::string();
  // At most one of the three matches; any other shape, or a missing row, hides them all.
  Show(NailOil_B, shape == "B");
  Show(NailOil_C, shape == "C");
  Show(NailOil_D, shape == "D");
  if (engine::Transform* t = tool.Get()) t->GetGameObject()->SetActive(false);
  if (engine::Image* c = contact.Get()) c->GetGameObject()->SetActive(false);
  Seams::UI().BubbleReady();
  Seams::UI().InGameReady();
  UIControl::ShowStepWheel(false);

  // The capture reads the screen, so the staged scene has to be drawn first; without this wait the
  // picture could still show the tool and the hand.
  co_await engine::WaitForEndOfFrame();

  const auto photo = Photo::Capture(engine::Screen::Width(), engine::Screen::Height());
  Photo::SaveToGallery(*photo, Data::shared.LEVEL, engine::Clock::Now());
  if (engine::RawImage* display = rawImage.Get()) {
    display->GetGameObject()->SetActive(true);
    display->SetTexture(photo);
  }
  Show(NailOil_B, false);
  Show(NailOil_C, false);
  Show(NailOil_D, false);
  // Emptied now so that an earlier caption does not stand under the new photo until typing starts.
  if (engine::Text* caption = txt_Poster.Get()) caption->SetText("");

  co_await engine::WaitForSeconds(kCaptionDelay);

  // The caption comes from finger 5's row, while the shape came from finger 1's. Row and text
  // object are looked up after the wait, as either may have changed meanwhile.
  const Nail* thumb = LoadAndParseXML::GetKeyByKey(Data::shared.LEVEL, 5);
  engine::Text* caption = txt_Poster.Get();
  if (thumb && caption && !thumb->Poster.empty())
    engine::Tween::Type(caption, thumb->Poster, kCaptionTyping, true);
}
