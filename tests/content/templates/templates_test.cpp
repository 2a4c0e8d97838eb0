// The templates hold what play looks up, the replacement parts match the originals, the materials
// load with their shaders, and the animators reach every pose in time.
#include <gtest/gtest.h>

#include "content/templates/models.h"
#include "engine/anim/animator.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/object_template.h"
#include "engine/resources/resources.h"
#include "game/live/state/object_data.h"
#include "tests/content/templates/content_testing.h"

namespace {

using content_testing::ContentWorld;
using engine::GameObject;
using engine::Transform;
using engine::Vec3;

// With a parent given, the copy hangs under it; the replacement test uses this to put new parts
// under the same hand as the old ones.
GameObject* Make(const std::string& path, Transform* parent = nullptr) {
  return engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>(path), parent);
}

std::string N(int f) { return std::to_string(f); }

// Compares the distance between the points, not each axis: 0.00008 off on two axes is about
// 0.00011 in all and fails. The check is not fatal, so the caller goes on to its next part.
void ExpectNear(Vec3 a, Vec3 b, const std::string& what) {
  EXPECT_LT(glm::length(a - b), 1e-4f) << what << ": " << a.x << ", " << a.y << ", " << a.z << " against "
                                       << b.x << ", " << b.y << ", " << b.z;
}

// The parameter is a hand shape from kHandShapes, which the template path functions turn into a
// path. Each test gets its own world, so lookups by name or tag do not meet hands left by another
// test.
class HandTemplates : public ::testing::TestWithParam<const char*> {
 protected:
  // Built before the test body runs, which registers the resource kinds and templates that Make
  // loads from.
  ContentWorld cw_;
};

// Walks a new hand from its root to the shell pieces and checks names, tags, parents, meshes,
// colliders and materials. The ASSERT lines guard pointers that later lines dereference; the
// EXPECT lines let the walk go on and report more than one mismatch.
TEST_P(HandTemplates, FreshHandHoldsWhatPlayLooksUp) {
  GameObject* hand = Make(content::HandTemplatePath(GetParam()));
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->Tag(), "BigHand");
  auto* animator = hand->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_NE(animator->Controller(), nullptr);
  ASSERT_NE(hand->GetTransform()->Find("Palm"), nullptr);
  EXPECT_NE(hand->GetTransform()->Find("Palm")->GetGameObject()->GetComponent<engine::MeshCollider>(),
            nullptr);
  // The finger sequence finds the current skin and nail by tag: exactly one of each, finger 1's.
  ASSERT_EQ(GameObject::FindGameObjectsWithTag("Hand").size(), 1u);
  ASSERT_EQ(GameObject::FindGameObjectsWithTag("Nail").size(), 1u);
  EXPECT_EQ(GameObject::FindWithTag("Hand")->Name(), "Hand1");
  EXPECT_EQ(GameObject::FindWithTag("Nail")->Name(), "Nail1");
  // The pieces of a new hand start as "Untagged", which the loop below checks for each one. The
  // pieces of a replacement finger differ: they carry "NailShell" from the start.
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("NailShell").empty());

  // The pieces are compared with this very object, so a copy with the same look would fail.
  // Sharing it means that one change to the material shows on all the pieces.
  const auto shellMaterial = ObjectData::MaterialRegister("NailShell");
  for (int f = 1; f <= 5; ++f) {
    Transform* finger = hand->GetTransform()->Find(content::kFingerNames[f - 1]);
    ASSERT_NE(finger, nullptr) << content::kFingerNames[f - 1];
    // Together with the four names looked up next, the count of four leaves no room for an extra
    // child under the finger.
    ASSERT_EQ(finger->ChildCount(), 4);
    for (const std::string& name : {"Hand" + N(f), "Nail" + N(f), "NailShell" + N(f), "OutNail" + N(f)}) {
      Transform* part = finger->Find(name);
      ASSERT_NE(part, nullptr) << name;
      EXPECT_EQ(part->Parent(), finger) << name;
      // Finger 1 holds the current tags checked above. The parts of fingers 2 to 5 wait as
      // "Player", so a search for "Hand" or "Nail" cannot return them.
      if (f > 1) {
        EXPECT_EQ(part->GetGameObject()->Tag(), "Player") << name;
      }
    }
    for (const std::string& name : {"Hand" + N(f), "Nail" + N(f)}) {
      GameObject* o = finger->Find(name)->GetGameObject();
      ASSERT_NE(o->GetComponent<engine::MeshFilter>(), nullptr) << name;
      EXPECT_GT(o->GetComponent<engine::MeshFilter>()->SharedMesh()->TriangleCount(), 0u) << name;
      EXPECT_NE(o->GetComponent<engine::MeshCollider>(), nullptr) << name;
    }
    // The hint overlay is drawn, never hit: a collider there would hide the nail from the brush.
    EXPECT_EQ(finger->Find("OutNail" + N(f))->GetGameObject()->GetComponent<engine::MeshCollider>(), nullptr);
    EXPECT_EQ(finger->Find("OutNail" + N(f))
                  ->GetGameObject()
                  ->GetComponent<engine::MeshRenderer>()
                  ->SharedMaterial(),
              ObjectData::MaterialRegister("OutNail"));
    // The nail shows the finger's render target, the very object painting draws into.
    auto* nailRenderer = finger->Find("Nail" + N(f))->GetGameObject()->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(nailRenderer->SharedMaterial(), nullptr);
    EXPECT_EQ(nailRenderer->SharedMaterial()->MainTexture().get(),
              ObjectData::RenderTextrueRegister(f).get());
    Transform* shells = finger->Find("NailShell" + N(f));
    ASSERT_EQ(shells->ChildCount(), 6);
    for (Transform* piece : shells->Children()) {
      GameObject* o = piece->GetGameObject();
      EXPECT_NE(o->GetComponent<engine::MeshCollider>(), nullptr) << o->Name();
      EXPECT_EQ(o->GetComponent<engine::MeshRenderer>()->SharedMaterial(), shellMaterial) << o->Name();
      EXPECT_EQ(o->Tag(), "Untagged") << o->Name();
    }
  }
}

