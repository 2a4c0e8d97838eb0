#pragma once
// An animator controller: typed parameters, and states that map conditions on them to a pose.
// Controllers are JSON content files, resource kind AnimatorController (see anim_resources.h):
//
//   {
//     "kind": "AnimatorController",
//     "parameters": {"Finger": {"type": "int"}, "Quick": {"type": "bool"},
//                    "ComeBack": {"type": "bool"}, "Zoom": {"type": "float", "default": 1}},
//     "default": "Menu",
//     "poses": {
//       "Finger3": {"":               {"position": [2.9, 4.0, -21.0], "rotation": [35, 0, 0]},
//                   "Hand/Middle":    {"rotation": [-10, 0, 0]}}
//     },
//     "states": [
//       {"name": "Menu", "when": [{"param": "ComeBack", "op": "equals", "value": true}],
//        "blend": 1.0, "pose": {"": {"position": [0, 6, -30], "rotation": [20, 0, 0]}}},
//       {"name": "Finger3Quick", "blend": 0.3, "pose": "Finger3",
//        "when": [{"param": "Finger", "op": "equals", "value": 3},
//                 {"param": "Quick", "op": "equals", "value": true}]},
//       {"name": "Finger3", "blend": 1.2, "curve": "smooth", "pose": "Finger3",
//        "when": [{"param": "Finger", "op": "equals", "value": 3}]}
//     ]
//   }
//
// - "kind" must be "AnimatorController": it tells a controller from other JSON content (materials).
// - Parameter types are "float", "int" and "bool"; "default" is 0 or false unless given.
// - States are tried in order; the first whose "when" conditions all hold is the target, and the
//   state named by "default" is the target when none holds. A state without "when" always holds.
// - Conditions: "op" is "equals", "notEquals", "greater" or "less" ("greater" and "less" are for
//   numbers); "value" has the parameter's type. Float parameters compare exactly, so whole values
//   such as finger numbers are safe to test with "equals".
// - A pose maps object paths below the animator's object ('/' between names, "" for the object
//   itself) to local "position", "rotation" (Euler degrees) and "scale", each optional. A state's
//   "pose" is such a map, or the name of one in "poses".
// - "blend" is the time in seconds (default 0.5, 0 snaps) over which the objects move from wherever
//   they are to the state's pose; "curve" is "linear" (default) or "smooth" (ease in and out).
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/resources/asset.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  double defaultValue = 0;  // bools as 0 or 1
};

enum class AnimatorConditionOp { Equals, NotEquals, Greater, Less };

struct AnimatorCondition {
  int parameter = 0;  // index into AnimatorController::Parameters()
  AnimatorConditionOp op = AnimatorConditionOp::Equals;
  double value = 0;
};

/// Where one object goes in a pose; values are local to its parent.
struct AnimatorPoseTarget {
  std::string path;
  std::optional<Vec3> position;
  std::optional<Vec3> rotation;  // Euler degrees
  std::optional<Vec3> scale;
};

enum class AnimatorCurve { Linear, Smooth };

struct AnimatorState {
  std::string name;
  std::vector<AnimatorCondition> conditions;  // all must hold
  float blendSeconds = 0.5f;
  AnimatorCurve curve = AnimatorCurve::Linear;
  std::vector<AnimatorPoseTarget> pose;
};

class AnimatorController final : public Asset {
 public:
  /// Reads a controller from JSON text; null (after logging one error naming `source` and the
  /// fault) when the text is not JSON, not a controller, or inconsistent.
  static std::shared_ptr<AnimatorController> Parse(std::string_view json, std::string_view source);
  /// The resource loader: reads `file` and parses it, naming `path` in errors.
  static std::shared_ptr<AnimatorController> LoadFile(const std::filesystem::path& file,
                                                      std::string_view path);

  const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
  const std::vector<AnimatorState>& States() const { return states_; }
  int DefaultState() const { return defaultState_; }
  /// Index of the parameter or state with this name, -1 if none.
  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;

  /// The first state whose conditions hold for `values` (one per parameter, bools as 0 or 1), else
  /// the default state.
  int SelectState(std::span<const double> values) const;

 private:
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  int defaultState_ = 0;
};

}  // namespace engine
