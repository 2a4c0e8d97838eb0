#pragma once
// A small live scene for the level controller: a configuration of 45 levels whose finger rows a
// test may change, a hand template of five fingers (each with its skin, nail and six shell pieces,
// tagged as a fresh hand is), the camera, the tool, the treasure, the painting, the movement limits,
// the decal step and the level controller, with the interface's and the other collaborators' calls
// recorded.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/resources/object_template.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/live/flow/game_manger.h"
#include "game/live/painting/decal.h"
#include "game/live/painting/move_limit.h"
#include "game/live/painting/paint.h"
#include "game/live/state/data.h"
#include "game/live/state/load_and_parse_xml.h"
#include "game/live/ui/ui_control.h"
#include "game/shared/seams.h"
#include "tests/game/live/painting/paint_field.h"

namespace flow_testing {

using engine::GameObject;

struct Calls : UIControlCalls, ADSDKCalls, BookCalls {
  std::vector<std::string> log;
  void Add(std::string s) { log.push_back(std::move(s)); }
  void NextStpe(int stype, int sumStep) override {
    Add("NextStpe " + std::to_string(stype) + " " + std::to_string(sumStep));
  }
  void LevelFailed() override { Add("LevelFailed"); }
  void CanBeNextFinger() override { Add("CanBeNextFinger"); }
  void CanBeShot() override { Add("CanBeShot"); }
  void BackToMenuInEnd() override { Add("BackToMenuInEnd"); }
  void OffNextFinger() override { Add("OffNextFinger"); }
  void OffShot() override { Add("OffShot"); }
  void PlaceShotBtnOut() override { Add("PlaceShotBtnOut"); }
  void Btn_NextFinger() override { Add("Btn_NextFinger"); }
  void BubbleReady() override { Add("BubbleReady"); }
  void InGameReady() override { Add("InGameReady"); }
  void Btn_StartGame() override { Add("Btn_StartGame"); }
  void BookOut() override { Add("BookOut"); }
  void RefreshSwitch() override { Add("RefreshSwitch"); }
  void showRewardADs(const std::string& id, int rewardType, std::function<void()>) override {
    Add("showRewardADs \"" + id + "\" " + std::to_string(rewardType));
  }
  void SubmitLatestLevel(int level) override { Add("SubmitLatestLevel " + std::to_string(level)); }
  void LogAchievedLevelEvent(const std::string& level) override { Add("LogAchievedLevelEvent " + level); }
  bool Has(const std::string& s) const { return std::find(log.begin(), log.end(), s) != log.end(); }
};

struct Row {
  int layers = 1;
  int shells = 3;
  int decal = 0;
};

inline const char* const kFingers[] = {"LittleFinger", "RingFinger", "MiddleFinger", "IndexFinger",
                                       "ThumbFinger"};

/// Finger f's shell set of six pieces under `parent`, tagged as a replacement carries them.
inline GameObject* BuildShellSet(int f, engine::Transform* parent) {
  GameObject* shells = GameObject::Create("NailShell" + std::to_string(f), parent);
  for (int k = 0; k < 6; ++k)
    GameObject::Create("Shell" + std::to_string(k), shells->GetTransform())->SetTag("NailShell");
  return shells;
}

/// Finger f's four parts (skin, nail, outline, shell set) under `parent`; `current` tags them as
/// the finger being worked on, as a replacement must be.
inline void BuildParts(int f, engine::Transform* parent, bool current) {
  const std::string n = std::to_string(f);
  GameObject::Create("Hand" + n, parent)->SetTag(current ? "Hand" : "Player");
  GameObject::Create("Nail" + n, parent)->SetTag(current ? "Nail" : "Player");
  GameObject::Create("OutNail" + n, parent);
  GameObject* shells = BuildShellSet(f, parent);
  if (!current) {
    for (engine::Transform* piece : shells->GetTransform()->Children())
      piece->GetGameObject()->SetTag("Untagged");
  }
}

/// The level flow's parameters, and a pose that moves nothing.
inline std::shared_ptr<engine::AnimatorController> FlowController() {
  static const auto controller = engine::AnimatorController::Parse(
      R"({"kind": "AnimatorController",
          "parameters": {"Finger": {"type": "float"}, "Quick": {"type": "bool"},
                         "ComeBack": {"type": "bool"}, "ComePlay": {"type": "int"}},
          "default": "Still", "states": [{"name": "Still", "pose": {}}]})",
      "flow field");
  return controller;
}

inline GameObject* BuildHand(engine::Transform* parent) {
  GameObject* hand = GameObject::Create("Hand", parent);
  hand->SetTag("BigHand");
  hand->AddComponent<engine::Animator>()->SetController(FlowController());
  for (int f = 1; f <= 5; ++f) {
    GameObject* finger = GameObject::Create(kFingers[f - 1], hand->GetTransform());
    finger->GetTransform()->SetPosition({static_cast<float>(f), 0, 0});
    BuildParts(f, finger->GetTransform(), f == 1);
  }
  return hand;
}

/// The replacement templates of shape B: each finger's parts, each finger's shell set.
inline void RegisterReplacements() {
  for (int f = 1; f <= 5; ++f) {
    engine::RegisterTemplate(std::string("HandModel/B/") + kFingers[f - 1], [f](engine::Transform* parent) {
      GameObject* holder = GameObject::Create(kFingers[f - 1], parent);
      BuildParts(f, holder->GetTransform(), true);
      return holder;
    });
    engine::RegisterTemplate("HandModel/B/NailShell" + std::to_string(f),
                             [f](engine::Transform* parent) { return BuildShellSet(f, parent); });
  }
}

