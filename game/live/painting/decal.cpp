/*
 * Runs a finger's decal step on the brush material it shares with the painting. ShowTreasure
 * raises isShow and opens the group to touches, Update eases the group's alpha after that flag,
 * and ClickTreasure stamps, drops the flag and closes the group. Start has to run first, because
 * it fetches the brush material and the canvas group; without them the stamp and the fade are
 * skipped.
 */
#include "game/live/painting/decal.h"

#include "engine/anim/particle_system.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/live/flow/game_manger.h"
#include "game/live/painting/nail_tip.h"
#include "game/live/painting/paint.h"
#include "game/live/state/data.h"
#include "game/live/state/load_and_parse_xml.h"
#include "game/live/state/object_data.h"
#include "game/live/ui/ui_control.h"
#include "game/shared/seams.h"

namespace {

const engine::StaticReset kReset("Decal", [] { Decal::ResetClassState(); });

constexpr float kNormalStampSize = 5.5f;
// At 0.5 the stamp spans twice the nail each way, centred: one stamp lays the whole picture.
constexpr float kDecalStampSize = 0.5f;
constexpr float kFadeIn = 3, kFadeOut = 2;
constexpr float kDoneDelay = 0.1f;

std::shared_ptr<engine::Texture2D> NormalStamp() {
  return engine::Resources::Load<engine::Texture2D>("Textrue/BrushTextrue");
}

}  // namespace

void Decal::Start() {
  shared.brushMat = ObjectData::MaterialRegister(ObjectData::BRUSHMAT);
  if (shared.brushMat) {
    shared.brushMat->SetTexture("_BrushTex", NormalStamp());
    shared.brushMat->SetFloat("_Size", kNormalStampSize);
  }
  Instance = this;
  if (engine::Image* t = treasure.Get()) {
    t->GetGameObject()->SetActive(false);
    canvasGroup = t->GetGameObject()->GetComponent<engine::CanvasGroup>();
  }
}

void Decal::Update() {
  engine::CanvasGroup* group = canvasGroup.Get();
  if (!group) return;
  const float dt = engine::Time::DeltaTime();
  // Each frame covers a share of the distance left, so the fade slows towards its end: at 60
  // frames per second fading in takes 3 / 60 = 0.05 of the gap, alpha 0 to 0.05, then to 0.0975.
  group->SetAlpha(shared.isShow ? engine::math::Lerp(group->Alpha(), 1, kFadeIn * dt)
                         : engine::math::Lerp(group->Alpha(), 0, kFadeOut * dt));
}

// Leaves alpha and touches alone; with the flag down, Update no longer raises a group that a
// caller has just hidden.
void Decal::ForgetTreasure() { shared.isShow = false; }

void Decal::ShowTreasure() {
  if (engine::Image* t = treasure.Get()) t->GetGameObject()->SetActive(true);
  NailTip::Clear();
  if (engine::Transform* t = tool.Get()) t->GetGameObject()->SetActive(false);
  UIControl::OfferNextStepTips(false);
  if (const Nail* row = LoadAndParseXML::GetKeyByKey(Data::shared.LEVEL, Data::shared.FingerId)) {
    Seams::UI().NextStpe(GameManger::shared.index + 2, row->Layer + 1);
  }
  GameManger::DecalOffered();
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    // The fade starts from nothing, whatever alpha an earlier fade-out left: after a tap the
    // object stays active and only its alpha hides it.
    group->SetAlpha(0);
    group->SetBlocksRaycasts(true);
  }
  shared.isShow = true;
}

void Decal::ClickTreasure() {
  DecalTextrue();
  NailTip::Clear();
  GameManger::DecalStamped();
  StartCoroutine(MarkDecalDone());
  // While carving is allowed and the layer index is not 1, Paint::Update keeps calling B2P, which
  // shows the carving brush again.
  Paint::AllowCarving(false);
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetBlocksRaycasts(false);
}

engine::Coroutine Decal::MarkDecalDone() {
  co_await engine::WaitForSeconds(kDoneDelay);
  GameManger::DecalDone();
}

void Decal::DecalTextrue() {
  const Nail* row = LoadAndParseXML::GetKeyByKey(Data::shared.LEVEL, Data::shared.FingerId);
  const auto target = ObjectData::RenderTextrueRegister(Data::shared.FingerId);
  // Without a row, material or target nothing is stamped, yet the treasure still goes, the emojis
  // burst and ClickTreasure still reports the finger done.
  if (row && shared.brushMat && target) {
    shared.brushMat->SetTexture("_BGTex", engine::Resources::Load<engine::Texture2D>(
                                       "Icon/" + std::to_string(row->Season) + "/" + row->DecalTextrue1));
    shared.brushMat->SetFloat("_Size", kDecalStampSize);
    shared.brushMat->SetVector("_UV", {0.5f, 0.5f, 0, 0});
    engine::Graphics::Blit(*shared.brushMat, *target);
    shared.brushMat->SetTexture("_BrushTex", NormalStamp());
  }
  shared.isShow = false;
  if (engine::GameObject* emoji = EmojiHappy.Get()) {
    if (auto* burst = emoji->GetComponent<engine::ParticleSystem>()) burst->Play();
  }
}

// Also lets go of the brush material, so DecalTextrue stamps nothing until Start has run again.
void Decal::ResetClassState() {
  Instance = {};
  shared = {};
}
