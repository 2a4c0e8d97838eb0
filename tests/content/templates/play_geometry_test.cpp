// The geometry plays: with the camera at a finger's pose and the tool where play puts it, the
// ray from the camera through the tool's working point reaches that finger's nail and shells,
// every coverage cell, and nothing of another finger.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <map>
#include <optional>

#include "content/templates/models.h"
#include "engine/anim/animator.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/object_template.h"
#include "engine/resources/resources.h"
#include "tests/content/templates/content_testing.h"

namespace {

using content_testing::ContentWorld;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

// One test parameter: the hand template's name after "Model/", and a finger counted from 1, which
// is why lookups in kFingerNames subtract 1.
struct Case {
  std::string shape;
  int finger;
};

std::string Name(const ::testing::TestParamInfo<Case>& info) {
  return info.param.shape + "_" + content::kFingerNames[info.param.finger - 1];
}

// Which finger (1 to 5) an object belongs to, 0 for the palm or anything else.
int FingerOf(const Transform* t) {
  // Climbs from the object that was hit towards the root and stops at the first ancestor named
  // exactly like a finger, so a nail or shell piece nested below a finger counts as that finger's.
  for (; t; t = t->Parent()) {
    for (int f = 1; f <= 5; ++f) {
      if (t->GetGameObject()->Name() == content::kFingerNames[f - 1]) return f;
    }
  }
  return 0;
}

// Grid cell of a texture coordinate as the painting marks it: nearest integer, halves to even.
std::pair<int, int> Cell(Vec2 uv) {
  // nearbyint follows the current rounding mode, so the mode is set first. Coordinates from 0 to 1
  // give indices 0 to 5, six a side; 0.5 gives 2.5, which goes to the even 2.
  std::fesetround(FE_TONEAREST);
  return {static_cast<int>(std::nearbyint(5.0f * uv.x)), static_cast<int>(std::nearbyint(5.0f * uv.y))};
}

// Each test gets a new world with one hand posed for one finger. PointAt, Aim and Reach move the
// one shared tool, so a point read earlier no longer tells where the tool is.
class PlayGeometry : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    f_ = GetParam().finger;
    start_ = FingerToolFieldOf(f_);
    hand_ = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("Model/" + GetParam().shape));
    ASSERT_NE(hand_, nullptr);
    // As the finger sequence leaves it: finger f's parts carry the play tags.
    for (const char* tag : {"Hand", "Nail"}) {
      // The tags are cleared on every finger first and then given back to the tested one; the
      // other order would wipe the tested finger's tags too.
      for (GameObject* o : GameObject::FindGameObjectsWithTag(tag)) o->SetTag("Player");
    }
    nail_ = GameObject::Find("Nail" + std::to_string(f_));
    ASSERT_NE(nail_, nullptr);
    nail_->SetTag("Nail");
    GameObject::Find("Hand" + std::to_string(f_))->SetTag("Hand");
    shells_ = GameObject::Find("NailShell" + std::to_string(f_));
    ASSERT_NE(shells_, nullptr);
    for (Transform* piece : shells_->GetTransform()->Children()) piece->GetGameObject()->SetTag("NailShell");

    auto* cameraAnimator = cw_.camera->GetComponent<engine::Animator>();
    auto* handAnimator = hand_->GetComponent<engine::Animator>();
    for (engine::Animator* a : {cameraAnimator, handAnimator}) {
      a->SetBool("Quick", f_ == 1);
      a->SetFloat("Finger", static_cast<float>(f_));
    }
    // The hand's animator must still be on during this step, or the hand would not reach the
    // finger's pose; only then is it disabled.
    cw_.world.Step(2.0);
    handAnimator->SetEnabled(false);  // play takes the finger over
    camera_ = engine::Camera::Main();
    ASSERT_NE(camera_, nullptr);
    tool_ = GameObject::Find("Tool")->GetTransform();
    point_ = GameObject::Find("point")->GetTransform();
    tool_->SetLocalScale(start_.scale);
  }

  // The working point with the tool at `p`, turned as the painting turns it while it works.
  Vec3 PointAt(Vec3 p) {
    // Position comes before LookAt, since the direction to the nail depends on it. The working
    // point shifts as the tool turns, so it is read last.
    tool_->SetPosition(p);
    tool_->LookAt(nail_->GetTransform()->Position(), Vec3{0, 0, 1});
    const Vec3 e = tool_->EulerAngles();
    tool_->SetEulerAngles(Vec3{e.x, e.y, 0});
    return point_->Position();
  }

  std::optional<engine::RaycastHit> Cast(Vec3 through) {
    const Vec3 from = camera_->GetTransform()->Position();
    // The direction runs from the camera to the point but the ray is not ended there: it goes on
    // past the tool to whatever lies behind it.
    return engine::Physics::Raycast(engine::Ray(from, through - from));
  }

  bool InRect(Vec3 p) const {
    return p.x >= start_.minX && p.x <= start_.maxX && p.z >= start_.minZ && p.z <= start_.maxZ;
  }

  // A tool position at the start height whose ray meets `target`, found by walking the tool until
  // the ray crosses the target's height at the target; none when the walk does not settle.
  std::optional<Vec3> Aim(Vec3 target) {
    Vec3 p{target.x, start_.start.y, target.z};
    const Vec3 from = camera_->GetTransform()->Position();
    // The tool turns as it moves, so the position is approached in steps. Each round extends the
    // camera's ray to the target's height and shifts the tool by the remaining miss. With the
    // camera at height 10, the point at 6 and the target at 2, the factor is -8 / -4 = 2: the
    // crossing lies twice as far from the camera as the point.
    for (int i = 0; i < 40; ++i) {
      const Vec3 q = PointAt(p);
      const Vec3 crossing = from + (q - from) * ((target.y - from.y) / (q.y - from.y));
      const Vec3 miss = target - crossing;
      if (std::abs(miss.x) < 1e-4f && std::abs(miss.z) < 1e-4f) return p;
      p += Vec3{miss.x, 0, miss.z};
    }
    return std::nullopt;
  }

  // Points spread over each of `object`'s triangles, in the world, with their texture coordinates.
  static std::vector<std::pair<Vec3, Vec2>> Samples(GameObject* object) {
    // Barycentric weights, each set adding up to 1: the centre, three points near the corners and
    // three near the middles of the edges. None is 0, so no sample lies on an edge shared with a
    // neighbouring triangle.
    static const Vec3 kWeights[] = {
        {1 / 3.0f, 1 / 3.0f, 1 / 3.0f}, {0.8f, 0.1f, 0.1f},   {0.1f, 0.8f, 0.1f},  {0.1f, 0.1f, 0.8f},
        {0.45f, 0.45f, 0.1f},           {0.1f, 0.45f, 0.45f}, {0.45f, 0.1f, 0.45f}};
    std::vector<std::pair<Vec3, Vec2>> out;
    const auto mesh = object->GetComponent<engine::MeshFilter>()->SharedMesh();
    const Transform* t = object->GetTransform();
    // Three indices make a triangle; the bound is written as i + 2 so that an empty list is passed
    // over without the unsigned size wrapping. Position and texture coordinate use the same
    // weights and so stay matched.
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
      const uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
      for (const Vec3& w : kWeights) {
        const Vec3 p = mesh->positions[a] * w.x + mesh->positions[b] * w.y + mesh->positions[c] * w.z;
        const Vec2 uv = mesh->uvs[a] * w.x + mesh->uvs[b] * w.y + mesh->uvs[c] * w.z;
        out.emplace_back(t->TransformPoint(p), uv);
      }
    }
    return out;
  }

  // Why the ray aimed at `target` does not meet `object`; empty when it does.
  std::string Reach(Vec3 target, GameObject* object, engine::RaycastHit* hitOut = nullptr) {
    const auto p = Aim(target);
    if (!p) return "no tool position aims at it";
    // A position that aims well still counts as a failure when play's clamp rectangle would not
    // let the tool go there.
    if (!InRect(*p))
      return "aimed from outside the rectangle, at " + std::to_string(p->x) + ", " + std::to_string(p->z);
    const auto hit = Cast(PointAt(*p));
    if (!hit) return "aimed, but the ray meets nothing";
    // The first thing met must be the object itself, so anything lying in front of it fails the
    // target. hitOut is written only on success.
    if (hit->GetGameObject() != object) return "aimed, but the ray meets " + hit->GetGameObject()->Name();
    if (hitOut) *hitOut = *hit;
    return {};
  }

  ContentWorld cw_;
  int f_ = 0;
  FingerToolField start_{};
  GameObject* hand_ = nullptr;
  GameObject* nail_ = nullptr;
  GameObject* shells_ = nullptr;
  engine::Camera* camera_ = nullptr;
  Transform* tool_ = nullptr;
  Transform* point_ = nullptr;
};

