// The hand models and the parts play replaces, as object templates. The layouts hold the geometry;
// the tags that play reads are set here, because the same parts carry different tags in a fresh
// hand and in a replacement.
#include <memory>

#include "content/templates/layout.h"
#include "content/templates/models.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/resources/object_template.h"
#include "engine/resources/resources.h"

namespace content {
namespace {

const std::string kHandTag = "Hand", kNailTag = "Nail", kShellTag = "NailShell", kOtherTag = "Player";

std::string LayoutPath(const std::string& shape) { return "Layouts/Hand" + shape; }
std::string Number(int f) { return std::to_string(f); }

void Tag(engine::Transform* t, const std::string& tag) {
  if (t) t->GetGameObject()->SetTag(tag);
}

// Tags of finger f's parts while f is the finger being worked on: its skin and nail are what the
// clippers must not touch and the brush paints, its shell pieces what the clippers cut.
void TagCurrent(engine::Transform* finger, int f) {
  Tag(finger->Find("Hand" + Number(f)), kHandTag);
  Tag(finger->Find("Nail" + Number(f)), kNailTag);
  if (engine::Transform* shells = finger->Find("NailShell" + Number(f))) {
    for (engine::Transform* piece : shells->Children()) Tag(piece, kShellTag);
  }
}

// A fresh hand: finger 1's skin and nail are the current ones (the finger sequence looks them up
// by tag before it re-tags), every other finger's parts are someone else's. Shell pieces start
// untagged; the finger sequence tags the current finger's.
void TagFresh(engine::GameObject* hand) {
  hand->SetTag("BigHand");
  for (int f = 1; f <= 5; ++f) {
    engine::Transform* finger = hand->GetTransform()->Find(kFingerNames[f - 1]);
    if (!finger) continue;
    for (engine::Transform* part : finger->Children()) Tag(part, f == 1 ? "Untagged" : kOtherTag);
    if (f == 1) {
      Tag(finger->Find("Hand1"), kHandTag);
      Tag(finger->Find("Nail1"), kNailTag);
    }
  }
}

engine::GameObject* BuildHand(const std::string& shape, engine::Transform* parent) {
  auto layout = LoadLayout(LayoutPath(shape));
  if (!layout) return nullptr;
  engine::GameObject* hand = BuildLayout(*layout, parent);
  TagFresh(hand);
  auto controller = engine::Resources::Load<engine::AnimatorController>("Animators/Hand");
  if (!controller)
    engine::Log::Error("Content: hand {}: animator controller \"Animators/Hand\" not found", shape);
  hand->AddComponent<engine::Animator>()->SetController(controller);
  return hand;
}

// A holder placed as finger f sits in the hand, with fresh copies of its four parts; replaying
// the finger moves them (keeping their world placement) into the finger, where they must already
// carry the current finger's tags.
engine::GameObject* BuildFingerParts(const std::string& shape, int f, engine::Transform* parent) {
  auto layout = LoadLayout(LayoutPath(shape));
  if (!layout) return nullptr;
  const LayoutNode* finger = layout->Find(kFingerNames[f - 1]);
  if (!finger) {
    engine::Log::Error("Content: layout {} has no {}", LayoutPath(shape), kFingerNames[f - 1]);
    return nullptr;
  }
  engine::GameObject* holder = BuildLayout(*finger, parent);
  TagCurrent(holder->GetTransform(), f);
  return holder;
}

// A fresh shell set, built where the set sits in its finger (the caller puts it under the finger).
engine::GameObject* BuildShellSet(const std::string& shape, int f, engine::Transform* parent) {
  auto layout = LoadLayout(LayoutPath(shape));
  if (!layout) return nullptr;
  const LayoutNode* set = layout->Find("NailShell" + Number(f));
  if (!set) {
    engine::Log::Error("Content: layout {} has no NailShell{}", LayoutPath(shape), f);
    return nullptr;
  }
  engine::GameObject* shells = BuildLayout(*set, parent);
  for (engine::Transform* piece : shells->GetTransform()->Children()) Tag(piece, kShellTag);
  return shells;
}

}  // namespace

std::string HandTemplatePath(const std::string& shape) { return "Model/" + shape; }
std::string FingerTemplatePath(const std::string& shape, int fingerId) {
  return "HandModel/" + shape + "/" + kFingerNames[fingerId - 1];
}
std::string ShellSetTemplatePath(const std::string& shape, int fingerId) {
  return "HandModel/" + shape + "/NailShell" + Number(fingerId);
}

void RegisterContentTemplates() {
  for (const char* s : kHandShapes) {
    const std::string shape = s;
    engine::RegisterTemplate(HandTemplatePath(shape),
                             [shape](engine::Transform* parent) { return BuildHand(shape, parent); });
    for (int f = 1; f <= 5; ++f) {
      engine::RegisterTemplate(FingerTemplatePath(shape, f), [shape, f](engine::Transform* parent) {
        return BuildFingerParts(shape, f, parent);
      });
      engine::RegisterTemplate(ShellSetTemplatePath(shape, f), [shape, f](engine::Transform* parent) {
        return BuildShellSet(shape, f, parent);
      });
    }
  }
}

}  // namespace content
