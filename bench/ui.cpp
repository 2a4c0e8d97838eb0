// One frame of interface work for a 200-element canvas (20 rows, each a panel, three buttons with
// labels, a fill gauge, a caption and an icon): lay out, hit-test the pointer, build the draw list.
// "_Cached" is the engine as it runs, recomputing only what changed; "_FullRebuild" marks every
// rectangle and mesh stale each frame, the straightforward version. Prints each pair as a ratio,
// and the draw list's size beside a plain memory copy of it.
//
// "BM_PlayFrame_Interface" is one whole frame of the play screen's interface logic (the screen
// state machine, the like counter's texts, the step wheel turning and its bubbles sized and faded)
// on a bare interface of its own, beside "BM_PlayFrame_Empty", the same world's frame with the two
// behaviours switched off: the difference is what the interface adds to every frame of play.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/ui_draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/live/state/data.h"
#include "game/live/ui/bubble_control.h"
#include "game/live/ui/ui_control.h"

namespace {

using namespace engine;

RectTransform* Element(const char* name, Transform* parent, Vec2 size, Vec2 at) {
  auto* rect =
      static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->GetTransform());
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return rect;
}

struct Ui {
  World world;
  Canvas* canvas = nullptr;
  EventSystem* events = nullptr;
  RectTransform* content = nullptr;
  std::vector<Graphic*> graphics;
  std::vector<RectTransform*> icons;
  std::vector<Image*> gauges;
  UiDrawList list;
  int frame = 0;

  Ui() {
    Screen::SetSize(1080, 2340);
    GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
    canvas = root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    events->SetReadsPlatformInput(false);
    content = Element("Content", root->GetTransform(), {0, 0}, {0, 0});
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({1, 1});
    auto add = [&](RectTransform* rect, Graphic* g) {
      graphics.push_back(g);
      return rect;
    };
    for (int row = 0; row < 20; ++row) {
      RectTransform* panel = Element("Row", content, {1000, 90}, {0, 900 - row * 95.0f});
      add(panel, panel->GetGameObject()->AddComponent<Image>());
      for (int b = 0; b < 3; ++b) {
        RectTransform* button = Element("Button", panel, {160, 70}, {-380 + b * 170.0f, 0});
        add(button, button->GetGameObject()->AddComponent<Image>());
        button->GetGameObject()->AddComponent<Button>();
        RectTransform* label = Element("Label", button, {150, 60}, {0, 0});
        auto* text = label->GetGameObject()->AddComponent<Text>();
        text->SetText(b == 0 ? "Play" : b == 1 ? "<b>Shop</b>" : "<color=#FF3366>Likes</color>");
        text->SetFontSize(30);
        text->SetAlignment(TextAnchor::MiddleCenter);
        add(label, text);
      }
      RectTransform* gauge = Element("Gauge", panel, {80, 80}, {180, 0});
      auto* fill = gauge->GetGameObject()->AddComponent<Image>();
      fill->SetType(ImageType::Filled);
      fill->SetFillAmount(0.3f);
      gauges.push_back(fill);
      add(gauge, fill);
      RectTransform* caption = Element("Caption", panel, {220, 80}, {340, 0});
      auto* text = caption->GetGameObject()->AddComponent<Text>();
      text->SetText("Level " + std::to_string(row + 1) + " of the daily nail art");
      text->SetFontSize(24);
      add(caption, text);
      RectTransform* icon = Element("Icon", panel, {60, 60}, {460, 0});
      icons.push_back(icon);
      add(icon, icon->GetGameObject()->AddComponent<Image>());
    }
    Frame(false, false);  // rasterise the glyphs once, as the first frame of the game would
  }

  void Frame(bool animate, bool fullRebuild) {
    ++frame;
    if (animate) {
      // What a menu's tweens do each frame: ten elements slide and ten gauges fill.
      for (int i = 0; i < 10; ++i) {
        icons[i]->SetAnchoredPosition({460, static_cast<float>(frame % 20)});
        gauges[i]->SetFillAmount(static_cast<float>(frame % 100) / 100);
      }
    }
    if (fullRebuild) {
      content->SetAnchoredPosition({0, static_cast<float>(frame & 1) * 1e-3f});
      for (Graphic* g : graphics) g->SetVerticesDirty();
    }
    events->PointerMove({120, 1220});  // over row 10's first button and its label
    benchmark::DoNotOptimize(events->IsPointerOverGameObject());
    list.Clear();
    canvas->BuildDrawList(list);
    benchmark::DoNotOptimize(list.vertices.data());
  }
};

Ui& TheUi() {
  static Ui ui;
  return ui;
}