TEST_P(PlayGeometry, StartRayHitsTheNailOrAShellPiece) {
  tool_->SetPosition(start_.start);
  // The fixed start rotation is used here, not PointAt, which would turn the tool towards the
  // nail.
  tool_->SetEulerAngles(kToolStartRotation);
  const auto hit = Cast(point_->Position());
  ASSERT_TRUE(hit.has_value()) << "the ray at the start meets nothing";
  GameObject* o = hit->GetGameObject();
  const bool onNail = o == nail_;
  const bool onShell = o->GetTransform()->Parent() == shells_->GetTransform();
  EXPECT_TRUE(onNail || onShell) << "the start ray meets " << o->Name();
}

TEST_P(PlayGeometry, ClampRectangleCornersLieOnTheScreen) {
  for (float x : {start_.minX, start_.maxX}) {
    for (float z : {start_.minZ, start_.maxZ}) {
      const Vec3 s = camera_->WorldToScreenPoint(Vec3{x, start_.start.y, z});
      // Depth is checked apart from x and y, since a point behind the camera can still project to
      // coordinates within the screen.
      EXPECT_GT(s.z, 0) << "corner " << x << ", " << z << " is behind the camera";
      EXPECT_TRUE(s.x >= 0 && s.x <= content_testing::kScreenWidth && s.y >= 0 &&
                  s.y <= content_testing::kScreenHeight)
          << "corner " << x << ", " << z << " is at " << s.x << ", " << s.y;
    }
  }
}

