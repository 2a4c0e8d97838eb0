/*
 * Runs a level as a chain of loads, waits and per-frame judgements. LoadNextLevel settles on a
 * playable level and builds its hand, NextFinger starts a coroutine that prepares a finger after
 * the hand has moved, and Update then weighs coverage and time until a step can be offered.
 * LoadNextStype acts on an accepted offer, opening the decal step or moving to the next layer. The
 * parts are linked through shared and Data::shared, and the marks for running sequences hold back
 * a skip until play is at rest.
 */
#include "game/live/flow/game_manger.h"

#include <fmt/format.h>

#include <set>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/render/sprite.h"
#include "engine/resources/object_template.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "game/live/flow/animator_controll.h"
#include "game/live/flow/clear_obj.h"
#include "game/live/painting/decal.h"
#include "game/live/painting/game_root.h"
#include "game/live/painting/move_limit.h"
#include "game/live/painting/nail_tip.h"
#include "game/live/painting/paint.h"
#include "game/live/rewards/level_names.h"
#include "game/live/state/data.h"
#include "game/live/state/load_and_parse_xml.h"
#include "game/live/state/object_data.h"
#include "game/live/ui/ui_control.h"
#include "game/shared/seams.h"
#include "game/shared/stored_settings.h"

using engine::GameObject;
using engine::Transform;

namespace {

const engine::StaticReset kReset("GameManger", [] { GameManger::ResetClassState(); });

constexpr float kSweepInterval = 120;
constexpr float kFingerChange = 2;
constexpr float kFirstReportDelay = 5;
constexpr engine::Vec3 kToolScaleBetweenFingers{0.58f, 0.58f, 0.58f};

// The season picks the folder: season 2 and name "a" load "icon/2/a".
std::shared_ptr<engine::Texture2D> Picture(int season, const std::string& name) {
  return engine::Resources::Load<engine::Texture2D>("icon/" + std::to_string(season) + "/" + name);
}

void SetTexture(const std::shared_ptr<engine::Material>& m, const char* slot,
                std::shared_ptr<engine::Texture2D> t) {
  if (m) m->SetTexture(slot, std::move(t));
}

void SetActive(const engine::Ref<GameObject>& o, bool active) {
  if (GameObject* g = o.Get()) g->SetActive(active);
}

// Changes one object only, the one the search returns, so it relies on each tag having a single
// holder.
void Retag(const std::string& from, const std::string& to) {
  if (GameObject* o = GameObject::FindWithTag(from)) o->SetTag(to);
}

}  // namespace

void GameManger::Awake() {
  Instance = this;
  shared.audioSource = GetComponent<engine::AudioSource>();
}

void GameManger::Start() { StartCoroutine(StartUp()); }

engine::Coroutine GameManger::StartUp() {
  // This load runs before the materials below are fetched. On a first open it prepares no finger,
  // and otherwise SetTexture skips a material that is still null.
  LoadNextLevel(Data::shared.LEVEL);
  OnSoundSettingChanged(Data::Setting_Sound());
  brushMat = ObjectData::MaterialRegister(ObjectData::BRUSHMAT);
  bristle = ObjectData::MaterialRegister(ObjectData::BRISTLE);
  outNailMat = ObjectData::MaterialRegister(ObjectData::OUTNAIL);
  craveMat = ObjectData::MaterialRegister(ObjectData::CRAVEMat);
  oilColorMat = ObjectData::MaterialRegister(ObjectData::OILCOLORMat);
  if (Paint* paint = Paint::Instance.Get()) contact = paint->contact;
  SetActive(NailOil_B, false);
  SetActive(NailOil_C, false);
  SetActive(NailOil_D, false);
  co_await engine::WaitForSeconds(kFirstReportDelay);
  // LEVEL is read after the wait, so a player who has already moved on sends nothing. The stored
  // flag keeps later starts from reporting again.
  if (Data::shared.LEVEL == 1 && StoredSettings::Get(stored::kLogLevel1) == 0) {
    Seams::ADSDK().SubmitLatestLevel(1);
    Seams::ADSDK().LogAchievedLevelEvent(LevelEventName(Data::shared.LEVEL));
    StoredSettings::Set(stored::kLogLevel1, 1);
  }
}