void BM_Frame_Static_Cached(benchmark::State& state) {
  for (auto _ : state) TheUi().Frame(false, false);
  state.counters["graphics"] = static_cast<double>(TheUi().canvas->GraphicCount());
}
void BM_Frame_Static_FullRebuild(benchmark::State& state) {
  for (auto _ : state) TheUi().Frame(false, true);
}
void BM_Frame_Animated_Cached(benchmark::State& state) {
  for (auto _ : state) TheUi().Frame(true, false);
}
void BM_Frame_Animated_FullRebuild(benchmark::State& state) {
  for (auto _ : state) TheUi().Frame(true, true);
}
void BM_HitTest_RaycastAll(benchmark::State& state) {
  std::vector<RaycastResult> hits;
  for (auto _ : state) {
    EventSystem::RaycastAll({120, 1220}, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["hits"] = static_cast<double>(hits.size());
}
void BM_DrawList_Memcpy(benchmark::State& state) {
  Ui& ui = TheUi();
  ui.Frame(false, false);
  const size_t bytes = ui.list.vertices.size() * sizeof(UiVertex) + ui.list.indices.size() * sizeof(uint32_t);
  std::vector<char> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["vertices"] = static_cast<double>(ui.list.vertices.size());
}

// The play screen at rest after its entry, a three-step finger: every frame the like total changes
// (so the badge's text is rebuilt) and every half second the wheel turns one notch.
struct PlayScreen {
  World world;
  UIControl* ui = nullptr;
  BubbleControl* bubbles = nullptr;
  int frame = 0;

  PlayScreen() {
    GameObject* root = GameObject::CreateWith<RectTransform>("MainCanvas");
    auto* canvas = RectTransform::Of(root->GetTransform());
    canvas->SetSizeDelta({1080, 1920});
    auto element = [&] { return GameObject::CreateWith<RectTransform>("Element", canvas); };
    ui = root->AddComponent<UIControl>([&](UIControl& c) {
      c.MainCanvas = canvas;
      for (auto field :
           {&UIControl::UI_Level, &UIControl::UI_ResetBtn, &UIControl::UI_HomeBtn, &UIControl::UI_BigBubble,
            &UIControl::UI_Bubble1, &UIControl::UI_Bubble2, &UIControl::UI_Bubble3, &UIControl::UI_Bubble4,
            &UIControl::UI_NextFingerBtn, &UIControl::UI_ShotBtn, &UIControl::UI_Tips,
            &UIControl::UI_LevelTag1, &UIControl::UI_LevelTag2, &UIControl::UI_LevelTag3,
            &UIControl::UI_LevelTag4, &UIControl::UI_LevelTag5})
        c.*field = element()->AddComponent<Image>();
      for (auto field :
           {&UIControl::UIText_LikeNum, &UIControl::UIText_BookLikeNum, &UIControl::UIText_LikeNumForLevel})
        c.*field = element()->AddComponent<Text>();
      c.UI_PreImg = element()->AddComponent<RawImage>();
    });
    GameObject* wheel = element();
    ui->UI_BubbleBundle = wheel->AddComponent<Image>();
    bubbles = wheel->AddComponent<BubbleControl>([&](BubbleControl& b) {
      b.Bubble1 = ui->UI_Bubble1;
      b.Bubble2 = ui->UI_Bubble2;
      b.Bubble3 = ui->UI_Bubble3;
      b.Bubble4 = ui->UI_Bubble4;
    });
    world.Step(1 / 60.0f);
    UIControl::shared.UIState = UIControl::shared.UIWanna = UIControl::Screen::InGame;
    UIControl::shared.InGame_SumStep = 3;
    Data::shared.isMenu = 0;
    for (int i = 0; i < 180; ++i) world.Step(1 / 60.0f);  // through the entry
  }

  void Frame() {
    ++frame;
    Data::shared.LikeNum = 100000 + frame;
    if (frame % 30 == 0) ui->NextStpe(1 + (frame / 30) % 3, 2);
    world.Step(1 / 60.0f);
  }
  void SetInterfaceEnabled(bool on) {
    ui->SetEnabled(on);
    bubbles->SetEnabled(on);
  }
};

void RunPlayFrames(benchmark::State& state, bool interface) {
  PlayScreen play;
  play.SetInterfaceEnabled(interface);
  for (auto _ : state) play.Frame();
}
void BM_PlayFrame_Interface(benchmark::State& state) { RunPlayFrames(state, true); }
void BM_PlayFrame_Empty(benchmark::State& state) { RunPlayFrames(state, false); }

BENCHMARK(BM_Frame_Static_Cached);
BENCHMARK(BM_Frame_Static_FullRebuild);
BENCHMARK(BM_Frame_Animated_Cached);
BENCHMARK(BM_Frame_Animated_FullRebuild);
BENCHMARK(BM_HitTest_RaycastAll);
BENCHMARK(BM_DrawList_Memcpy);
// Last: each makes a world of its own, which is the active scene while it runs.
BENCHMARK(BM_PlayFrame_Interface);
BENCHMARK(BM_PlayFrame_Empty);

}  // namespace

int main(int argc, char** argv) {
  bench::RatioReporter reporter(
      {{"_FullRebuild", "_Cached", "full rebuild / cached"}},
      {{"BM_Frame_Static_Cached", "BM_DrawList_Memcpy", "BM_Frame_Static_Cached / memcpy of its draw list"},
       {"BM_PlayFrame_Interface", "BM_PlayFrame_Empty", "play frame with the interface / empty frame"}});
  return bench::RunWith(argc, argv, reporter);
}