TEST_P(PlayGeometry, SweepOverTheRectangleNeverMeetsAnotherFinger) {
  // Swept twice, because removing the shells opens the way to what lay behind them; the second
  // sweep takes steps twice as wide.
  for (bool clipped : {false, true}) {
    shells_->SetActive(!clipped);
    const float step = clipped ? 0.1f : 0.05f;
    int rays = 0, own = 0;
    // The added 1e-4 keeps the far edge in the sweep when repeated float additions end slightly
    // above the maximum.
    for (float x = start_.minX; x <= start_.maxX + 1e-4f; x += step) {
      for (float z = start_.minZ; z <= start_.maxZ + 1e-4f; z += step) {
        const Vec3 point = PointAt(Vec3{x, start_.start.y, z});
        const auto hit = Cast(point);
        ++rays;
        if (!hit) continue;
        const int finger = FingerOf(hit->GetTransform());
        ASSERT_TRUE(finger == 0 || finger == f_)
            << "tool at " << x << ", " << z << (clipped ? " (shells clipped)" : "") << " reaches "
            << hit->GetGameObject()->Name() << " at " << hit->point.x << ", " << hit->point.y << ", "
            << hit->point.z << " through the point " << point.x << ", " << point.y << ", " << point.z;
        own += finger == f_;
      }
    }
    // Rays that meet nothing count in rays as well. Of 400 rays, more than 20 must meet the
    // finger; without this, a sweep that hit nothing would pass.
    EXPECT_GT(own, rays / 20) << "the sweep hardly meets its own finger";
  }
}

TEST_P(PlayGeometry, EveryShellPieceCanBeReachedFromTheRectangle) {
  for (Transform* piece : shells_->GetTransform()->Children()) {
    // One reachable sample is enough for a piece. Otherwise the message carries the last sample's
    // reason, or this first text when the mesh gave no samples.
    std::string why = "it has no triangles";
    for (const auto& [target, uv] : Samples(piece->GetGameObject())) {
      why = Reach(target, piece->GetGameObject());
      if (why.empty()) break;
    }
    EXPECT_TRUE(why.empty()) << piece->GetGameObject()->Name()
                             << " cannot be clipped from the rectangle: " << why;
  }
}

TEST_P(PlayGeometry, EveryCoverageCellCanBePaintedOnceTheShellsAreOff) {
  // The shells go first: a ray stopped by one would not meet the nail, and Reach would report a
  // failure.
  shells_->SetActive(false);
  // Holds for each of the 36 cells why it is not painted yet; an empty string means it is covered.
  std::map<std::pair<int, int>, std::string> cells;
  for (int i = 0; i <= 5; ++i) {
    for (int j = 0; j <= 5; ++j) cells[{i, j}] = "no part of the nail lies in it";
  }
  for (const auto& [target, uv] : Samples(nail_)) {
    if (cells[Cell(uv)].empty()) continue;
    engine::RaycastHit hit;
    const std::string why = Reach(target, nail_, &hit);
    if (why.empty()) {
      // The cell cleared is the one the ray really met, which near a border may differ from the
      // sample's own. The sample's cell then keeps its reason until another hit lands in it.
      cells[Cell(hit.textureCoord)].clear();
    } else {
      cells[Cell(uv)] = why;
    }
  }
  for (const auto& [cell, why] : cells) {
    EXPECT_TRUE(why.empty()) << "cell " << cell.first << ", " << cell.second << " cannot be painted: " << why;
  }
}

// Pairs every hand shape with all five fingers, so a shape added to kHandShapes is tested without
// a change here.
std::vector<Case> AllFingers() {
  std::vector<Case> cases;
  for (const char* shape : content::kHandShapes) {
    for (int f = 1; f <= 5; ++f) cases.push_back({shape, f});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryShapeAndFinger, PlayGeometry, ::testing::ValuesIn(AllFingers()), Name);

}  // namespace
