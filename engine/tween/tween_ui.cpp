#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/tween/rich_text_typing.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_track.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Types a text out: each step shows a longer prefix, and writes the label only when the prefix
// grew, so a long caption costs one layout per new character rather than one per frame.
class TypingTrack final : public TweenTrack {
 public:
  TypingTrack(Text* label, std::string text, bool richText) : label_(label), typing_(text, richText) {}
  void Capture() override { shown_ = -1; }
  void Apply(float e) override {
    const int total = typing_.VisibleCount();
    const int count = std::clamp(static_cast<int>(std::lround(e * total)), 0, total);
    if (count == shown_) return;
    shown_ = count;
    label_->SetText(typing_.Prefix(count));
  }

 private:
  Text* label_;  // alive whenever the tween runs: it is the tween's target
  RichTextTyping typing_;
  int shown_ = -1;
};

bool Present(const void* target, const char* what) {
  if (target) return true;
  Log::Error("Tween: {} of no interface element; nothing tweens", what);
  return false;
}

}  // namespace

Tween Tween::AnchorPos(RectTransform* rect, Vec2 end, float duration) {
  if (!Present(rect, "AnchorPos")) return {};
  return To([rect] { return rect->AnchoredPosition(); }, [rect](Vec2 v) { rect->SetAnchoredPosition(v); },
            end, duration, rect);
}

Tween Tween::AnchorPos3D(RectTransform* rect, Vec3 end, float duration) {
  if (!Present(rect, "AnchorPos3D")) return {};
  return To([rect] { return rect->AnchoredPosition3D(); }, [rect](Vec3 v) { rect->SetAnchoredPosition3D(v); },
            end, duration, rect);
}

// Only the alpha moves: the colour's other channels are read afresh at each step, so a colour set
// meanwhile by someone else is kept.
Tween Tween::Fade(Graphic* graphic, float endAlpha, float duration) {
  if (!Present(graphic, "Fade")) return {};
  return To([graphic] { return graphic->GetColor().a; },
            [graphic](float a) {
              Color c = graphic->GetColor();
              c.a = a;
              graphic->SetColor(c);
            },
            endAlpha, duration, graphic);
}

Tween Tween::Fade(CanvasGroup* group, float endAlpha, float duration) {
  if (!Present(group, "Fade")) return {};
  return To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, endAlpha, duration,
            group);
}

Tween Tween::ColorTo(Graphic* graphic, Color end, float duration) {
  if (!Present(graphic, "ColorTo")) return {};
  return To([graphic] { return graphic->GetColor(); }, [graphic](Color c) { graphic->SetColor(c); }, end,
            duration, graphic);
}

Tween Tween::FillAmount(Image* image, float end, float duration) {
  if (!Present(image, "FillAmount")) return {};
  return To([image] { return image->FillAmount(); }, [image](float f) { image->SetFillAmount(f); }, end,
            duration, image);
}

Tween Tween::Type(Text* label, std::string text, float duration, bool richText) {
  if (!Present(label, "Type")) return {};
  return Make(std::make_unique<TypingTrack>(label, std::move(text), richText), duration, label);
}

}  // namespace engine