// Finds the vertices at the ends of u and v on each nail, then compares their positions to learn
// which way the texture runs. A mirrored or turned layout would still cover 0 to 1, so the range
// checks alone would not catch it.
TEST_P(HandTemplates, NailTextureCoordinatesRunFromCuticleToFreeEdgeAndAcross) {
  GameObject* hand = Make(content::HandTemplatePath(GetParam()));
  for (int f = 1; f <= 5; ++f) {
    const auto mesh = GameObject::Find("Nail" + N(f))->GetComponent<engine::MeshFilter>()->SharedMesh();
    // The minima start at 1 and the maxima at 0, so that real coordinates replace them. For u
    // values 0.5, 0, 0.2 the minimum goes from 1 to 0.5 to 0 and stays there.
    float minU = 1, maxU = 0, minV = 1, maxV = 0;
    Vec3 cuticle{0}, freeEdge{0}, left{0}, right{0};
    for (size_t i = 0; i < mesh->uvs.size(); ++i) {
      const auto uv = mesh->uvs[i];
      // The comma keeps both assignments under the one condition, so the position belongs to the
      // same vertex as the extreme. The comparison is strict, so among equal values the first
      // vertex is kept.
      if (uv.x < minU) minU = uv.x, left = mesh->positions[i];
      if (uv.x > maxU) maxU = uv.x, right = mesh->positions[i];
      if (uv.y < minV) minV = uv.y, cuticle = mesh->positions[i];
      if (uv.y > maxV) maxV = uv.y, freeEdge = mesh->positions[i];
    }
    EXPECT_NEAR(minU, 0, 1e-3);
    EXPECT_NEAR(maxU, 1, 1e-3);
    EXPECT_NEAR(minV, 0, 1e-3);
    EXPECT_NEAR(maxV, 1, 1e-3);
    // In the finger's own space the tip points along -z and the nail faces +y: v grows towards
    // the tip, and u runs from +x to -x, left to right for someone looking at the nail tip up.
    EXPECT_GT(cuticle.z, freeEdge.z) << "finger " << f;
    EXPECT_GT(left.x, right.x) << "finger " << f;
  }
  (void)hand;
}