void GameManger::Update() {
  const double now = engine::Time::TimeSinceStart();
  // The interval counts from the last sweep; _gcTime starts at 0, so the first one comes once the
  // engine's clock has passed 120 s.
  if (now - _gcTime > kSweepInterval) {
    engine::Resources::UnloadUnusedAssets();
    _gcTime = static_cast<float>(now);
  }
  Seams::UI().ShowLevelNum(LevelBanner());
  Seams::UI().SetResetInteractable(shared.fingerTouched && PlayAtRest());
  // The waiting skip starts in the first frame with no sequence under way. Its mark is cleared
  // before the call, so one request starts one skip.
  if (skipWaiting_ && PlayAtRest()) {
    skipWaiting_ = false;
    Reward_JumpLevel();
  }
  // While a due decal holds up the finish, the judge returns false frame after frame, so the tool
  // clamp and the key below stay off until the decal is done.
  if (!JudgeStep(engine::Time::DeltaTime())) return;
  if (MoveLimit* limit = MoveLimit::Instance.Get()) limit->Limit(Data::shared.FingerId);
  // A development key that acts on play, as the number keys do: only while play is shown.
  const bool playShown = UIControl::shared.UIState == UIControl::Screen::InGame &&
                         UIControl::shared.UIWanna == UIControl::Screen::InGame;
  if (playShown && engine::Input::GetKeyDown(engine::Key::Z)) Reward_JumpLevel();
}

bool GameManger::PlayAtRest() const { return !changingFinger_ && !resuming_ && !skipping_; }

// The decal gate comes before the offer. While the decal is due, the flags that led here are left
// as they are, so the same test passes again in a later frame and the offer follows once DecalDone
// has run.
bool GameManger::FinishOffer(bool thumb) {
  if (!shared.isDecal) {
    JudgeDecal();
    return false;
  }
  if (thumb) {
    Seams::UI().CanBeShot();
  } else {
    Seams::UI().CanBeNextFinger();
    isNextFinger = false;
  }
  return true;
}

// With one layer, coverage alone ends fingers 1 to 4, while the thumb also needs time. With more
// layers, the first is judged by coverage, the middle one by time, and the last by both.
// isNextFinger, isShot and isLastCount work as latches: each is cleared when its offer is made, so
// the offer is not raised again every frame.
bool GameManger::JudgeStep(float dt) {
  const Paint* paint = Paint::Instance.Get();
  const float count = paint ? paint->Count : 0;
  const int f = Data::shared.FingerId;
  if (maxLayer == 1) {
    if (f == 5) {
      timer += dt;
      if (count >= Data::CHECKNUM && timer >= Data::ONELAYERTIMER && isShot) {
        if (!shared.isDecal) {
          JudgeDecal();
          return false;
        }
        isShot = false;
        Seams::UI().CanBeShot();
        isLastCount = false;
        isNextStep = true;
        return false;
      }
      return true;
    }
    if (count >= Data::CHECKNUM && isNextFinger) return FinishOffer(false);
    return true;
  }
  if (shared.index == 1) {
    if (count >= Data::CHECKNUM) {
      UIControl::OfferNextStepTips(true);
      isNextStep = true;
    }
    return true;
  }
  if (shared.index < 2) return true;
  timer += dt;
  // Coverage plays no part here. With maxLayer 3, layer 2 gets its offer after NEXTSTEPTIMER
  // seconds, while layer 3 fails index < maxLayer and goes on to the finish test.
  if (timer >= Data::NEXTSTEPTIMER && shared.index < maxLayer) {
    UIControl::OfferNextStepTips(true);
    isNextStep = true;
  }
  // The count is cleared when a layer starts, so asking for at least 2 keeps the last layer from
  // finishing by waiting alone.
  const bool lastLayerDone = timer >= Data::NEXTSTEPTIMER && shared.index == maxLayer && count >= 2;
  if (lastLayerDone && f != 5 && isNextFinger && !FinishOffer(false)) return false;
  if (lastLayerDone && f == 5 && isLastCount) {
    if (!FinishOffer(true)) return false;
    isLastCount = false;
  }
  return true;
}