class FlowField : public ::testing::Test {
 protected:
  /// Rows by (level, finger); levels 1 to 45 have single-layer fingers with three pieces unless
  /// set before Start().
  std::map<std::pair<int, int>, Row> rows_;
  int levels_ = 45;

  void SetUp() override {
    painting_testing::WritePlayFieldContent(world_.DataDir() / "content");
    engine::RegisterTemplate("Model/B", BuildHand);
    RegisterReplacements();
    Seams::SetUI(calls_);
    Seams::SetADSDK(calls_);
    Seams::SetBook(calls_);
  }

  std::string Config() const {
    std::string xml = "<Root>";
    for (int level = 1; level <= levels_; ++level) {
      for (int f = 1; f <= 5; ++f) {
        const auto it = rows_.find({level, f});
        const Row row = it == rows_.end() ? Row{} : it->second;
        const std::string p = "L" + std::to_string(level) + "_F" + std::to_string(f);
        xml += "<Nail><Level>" + std::to_string(level) + "</Level><FingerId>" + std::to_string(f) +
               "</FingerId><Season>0</Season><Layer>" + std::to_string(row.layers) + "</Layer><ShellCount>" +
               std::to_string(row.shells) + "</ShellCount><DecalCount>" + std::to_string(row.decal) +
               "</DecalCount><Shape>B</Shape><Texture1>" + p + "_T1</Texture1><Texture2>" + p +
               "_T2</Texture2><Texture3>" + p + "_T3</Texture3><DecalTextrue1>" + p +
               "_D</DecalTextrue1><Poster>" + p + " poster</Poster></Nail>";
      }
    }
    return xml + "</Root>";
  }

  /// Builds the scene and runs its first frame: the hand of Data::shared.LEVEL in place, no finger yet.
  void Start() {
    LoadAndParseXML::LoadConfigText(Config());
    GameObject* camera = world_.Create("MainCamera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Animator>()->SetController(FlowController());
    GameObject* anchor = world_.Create("mousePosiont");
    GameObject* tool = world_.Create("Tool", anchor->GetTransform());
    for (const char* name :
         {"Clippers", "Brush", "BrushBig", "BrushSmall", "carvingPaint", "carveBig", "point"}) {
      world_.Create(name, tool->GetTransform());
    }
    world_.Create("NailParent");
    BuildInterface();
    GameObject* holder = world_.Create("GameManager");
    holder->AddComponent<engine::AudioSource>();
    manager_ = holder->AddComponent<GameManger>();
    manager_->canvasGroup = treasureGroup_;
    manager_->rawImage = photo_;
    manager_->txt_Poster = caption_;
    music_ = world_.Create("MusicPlayer")->AddComponent<engine::AudioSource>();
    manager_->MusicPlayer = music_;
    limit_ = holder->AddComponent<MoveLimit>();
    decal_ = world_.Create("Decal")->AddComponent<Decal>([this](Decal& d) { d.treasure = treasureImage_; });
    paint_ = holder->AddComponent<Paint>();
    const ToolRig rig = ToolRig::Below(anchor->GetTransform());
    manager_->tool = limit_->tool = decal_->tool = rig.tool;
    paint_->SetRig(rig);
    paint_->contact = contact_;
    world_.StepFrames(1);
  }

  /// Brings finger 1 of `level` in, as the start button does, and waits for it.
  void Play(int level) {
    UIControl::shared.UIState = UIControl::shared.UIWanna = UIControl::Screen::InGame;
    Data::shared.LEVEL = level;
    manager_->LoadNextLevel(level);
    world_.Step(2.0);
  }

  /// A 1080 x 1920 canvas with an event system: the tool's contact marker, the treasure (280 x
  /// 280, in the middle, its button placing the decal), the photo above it and the caption below.
  void BuildInterface() {
    engine::Screen::SetSize(1080, 1920);
    GameObject* canvas = GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    world_.Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto element = [canvas](const char* name, engine::Vec2 at) {
      GameObject* o = GameObject::CreateWith<engine::RectTransform>(name, canvas->GetTransform());
      auto* rect = static_cast<engine::RectTransform*>(o->GetTransform());
      rect->SetSizeDelta({280, 280});
      rect->SetAnchoredPosition(at);
      return o;
    };
    // The tool's contact marker, under everything else and taking no touch, as the scene has it.
    GameObject* marker = element("contact", {0, 0});
    contact_ = marker->AddComponent<engine::Image>();
    contact_->SetRaycastTarget(false);
    marker->SetActive(false);
    GameObject* treasure = element("Treasure", {0, 0});
    treasureImage_ = treasure->AddComponent<engine::Image>();
    treasure->AddComponent<engine::Button>()->AddOnClick([this] { decal_->ClickTreasure(); });
    treasureGroup_ = treasure->AddComponent<engine::CanvasGroup>();
    photo_ = element("Photo", {0, 600})->AddComponent<engine::RawImage>();
    photo_->GetGameObject()->SetActive(false);
    caption_ = element("Caption", {0, -600})->AddComponent<engine::Text>();
  }

  engine::testing::TestWorld world_;
  std::shared_ptr<Calls> calls_ = std::make_shared<Calls>();
  GameManger* manager_ = nullptr;
  MoveLimit* limit_ = nullptr;
  Decal* decal_ = nullptr;
  engine::CanvasGroup* treasureGroup_ = nullptr;
  engine::Image* treasureImage_ = nullptr;
  engine::Image* contact_ = nullptr;
  engine::RawImage* photo_ = nullptr;
  engine::Text* caption_ = nullptr;
  Paint* paint_ = nullptr;
  engine::AudioSource* music_ = nullptr;
};

}  // namespace flow_testing