// Puts a new finger, and then a new shell set, beside the original parts and compares them child
// by child. Children are paired by index, so the templates must agree in order as well as in name
// and place.
TEST_P(HandTemplates, ReplacementPartsSitWhereTheOriginalsDo) {
  GameObject* hand = Make(content::HandTemplatePath(GetParam()));
  // Both copies are compared in world space under this one hand. At the origin and unturned, the
  // positions in a failure message read as the hand's own coordinates. The test never steps the
  // world, so no animation moves the hand in between.
  hand->GetTransform()->SetPosition(Vec3{0});
  hand->GetTransform()->SetEulerAngles(Vec3{0});
  for (int f = 1; f <= 5; ++f) {
    Transform* finger = hand->GetTransform()->Find(content::kFingerNames[f - 1]);
    GameObject* fresh = Make(content::FingerTemplatePath(GetParam(), f), hand->GetTransform());
    ASSERT_NE(fresh, nullptr);
    ASSERT_EQ(fresh->GetTransform()->ChildCount(), 4);
    for (int k = 0; k < 4; ++k) {
      Transform* a = finger->GetChild(k);
      Transform* b = fresh->GetTransform()->GetChild(k);
      EXPECT_EQ(a->GetGameObject()->Name(), b->GetGameObject()->Name());
      ExpectNear(a->Position(), b->Position(), b->GetGameObject()->Name());
    }
    // Replay does not re-tag: the fresh parts already carry the current finger's tags.
    EXPECT_EQ(fresh->GetTransform()->Find("Hand" + N(f))->GetGameObject()->Tag(), "Hand");
    // This holds for fingers 2 to 5 too, whose original parts are tagged "Player" in a new hand.
    EXPECT_EQ(fresh->GetTransform()->Find("Nail" + N(f))->GetGameObject()->Tag(), "Nail");
    Transform* freshShells = fresh->GetTransform()->Find("NailShell" + N(f));
    ASSERT_EQ(freshShells->ChildCount(), 6);
    for (Transform* piece : freshShells->Children()) EXPECT_EQ(piece->GetGameObject()->Tag(), "NailShell");
    // Removed at once, since no frame runs here to clear it later and the copies would pile up
    // under the hand.
    engine::DestroyImmediate(fresh);

    // A resume puts a fresh shell set under the finger.
    GameObject* set = Make(content::ShellSetTemplatePath(GetParam(), f), finger);
    ASSERT_NE(set, nullptr);
    Transform* original = finger->Find("NailShell" + N(f));
    ASSERT_EQ(set->GetTransform()->ChildCount(), 6);
    for (int k = 0; k < 6; ++k) {
      Transform* piece = set->GetTransform()->GetChild(k);
      EXPECT_NE(piece->GetGameObject()->GetComponent<engine::MeshCollider>(), nullptr);
      ExpectNear(piece->Position(), original->GetChild(k)->Position(), piece->GetGameObject()->Name());
    }
    engine::DestroyImmediate(set);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HandTemplates, ::testing::ValuesIn(content::kHandShapes));

// A material's lookup name and the shader name it has to report once loaded.
struct MaterialCase {
  const char* name;
  const char* shader;
};

TEST(ContentMaterials, LoadWithTheirShaders) {
  ContentWorld cw;
  // The names are lookup keys and must match letter for letter, "cravePaint" and "NialOil"
  // included.
  const MaterialCase cases[] = {{"Brush", "Brush"},
                                {"Reset", "Reset"},
                                {"NailShell", "Standard"},
                                {"OutNail", "Unlit/Transparent"},
                                {"Bristle", "Standard"},
                                {"cravePaint", "Standard"},
                                {"NialOil", "Standard"},
                                {"Hand", "Standard"},
                                {"Nail1", "Standard"},
                                {"ToolMetal", "Standard"},
                                {"BottleGlass", "Standard/Transparent"}};
  for (const auto& c : cases) {
    auto m = ObjectData::MaterialRegister(c.name);
    ASSERT_NE(m, nullptr) << c.name;
    EXPECT_EQ(m->ShaderName(), c.shader) << c.name;
  }
  EXPECT_TRUE(ObjectData::MaterialRegister("NailShell")->HasProperty("_EmissionColor"));
  EXPECT_TRUE(ObjectData::MaterialRegister("OutNail")->Transparent());
  // With zero alpha on a transparent material the nail hint starts out invisible, although its
  // renderer is present.
  EXPECT_EQ(ObjectData::MaterialRegister("OutNail")->MainColor().a, 0.0f);
  EXPECT_EQ(ObjectData::MaterialRegister("Hand")->MainTexture(),
            engine::Resources::Load<engine::Texture2D>("Textrue/Skin1"));
  EXPECT_NE(ObjectData::MaterialRegister("Brush")->GetTexture("_BrushTex"), nullptr);

  // A reset leaves the target the unpainted nail, whatever was painted before.
  for (int f = 1; f <= 5; ++f) {
    auto target = ObjectData::RenderTextrueRegister(f);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Width(), 256);
    // Blue makes the target differ from the unpainted nail first, so a reset that drew nothing
    // would be noticed.
    target->Fill(engine::Color::Blue());
    ASSERT_TRUE(engine::Graphics::Blit(*ObjectData::MaterialRegister("Reset"), *target));
    const engine::Color got = target->GetPixel(128, 128), want = target->ClearColor();
    // The tolerance is one step of an 8-bit channel, which allows for rounding in the stored
    // colour.
    EXPECT_NEAR(got.r, want.r, 1.0f / 255) << "finger " << f;
    EXPECT_NEAR(got.g, want.g, 1.0f / 255) << "finger " << f;
    EXPECT_NEAR(got.b, want.b, 1.0f / 255) << "finger " << f;
  }
}