// Can run in many frames in a row while the decal is due, so it only sets flags that may be set
// again. showStepTip, cleared by DecalOffered, keeps the tip from coming back once the treasure is
// on show.
void GameManger::JudgeDecal() {
  shared.isNeedDecal = true;
  isNextStep = true;
  if (shared.showStepTip) UIControl::OfferNextStepTips(true);
}

void GameManger::LoadNextStype() {
  // A press without an offer behind it does nothing. Clearing the flag makes a second press wait
  // until the judge has offered again.
  if (!isNextStep) return;
  isNextStep = false;
  timer = 0;
  if (!UIControl::shared.InGame_NextStepTips) return;
  // The decal step is not a layer: index stays as it is and no textures are loaded, only the
  // treasure is shown and carving switched off.
  if (shared.isNeedDecal) {
    if (Decal* decal = Decal::Instance.Get()) decal->ShowTreasure();
    shared.isNeedDecal = false;
    Paint::AllowCarving(false);
    return;
  }
  ResetTool(Data::shared.FingerId);
  // Has to rise before LoadTextrue, which picks the design and colour by it.
  shared.index += 1;
  Paint::AllowCarving(true);
  Paint* paint = Paint::Instance.Get();
  if (paint) paint->ClearCount();
  UIControl::OfferNextStepTips(false);
  const Nail* row = RowOf(Data::shared.LEVEL, Data::shared.FingerId);
  // Past the last layer there is nothing to prepare: with Layer 2, a step accepted at index 2
  // gives 3 and ends here.
  if (!row || shared.index > row->Layer) return;
  // Layer 2 is passed as step 3, in line with LoadResouces, which counts one step more than there
  // are layers.
  Seams::UI().NextStpe(shared.index + 1, row->Layer);
  if (paint) {
    paint->ClearCount();
    paint->BrushAll();
  }
  NailTip::Run();
  LoadTextrue(*row);
}

// Callers set Data::shared.LEVEL to the same number first. The argument is compared with the
// stored progress, but LEVEL is what gets stored and checked for the wrap.
void GameManger::LoadNextLevel(int level) {
  if (!Data::shared.isSpecialLevel) {
    // Storing comes before the wrap. Finishing the last normal level leaves MAXNormalLevel + 1 in
    // "Level", which the block further down takes as the sign of a later round; a replayed lower
    // level never pulls the stored value back.
    if (level >= StoredSettings::Get(stored::kLevel)) StoredSettings::Set(stored::kLevel, Data::shared.LEVEL);
    if (Data::shared.LEVEL > MAXNormalLevel) {
      Data::shared.LEVEL = 1;
      level = 1;
    }
  }
  if (!HasAllFingers(level)) {
    // The returned rows are ignored; the calls are made so that RowOf logs each missing finger.
    for (int f = 1; f <= 5; ++f) RowOf(level, f);
    if (level != 1) {
      level = 1;
      Data::shared.LEVEL = 1;
    }
    if (!HasAllFingers(level)) {
      engine::Log::Error("GameManger: no playable level in the configuration; the game stays in the menu");
      return;
    }
  }
  // "Level" holds the number past the last from the wrap on and is never stored again, so a later
  // round keeps its place under a key of its own.
  if (!Data::shared.isSpecialLevel && level >= 1 && level <= MAXNormalLevel &&
      StoredSettings::Get(stored::kLevel) > MAXNormalLevel &&
      StoredSettings::Get(stored::kLevelAfterWrap) != level) {
    StoredSettings::Set(stored::kLevelAfterWrap, level);
  }
  Data::shared.HP = 3;
  isLastCount = true;
  isShot = true;
  // Dereferenced without a test because HasAllFingers has just confirmed all five rows of this
  // level.
  const Nail& row = *LoadAndParseXML::GetKeyByKey(level, 1);
  Data::shared.isMenu = 0;
  // The old hand is shown first because the photo hides it and the tag search has to find it. It
  // is destroyed at once, not at the end of the frame, so that its tag and part names belong to
  // the new hand alone in the searches that follow.
  if (Data::shared.isFirstOpen == 0) {
    SetActive(BigHand, true);
    if (GameObject* old = GameObject::FindWithTag(Data::BIGHAND)) engine::DestroyImmediate(old);
    GameRoot::ClearRenderTxtrue();
    Paint::GlowShells(true);
  }
  ClearObj::Clear();
  BigHand = engine::Instantiate(ObjectData::GetHand(row.Shape));
  if (BigHand) BigHand->SetTag(Data::BIGHAND);
  GameObject* camera = GameObject::Find(ObjectData::MAINCAMERA);
  AnimatorControll::Bind(camera ? camera->GetComponent<engine::Animator>() : nullptr,
                         BigHand ? BigHand->GetComponent<engine::Animator>() : nullptr);
  NailTip::UseMaterial(ObjectData::MaterialRegister(ObjectData::OUTNAIL));
  NailTip::Clear();
  shared.index = 1;
  // Zero stands for no finger yet; the change started by NextFinger raises it to 1 after its wait.
  Data::shared.FingerId = 0;
  // Any load but the first prepares finger 1 and starts its change straight away. The first leaves
  // just the hand, at finger 0.
  if (Data::shared.isFirstOpen == 0) {
    AnimatorControll::Quick("Quick", true);
    AnimatorControll::SwitchState("Finger", 1);
    LoadResouces(level, Data::shared.FingerId + 1);
    NextFinger();
  }
  Data::shared.isFirstOpen = 0;
  if (engine::Image* mask = PreMaskImg.Get()) {
    mask->SetSprite(engine::Resources::Load<engine::Sprite>("Sprites/PreMaskImg/PreMaskImg" + row.Shape));
  }
}

