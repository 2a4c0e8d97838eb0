// The level controller's transitions out of play and back: the menu return, the start or resume
// from the menu, the replay of the current finger and the level skip.
#include <array>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/resources/object_template.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/live/flow/animator_controll.h"
#include "game/live/flow/clear_obj.h"
#include "game/live/flow/game_manger.h"
#include "game/live/painting/decal.h"
#include "game/live/painting/game_root.h"
#include "game/live/painting/nail_tip.h"
#include "game/live/painting/paint.h"
#include "game/live/state/data.h"
#include "game/live/state/load_and_parse_xml.h"
#include "game/live/state/object_data.h"
#include "game/live/ui/ui_control.h"
#include "game/shared/seams.h"

using engine::GameObject;

namespace {

constexpr float kResumeDelay = 1.2f;
constexpr float kSkipDelay = 1.0f;
// A finger object holds its skin, nail, outline and shell set.
constexpr int kFingerParts = 4;
const std::array<std::string, 5> kFingerObjects = {"LittleFinger", "RingFinger", "MiddleFinger",
                                                   "IndexFinger", "ThumbFinger"};

void SetToolShown(const engine::Ref<engine::Transform>& tool, bool shown) {
  if (engine::Transform* t = tool.Get()) t->GetGameObject()->SetActive(shown);
}

void EnableHandAnimator(const engine::Ref<GameObject>& hand) {
  if (!hand) return;
  if (auto* animator = hand->GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

void ClearPaintCount() {
  if (Paint* paint = Paint::Instance.Get()) paint->ClearCount();
}

std::shared_ptr<engine::ObjectTemplate> Template(const std::string& path) {
  return engine::Resources::Load<engine::ObjectTemplate>(path);
}

}  // namespace

void GameManger::HideDecalAndHint() {
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    group->SetBlocksRaycasts(false);
    group->SetAlpha(0);
  }
  Decal::ForgetTreasure();
  NailTip::Clear();
}

void GameManger::BackToMenu() {
  shared.index = 1;
  ClearObj::Clear();
  AnimatorControll::ComePlay("ComePlay", 0);
  Data::shared.HP = 3;
  isNextFinger = true;
  HideDecalAndHint();
  ClearPaintCount();
  Seams::UI().PlaceShotBtnOut();
  if (auto shell = ObjectData::MaterialRegister(ObjectData::NAILSHELL))
    shell->SetColor("_EmissionColor", {0, 0, 0, 1});
  Paint::GlowShells(false);
  Paint::CancelHint();
  AnimatorControll::Reset("ComeBack", true);
  EnableHandAnimator(BigHand);
  AnimatorControll::SwitchState("Finger", 0);
  SetToolShown(tool, false);
  Seams::UI().Btn_NextFinger();
  UIControl::OfferNextStepTips(false);
  if (engine::Image* c = contact.Get()) c->GetGameObject()->SetActive(false);
}

void GameManger::BackToPlay() {
  AnimatorControll::Reset("ComeBack", false);
  shared.isDecal = decalCount == 0;
  shared.isNeedDecal = false;
  shared.showStepTip = true;
  if (Data::shared.isMenu == 1) {
    Data::shared.isMenu = 0;
    if (Data::shared.isFirstClick == 1) {
      LoadNextLevel(Data::shared.LEVEL);
      Data::shared.isFirstClick = 0;
    } else {
      StartCoroutine(ResumeSequence());
    }
  }
  Paint::GlowShells(true);
}

engine::Coroutine GameManger::ResumeSequence() {
  const int f = Data::shared.FingerId;
  shared.index = 1;
  const Nail* row = RowOf(Data::shared.LEVEL, f);
  if (!row) co_return;
  resuming_ = true;
  const std::string shape = row->Shape;
  GameRoot::ClearTextrueByKey(f);
  LoadResouces(Data::shared.LEVEL, f);

  const std::string setName = "NailShell" + std::to_string(f);
  if (GameObject* old = GameObject::Find(setName)) engine::DestroyImmediate(old);
  GameObject* hand = GameObject::FindWithTag(Data::HAND);
  engine::Transform* finger = hand ? hand->GetTransform()->Parent() : nullptr;
  if (GameObject* shells = engine::Instantiate(Template("HandModel/" + shape + "/" + setName), finger)) {
    shells->SetName(setName);
  }
  AnimatorControll::Reset("ComeBack", false);
  AnimatorControll::ComePlay("ComePlay", f);
  PrepareShells(f);
  if (engine::Image* mask = PreMaskImg.Get()) {
    mask->SetSprite(engine::Resources::Load<engine::Sprite>("Sprites/PreMaskImg/PreMaskImg" + shape));
  }

  co_await engine::WaitForSeconds(kResumeDelay);

  ResetTool(f);
  ClearPaintCount();
  SetToolShown(tool, true);
  Seams::UI().PlaceShotBtnOut();
  ClearObj::Clear();
  AnimatorControll::ComePlay("ComePlay", 0);
  resuming_ = false;
}

void GameManger::RePlay() {
  const int f = Data::shared.FingerId;
  ResetTool(f);
  ClearPaintCount();
  shared.index = 1;
  isShot = true;
  HideDecalAndHint();
  shared.isDecal = decalCount == 0;
  shared.isNeedDecal = false;
  shared.showStepTip = true;
  Paint::CancelHint();
  UIControl::OfferNextStepTips(false);
  Seams::UI().SmallBubbleReset();
  UIControl::ShowStepWheel(false);
  Seams::UI().OffNextFinger();
  Seams::UI().OffShot();
  Seams::UI().PlaceShotBtnOut();
  LoadResouces(Data::shared.LEVEL, f);
  if (auto reset = ObjectData::MaterialRegister(ObjectData::RESETMAT)) {
    if (auto target = ObjectData::RenderTextrueRegister(f)) engine::Graphics::Blit(*reset, *target);
  }
  ClearObj::Clear();
  isNextFinger = true;
  Data::shared.HP = 3;

  // Fresh parts for the finger: the clipped pieces, the hurt skin and the painted nail all go.
  const Nail* row = RowOf(Data::shared.LEVEL, f);
  GameObject* fingerObject = f >= 1 && f <= 5 ? GameObject::Find(kFingerObjects[f - 1]) : nullptr;
  GameObject* hand = GameObject::FindWithTag(Data::BIGHAND);
  if (!row || !fingerObject || !hand) return;
  GameObject* parts = engine::Instantiate(Template("HandModel/" + row->Shape + "/" + kFingerObjects[f - 1]),
                                          hand->GetTransform());
  if (!parts) return;
  engine::Transform* into = fingerObject->GetTransform();
  for (int k = 0; k < kFingerParts && !into->Children().empty(); ++k) {
    engine::DestroyImmediate(into->Children().front()->GetGameObject());
  }
  for (int k = 0; k < kFingerParts && !parts->GetTransform()->Children().empty(); ++k) {
    parts->GetTransform()->Children().front()->SetParent(into, true);
  }
  GameRoot::ClearTextrueByKey(f);
  engine::DestroyImmediate(parts);
  PrepareShells(f);
}

void GameManger::Reward_JumpLevel() {
  // Started over a finger change or a resume, the skip's level load and that sequence's end
  // would each place the tool and stop or start the hand's animator: the tool would come in on
  // the old finger over the new level's change. A paid skip is never dropped: it waits.
  if (!PlayAtRest()) {
    skipWaiting_ = true;
    return;
  }
  skipping_ = true;
  StartCoroutine(JumpLevelSequence());
}

engine::Coroutine GameManger::JumpLevelSequence() {
  SetToolShown(tool, false);
  AnimatorControll::Reset("ComeBack", true);
  shared.index = 1;
  Data::shared.HP = 3;
  isNextFinger = true;
  // The treasure of a skipped decal step must not stamp the next level's finger.
  HideDecalAndHint();
  Paint::GlowShells(false);
  Paint::CancelHint();
  ClearPaintCount();
  Seams::UI().PlaceShotBtnOut();
  UIControl::OfferNextStepTips(false);
  Seams::UI().SmallBubbleReset();
  UIControl::ShowStepWheel(false);
  Seams::UI().OffNextFinger();
  EnableHandAnimator(BigHand);
  AnimatorControll::SwitchState("Finger", 0);
  Seams::UI().OffShot();
  Seams::UI().PlaceShotBtnOut();

  co_await engine::WaitForSeconds(kSkipDelay);

  Data::shared.FingerId = 1;
  Data::shared.LEVEL += 1;
  // Finger 1 of the next level is prepared before the level load wraps the number, so the next
  // level must have rows; past the configuration's last level the skip starts again at level 1.
  if (!HasAllFingers(Data::shared.LEVEL)) {
    engine::Log::Warning("GameManger: the level configuration has no level {} to skip to; playing level 1",
                         Data::shared.LEVEL);
    Data::shared.LEVEL = 1;
    Data::shared.isSpecialLevel = false;
  }
  AnimatorControll::Reset("ComeBack", false);
  LoadResouces(Data::shared.LEVEL, 1);
  SetToolShown(tool, true);
  ResetTool(1);
  skipping_ = false;
  LoadNextLevel(Data::shared.LEVEL);
}