// The camera's pose for each view, as the controller states it.
Vec3 PosePosition(const engine::Animator& a, const std::string& state) {
  // The state must exist and its first pose entry must hold a position, as neither is checked
  // here. The callers compare the result with the camera's own place, so that first entry has to
  // be the camera's.
  const auto& c = *a.Controller();
  return *c.States()[c.FindState(state)].pose.front().position;
}

// Plays the views in the order of a session: menu, quick entry to finger 1, fingers 2 to 5, back
// to the menu, then a resume at finger 5. Each stage starts from the state the last one left, so
// the stages cannot be reordered. Each Step is the time limit for its move.
TEST(ContentAnimators, ReachEveryViewInTime) {
  ContentWorld cw;
  GameObject* hand = Make(content::HandTemplatePath("C"));
  auto* cam = cw.camera->GetComponent<engine::Animator>();
  auto* fingers = hand->GetComponent<engine::Animator>();
  Transform* camT = cw.camera->GetTransform();
  // Taken before the first step, so that any drift during the next half second shows.
  const Vec3 menu = camT->Position();
  cw.world.Step(0.5);
  ExpectNear(camT->Position(), menu, "the camera holds the menu view at start-up");
  ExpectNear(camT->Position(), PosePosition(*cam, "Menu"), "start-up shows the menu view");

  // Applies the same parameters to camera and hand before time moves on, so that the two animators
  // change views together.
  auto set = [&](auto&& apply) {
    apply(*cam);
    apply(*fingers);
  };
  set([](engine::Animator& a) {
    // The quick entry gets 1 second; the moves between fingers below turn this off and get 1.9.
    a.SetBool("Quick", true);
    a.SetFloat("Finger", 1);
  });
  cw.world.Step(1.0);  // the first finger comes in quickly
  ExpectNear(camT->Position(), PosePosition(*cam, "Finger1"), "finger 1 after 1 s");
  ExpectNear(hand->GetTransform()->Position(), Vec3{0}, "the hand at its play pose");
  for (int f = 2; f <= 5; ++f) {
    set([f](engine::Animator& a) {
      a.SetBool("Quick", false);
      a.SetFloat("Finger", static_cast<float>(f));
    });
    cw.world.Step(1.9);
    ExpectNear(camT->Position(), PosePosition(*cam, "Finger" + N(f)), "finger " + N(f) + " within 2 s");
  }
  // Back to the menu, then resume finger 5 with "ComePlay" and let it go back to 0.
  set([](engine::Animator& a) {
    // The three parameters change together before the next step, so neither animator runs with a
    // mix of old and new values.
    a.SetInteger("ComePlay", 0);
    a.SetBool("ComeBack", true);
    a.SetFloat("Finger", 0);
  });
  cw.world.Step(1.5);
  ExpectNear(camT->Position(), PosePosition(*cam, "Menu"), "the menu view after the return");
  set([](engine::Animator& a) {
    a.SetBool("ComeBack", false);
    a.SetInteger("ComePlay", 5);
  });
  cw.world.Step(1.15);  // the resume takes the finger over after 1.2 s
  ExpectNear(camT->Position(), PosePosition(*cam, "Finger5"), "finger 5 resumed");
  ExpectNear(hand->GetTransform()->Position(), Vec3{0}, "the hand back at its play pose");
  set([](engine::Animator& a) { a.SetInteger("ComePlay", 0); });
  // "Finger" has been 0 since the return to the menu and "ComePlay" is now 0 as well. The view
  // must still hold, so neither value may send a resumed finger back to the menu.
  cw.world.Step(1.0);
  ExpectNear(camT->Position(), PosePosition(*cam, "Finger5"), "the resumed view stays");
}