void GameManger::LoadResouces(int level, int partId) {
  shared.fingerTouched = false;
  const Nail* row = RowOf(level, partId);
  if (!row) return;
  maxLayer = row->Layer;
  // One step more than the layers, and one more again for a decal: Layer 2 with a decal ends up as
  // 2 + 2 = 4 steps.
  UIControl::SetFingerSteps(row->Layer + 1);
  const bool decal = row->DecalCount != 0;
  Seams::UI().SetDecalBubble(decal);
  if (decal) UIControl::SetFingerSteps(row->Layer + 2);
  decalCount = row->DecalCount;
  LoadTextrue(*row);
  if (engine::RawImage* preview = preImage.Get()) preview->SetTexture(Picture(row->Season, row->Icon));
  SetTexture(oilColorMat, "_MainTex", Picture(row->Season, row->OilColor));
  Data::shared.SHELLCOUNT = row->ShellCount;
  if (Paint* paint = Paint::Instance.Get())
    paint->renderTexture = ObjectData::RenderTextrueRegister(row->FingerId);
}

// Depends on shared.index, which must be set first; a value outside 1 to 3 leaves the materials as
// they were. The design goes to the brush and the nail material alike, while the colour goes to
// bristle on layer 1 and to craveMat on layers 2 and 3.
void GameManger::LoadTextrue(const Nail& nail) {
  const std::string* design = nullptr;
  const std::string* colour = nullptr;
  switch (shared.index) {
    case 1:
      design = &nail.Texture1, colour = &nail.BgColor1;
      break;
    case 2:
      design = &nail.Texture2, colour = &nail.BgColor2;
      break;
    case 3:
      design = &nail.Texture3, colour = &nail.BgColor3;
      break;
    default:
      return;
  }
  const auto designTexture = Picture(nail.Season, *design);
  SetTexture(brushMat, "_BGTex", designTexture);
  SetTexture(outNailMat, "_MainTex", designTexture);
  SetTexture(shared.index == 1 ? bristle : craveMat, "_MainTex", Picture(nail.Season, *colour));
}

void GameManger::ResetTool(int fingerId) {
  Transform* t = tool.Get();
  if (t && UIControl::shared.UIWanna != UIControl::Screen::MainMenu) t->GetGameObject()->SetActive(true);
  if (BigHand) {
    if (auto* animator = BigHand->GetComponent<engine::Animator>()) animator->SetEnabled(false);
  }
  if (Paint* paint = Paint::Instance.Get()) paint->B2C();
  if (!t) return;
  t->SetEulerAngles(kToolStartRotation);
  // A finger without a start entry keeps the tool's present position and scale; only the rotation
  // has been reset.
  if (const auto start = MoveLimit::ToolStartOf(fingerId)) {
    t->SetPosition(start->position);
    t->SetLocalScale(start->scale);
  }
}

