// nail_modelgen OUTDIR: writes the hand, tool and photo-set meshes and layouts, the materials,
// the render targets and the animator controllers into the build's content folder. The output is
// the same on every run; files whose text did not change are left untouched.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/models/hand2_model.h"
#include "content/models/hand_model.h"
#include "content/models/play_field.h"
#include "content/models/props.h"
#include "content/models/stage_files.h"
#include "content/models/view_fit.h"

namespace fs = std::filesystem;
using namespace modelgen;

namespace {

bool Write(const fs::path& root, const std::string& relative, const std::string& text) {
  const fs::path file = root / relative;
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (ec) {
    std::fprintf(stderr, "nail_modelgen: cannot create %s: %s\n", file.parent_path().c_str(),
                 ec.message().c_str());
    return false;
  }
  {
    std::ifstream in(file, std::ios::binary);
    if (in) {
      std::ostringstream old;
      old << in.rdbuf();
      if (old.str() == text) return true;
    }
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) {
    std::fprintf(stderr, "nail_modelgen: cannot write %s\n", file.c_str());
    return false;
  }
  return true;
}

bool WriteMeshes(const fs::path& root, const std::vector<NamedMesh>& meshes, const std::string& what) {
  for (const NamedMesh& m : meshes) {
    if (!Write(root, m.path + ".obj", m.mesh.ToObj(what + ": " + m.path))) return false;
  }
  return true;
}

// The finger views: from beyond the fingertips, looking down at the finger and towards the wrist,
// each framing its clamp rectangle (at the tool's start height) in the middle of the screen.
std::array<View, 5> FingerViews() {
  std::array<View, 5> views;
  for (int f = 0; f < 5; ++f) {
    const FingerToolField& s = kFingerToolFields[f];
    const float y = s.start.y;
    const std::vector<Vec3> corners = {
        {s.minX, y, s.minZ}, {s.maxX, y, s.minZ}, {s.minX, y, s.maxZ}, {s.maxX, y, s.maxZ}};
    views[f] = FitView(corners, Vec3{kFingers[f].cameraPitch, 0, 0}, kFieldOfView, kAspect,
                       ScreenBox{-0.8f, 0.8f, -0.62f, 0.62f});
  }
  return views;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: nail_modelgen OUTDIR\n");
    return 2;
  }
  const fs::path out = argv[1];
  const std::array<View, 5> fingerViews = FingerViews();

  std::vector<HandModel> hands;
  std::vector<Vec3> menuExtent;
  const engine::Mat4 menuPose =
      engine::math::TRS(kHandMenuPosition, engine::math::Euler(kHandMenuRotation), Vec3{1, 1, 1});
  for (const HandShape& shape : kShapes) {
    hands.push_back(BuildHand(shape, fingerViews));
    for (const Vec3& p : hands.back().extent) menuExtent.push_back(engine::math::TransformPoint(menuPose, p));
  }
  // The menu: the whole hand, with the upper and lower fifths of the screen left to the interface.
  const View menu =
      FitView(menuExtent, Vec3{kMenuPitch, 0, 0}, kFieldOfView, kAspect, ScreenBox{-0.9f, 0.9f, -0.5f, 0.5f});

  bool ok = true;
  for (size_t i = 0; i < hands.size(); ++i) {
    const HandShape& shape = kShapes[i];
    const std::string s(1, shape.letter);
    ok = ok && WriteMeshes(out, hands[i].meshes, std::string("hand ") + s + " (" + shape.look + ")");
    ok = ok && Write(out, "Layouts/Hand" + s + ".json", hands[i].root.ToJson().dump(1) + "\n");
    const PropModel photo = BuildPhotoSet(shape, hands[i].root, fingerViews[4]);
    ok = ok && WriteMeshes(out, photo.meshes, "photo set " + s);
    ok = ok && Write(out, "Layouts/NailOil" + s + ".json", photo.root.ToJson().dump(1) + "\n");
  }
  const HandModel second = BuildSecondHand(hands);
  ok = ok && WriteMeshes(out, second.meshes, "second hand");
  ok = ok && Write(out, "Layouts/Hand2.json", second.root.ToJson().dump(1) + "\n");
  const PropModel tool = BuildToolRig();
  ok = ok && WriteMeshes(out, tool.meshes, "tool rig");
  ok = ok && Write(out, "Layouts/Tool.json", tool.root.ToJson().dump(1) + "\n");
  for (const Descriptor& d : MaterialsAndTargets())
    ok = ok && Write(out, d.first + ".json", d.second.dump(1) + "\n");
  for (const Descriptor& d : AnimatorControllers(menu, fingerViews)) {
    ok = ok && Write(out, d.first + ".json", d.second.dump(1) + "\n");
  }
  const Descriptor stage = Stage(menu);
  ok = ok && Write(out, stage.first + ".json", stage.second.dump(1) + "\n");
  if (!ok) return 1;
  std::printf("nail_modelgen: wrote models into %s\n", out.c_str());
  return 0;
}