// Projects the mesh vertices of each shape through the start-up camera and checks them against the
// screen. The band left for the hand runs from 0.18 x 1920 = 345.6 to 0.82 x 1920 = 1574.4 pixels
// in height. The first vertex outside ends the test, which avoids a message for each of its
// neighbours.
TEST(ContentAnimators, MenuViewShowsTheWholeHandWithRoomForTheInterface) {
  ContentWorld cw;
  auto* camera = cw.camera->GetComponent<engine::Camera>();
  for (const char* shape : content::kHandShapes) {
    GameObject* hand = Make(content::HandTemplatePath(shape));
    for (auto* filter : hand->GetComponentsInChildren<engine::MeshFilter>()) {
      const std::string& name = filter->GetGameObject()->Name();
      if (name == "Palm") continue;  // it runs on into the forearm, off the top of the screen
      for (const Vec3& p : filter->SharedMesh()->positions) {
        const Vec3 s = camera->WorldToScreenPoint(filter->GetTransform()->TransformPoint(p));
        ASSERT_TRUE(s.x > 0 && s.x < 1080 && s.y > 0.18f * 1920 && s.y < 0.82f * 1920)
            << shape << " " << name << " at " << s.x << ", " << s.y;
      }
    }
    // Removed before the next shape is made, so that one hand stands in the view at a time.
    engine::DestroyImmediate(hand);
  }
}

// Checks the tool rig and camera that ContentWorld has already made, then makes the photo sets
// itself. The names are looked up through ObjectData and the materials are compared by identity.
TEST(ContentRig, ToolRigAndPhotoSetsAreThere) {
  ContentWorld cw;
  ASSERT_NE(cw.anchor, nullptr);
  EXPECT_EQ(cw.anchor->Name(), "mousePosiont");
  for (const char* name : {"Tool", "Clippers", "Brush", "BrushSmall", "BrushBig", "carveBig", "carveSmall",
                           "carvingPaint", "mousePosiont", "point", "MainCamera"}) {
    EXPECT_NE(ObjectData::GetObjectByName(name), nullptr) << name;
  }
  // As a child of the anchor, the tool is carried along when the anchor moves.
  EXPECT_EQ(GameObject::Find("Tool")->GetTransform()->Parent(), cw.anchor->GetTransform());
  EXPECT_EQ(GameObject::Find("BrushBig")->GetComponent<engine::MeshRenderer>()->SharedMaterial(),
            ObjectData::MaterialRegister("Bristle"));
  EXPECT_EQ(GameObject::Find("carveBig")->GetComponent<engine::MeshRenderer>()->SharedMaterial(),
            ObjectData::MaterialRegister("cravePaint"));
  EXPECT_EQ(cw.camera->Tag(), "MainCamera");
  EXPECT_EQ(engine::Camera::Main(), cw.camera->GetComponent<engine::Camera>());

  const auto sets = content::CreatePhotoSets();
  // One index serves both arrays, so the sets must come in the order of kHandShapes.
  for (size_t i = 0; i < sets.size(); ++i) {
    ASSERT_NE(sets[i], nullptr);
    EXPECT_EQ(sets[i]->Name(), std::string("NailOil_") + content::kHandShapes[i]);
    EXPECT_FALSE(sets[i]->ActiveSelf());
    // The argument true takes in inactive objects. The sets are inactive here, so without it the
    // search could come back empty and the check would prove nothing.
    EXPECT_TRUE(sets[i]->GetComponentsInChildren<engine::MeshCollider>(true).empty());
    // The bottle's polish takes the level's colour through the shared material.
    bool polish = false;
    // Inactive objects are included here too. One renderer with the shared polish material is
    // enough, and once found the flag stays true.
    for (auto* r : sets[i]->GetComponentsInChildren<engine::MeshRenderer>(true)) {
      polish = polish || r->SharedMaterial() == ObjectData::MaterialRegister("NialOil");
    }
    EXPECT_TRUE(polish);
  }
  // Play's lookups by name never find the display copies.
  EXPECT_EQ(GameObject::Find("Nail1"), nullptr);
}

}  // namespace