void GameManger::NextFinger() {
  // One finger change at a time. A level loaded while the last load's change is still under way
  // (a theme level picked in the book within 2 s of the finish that loaded the menu's hand)
  // starts its own change to finger 1; the old one's end would then move the new level on to
  // finger 2 while finger 1 is being played.
  StopCoroutine(fingerChange_);
  changingFinger_ = true;
  fingerChange_ = StartCoroutine(FingerSequence(Data::shared.FingerId + 1));
  NailTip::Clear();
}

// Before the wait the old finger is cleared away and the hand starts to move; after it the new
// finger is prepared. FingerId rises only after the wait, so a change stopped before that leaves
// it untouched and its replacement counts from the right number. With FingerId 2, f is 3, and
// FingerId becomes 3 two seconds later.
engine::Coroutine GameManger::FingerSequence(int f) {
  NailTip::Clear();
  if (engine::Image* c = contact.Get()) c->GetGameObject()->SetActive(false);
  isNextFinger = true;
  shared.isNeedDecal = false;
  shared.showStepTip = true;
  if (Paint* paint = Paint::Instance.Get()) paint->ClearCount();
  Data::shared.HP = 3;
  ClearObj::Clear();
  // Both buttons stay blocked during the move, since the next finger is not prepared until after
  // the wait.
  Seams::UI().SetHomeAndResetInteractable(false);

  if (BigHand) {
    // ResetTool switched this animator off for painting; the move to the next finger needs it
    // running again.
    if (auto* animator = BigHand->GetComponent<engine::Animator>()) animator->SetEnabled(true);
  }
  if (Transform* t = tool.Get()) t->SetLocalScale(kToolScaleBetweenFingers);
  AnimatorControll::SwitchState("Finger", static_cast<float>(f));
  shared.index = 1;
  // Finger 1 keeps the "Quick" that LoadNextLevel has set; the later fingers clear it.
  if (f != 1) AnimatorControll::Quick("Quick", false);
  if (Transform* t = tool.Get()) t->GetGameObject()->SetActive(false);
  UIControl::OfferNextStepTips(false);
  Seams::UI().SmallBubbleReset();

  co_await engine::WaitForSeconds(kFingerChange);

  Seams::UI().SetHomeAndResetInteractable(true);
  Data::shared.FingerId += 1;
  timer = 0;
  LoadResouces(Data::shared.LEVEL, Data::shared.FingerId);
  ResetTool(Data::shared.FingerId);
  // Must follow LoadResouces, which has just set decalCount for this finger. Without a decal the
  // gate in FinishOffer is open from the start.
  shared.isDecal = decalCount == 0;

  const std::string number = std::to_string(f);
  // The last finger's parts give up their tags before the new ones take them, so that a search by
  // tag has one match. For f = 3 the new holders are "Nail3" and "Hand3".
  Retag(Data::HAND, "Player");
  Retag(Data::NAIL, "Player");
  if (GameObject* nail = GameObject::Find("Nail" + number)) nail->SetTag(Data::NAIL);
  if (GameObject* hand = GameObject::Find("Hand" + number)) hand->SetTag(Data::HAND);
  GameObject* hand = GameObject::FindWithTag(Data::HAND);
  Paint* paint = Paint::Instance.Get();
  if (hand && paint && hand->GetTransform()->Parent()) {
    paint->InitPosition = hand->GetTransform()->Parent()->Position();
    paint->finger = hand->GetTransform()->Parent();
  }
  PrepareShells(f);
  if (UIControl::shared.UIState == UIControl::Screen::InGame) UIControl::ShowStepWheel(true);
  changingFinger_ = false;
}

void GameManger::PrepareShells(int f) {
  // The shell set lists its pieces free edge first: a finger with fewer pieces to clip keeps
  // the first ones and loses those nearest the cuticle.
  GameObject* shells = GameObject::Find("NailShell" + std::to_string(f));
  if (!shells) return;
  const auto& pieces = shells->GetTransform()->Children();
  for (size_t i = 0; i < pieces.size(); ++i) {
    pieces[i]->GetGameObject()->SetTag(Data::NAILSHELL);
    // With SHELLCOUNT 3 and five pieces, indexes 3 and 4 are hidden. A count at or above the
    // number of pieces keeps them all.
    if (static_cast<int>(i) >= Data::shared.SHELLCOUNT) pieces[i]->GetGameObject()->SetActive(false);
  }
}

void GameManger::NextLevel() {
  if (!Data::shared.isSpecialLevel) {
    Data::shared.LEVEL += 1;
    LoadNextLevel(Data::shared.LEVEL);
    ClearObj::Clear();
    // The reports come after the load because it may change LEVEL: past the last normal level they
    // name level 1.
    Seams::ADSDK().SubmitLatestLevel(Data::shared.LEVEL);
    Seams::ADSDK().LogAchievedLevelEvent(LevelEventName(Data::shared.LEVEL));
    return;
  }
  Seams::UI().BackToMenuInEnd();
  // The flag and LEVEL are restored before the load, which reads both to decide whether to treat
  // the level as normal progress.
  Data::shared.isSpecialLevel = false;
  Data::shared.LEVEL = Data::StoredNormalLevel();
  LoadNextLevel(Data::shared.LEVEL);
  SetActive(BigHand, true);
  // Comes after the load, which sets isMenu to 0 and can start a finger change.
  BackToMenu();
  if (Transform* t = tool.Get()) t->GetGameObject()->SetActive(false);
  Data::shared.isFirstClick = 1;
}

void GameManger::PauseBgm() {
  if (MusicPlayer) MusicPlayer->Pause();
}

void GameManger::ResumeBgm() {
  if (!MusicPlayer || !Data::Setting_Sound() || MusicPlayer->IsPlaying()) return;
  // Music paused for an advertisement goes on where it stopped; music never started starts.
  MusicPlayer->UnPause();
  if (!MusicPlayer->IsPlaying()) MusicPlayer->Play();
}

void GameManger::OnSoundSettingChanged(bool _ison) {
  if (!MusicPlayer) return;
  if (!_ison) {
    // Stopped and not paused, so that switching sound on again goes through Play.
    MusicPlayer->Stop();
  } else if (!MusicPlayer->IsPlaying()) {
    MusicPlayer->Play();
  }
}

void GameManger::PlayOnceClip(const std::shared_ptr<engine::AudioClip>& _clip) {
  if (!Data::Setting_Sound() || !_clip) return;
  if (engine::AudioSource* source = shared.audioSource.Get()) source->PlayOneShot(_clip);
}

bool GameManger::HasAllFingers(int level) {
  for (int f = 1; f <= 5; ++f) {
    if (!LoadAndParseXML::GetKeyByKey(level, f)) return false;
  }
  return true;
}

std::string GameManger::LevelBanner() {
  return level_names::LevelName(Data::shared.LEVEL, Data::shared.isSpecialLevel);
}

// Three digits are a minimum: 7 gives "Level007" and 1234 gives "Level1234".
std::string GameManger::LevelEventName(int level) { return fmt::format("Level{:03d}", level); }

const Nail* GameManger::RowOf(int level, int finger) {
  const Nail* row = LoadAndParseXML::GetKeyByKey(level, finger);
  // insert reports true only for a pair not yet in the set, so repeated lookups of the same
  // missing row log once. The set is emptied by ResetClassState, after which a row can be logged
  // again.
  if (!row && shared.reportedRows.insert({level, finger}).second) {
    engine::Log::Error(
        "GameManger: the level configuration has no row for level {} finger {}; playing level 1", level,
        finger);
  }
  return row;
}

void GameManger::ResetClassState() {
  Instance = {};
  shared = {};
}

void GameManger::DecalOffered() { shared.showStepTip = false; }
void GameManger::DecalStamped() { shared.isNeedDecal = false; }
// Opens the gate in FinishOffer, so a later judged frame can go on to offer the next finger or the
// shot.
void GameManger::DecalDone() { shared.isDecal = true; }
