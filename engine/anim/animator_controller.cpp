/*
 * Turns the JSON text of a controller into typed parameters and an ordered list of states, and
 * picks the state that fits a set of parameter values. LoadFile reads the text and hands it to
 * Parse, which goes through parameters, then named poses, then states, then the default state,
 * because each step looks up names stored by an earlier one. The helpers throw on the first fault;
 * Parse catches it, logs one line and returns null, so a half-filled controller never gets out.
 * Conditions hold parameter indices instead of names, so SelectState needs values in the order of
 * the parameter list.
 */
#include "engine/anim/animator_controller.h"

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/resources/json_text.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A fault in the file; the message is the part after "Animator: <source>: ".
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Ends parsing from any depth by throwing a Fault for Parse to catch. Being noreturn, it lets
// ParameterType and Op end on a call to it without a return value.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> f, Args&&... args) {
  throw Fault(fmt::format(f, std::forward<Args>(args)...));
}

// Comparing a JSON value with a string is false for anything but that string, so a number or null
// given as type also ends in the fault.
AnimatorParameterType ParameterType(const std::string& name, const Json& type) {
  if (type == "float") return AnimatorParameterType::Float;
  if (type == "int") return AnimatorParameterType::Int;
  if (type == "bool") return AnimatorParameterType::Bool;
  Fail("parameter \"{}\" has type {}, which is none of \"float\", \"int\", \"bool\"", name, type.dump());
}

// A JSON value as a parameter of `type` holds it, or a fault naming `what`.
double ValueOf(const Json& value, AnimatorParameterType type, std::string_view what) {
  switch (type) {
    case AnimatorParameterType::Bool:
      if (!value.is_boolean()) Fail("{} must be true or false, not {}", what, value.dump());
      return value.get<bool>() ? 1 : 0;
    case AnimatorParameterType::Int:
      // Tests how the number is written, not its value: 3 is accepted, 3.0 is a fault.
      if (!value.is_number_integer()) Fail("{} must be a whole number, not {}", what, value.dump());
      return static_cast<double>(value.get<int64_t>());
    case AnimatorParameterType::Float:
      if (!value.is_number()) Fail("{} must be a number, not {}", what, value.dump());
      // Stored as the float the parameter will hold, so that equals compares like with like.
      return static_cast<double>(static_cast<float>(value.get<double>()));
  }
  // Each case above returns or throws, so this only serves a value outside the enum.
  return 0;
}

AnimatorConditionOp Op(const Json& op, std::string_view state) {
  if (op == "equals") return AnimatorConditionOp::Equals;
  if (op == "notEquals") return AnimatorConditionOp::NotEquals;
  if (op == "greater") return AnimatorConditionOp::Greater;
  if (op == "less") return AnimatorConditionOp::Less;
  Fail("state \"{}\" has op {}, which is none of equals, notEquals, greater, less", state, op.dump());
}

Vec3 Vector(const Json& v, std::string_view what) {
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
    Fail("{} must be three numbers, not {}", what, v.dump());
  }
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// Shared by named poses and poses written inside a state; `what` tells them apart in messages. An
// empty map gives an empty list and is no fault.
std::vector<AnimatorPoseTarget> Pose(const Json& pose, std::string_view what) {
  if (!pose.is_object()) Fail("{} must be an object of paths, not {}", what, pose.dump());
  std::vector<AnimatorPoseTarget> targets;
  for (const auto& [path, entry] : pose.items()) {
    const std::string where = fmt::format("{}, object \"{}\"", what, path);
    if (!entry.is_object()) Fail("{} must be an object", where);
    AnimatorPoseTarget t;
    t.path = path;
    for (const auto& [key, value] : entry.items()) {
      if (key == "position") {
        t.position = Vector(value, where + " position");
      } else if (key == "rotation") {
        t.rotation = Vector(value, where + " rotation");
      } else if (key == "scale") {
        t.scale = Vector(value, where + " scale");
      } else {
        // Unknown keys are refused, so a misspelt "postion" is reported instead of leaving the
        // object unmoved.
        Fail("{} has \"{}\"; a pose sets only position, rotation and scale", where, key);
      }
    }
    if (!t.position && !t.rotation && !t.scale) Fail("{} sets nothing", where);
    targets.push_back(std::move(t));
  }
  return targets;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text,
                                                              std::string_view source) {
  auto controller = std::make_shared<AnimatorController>();
  std::string error;
  const auto parsed = ParseJsonText(text, error);
  if (!parsed) {
    Log::Error("Animator: {}: not valid JSON ({})", source, error);
    return nullptr;
  }
  try {
    const Json& doc = *parsed;
    // The order of the tests matters: operator[] on a const Json requires the key to exist, so
    // contains must come first, here and in the checks below.
    if (!doc.is_object() || !doc.contains("kind") || doc["kind"] != "AnimatorController") {
      Fail("is not an animator controller (it needs \"kind\": \"AnimatorController\")");
    }
    if (doc.contains("parameters")) {
      const Json& params = doc["parameters"];
      if (!params.is_object()) Fail("\"parameters\" must be an object of names");
      // nlohmann's default object type iterates in key order, not file order, and that order fixes
      // the indices. Finger, Quick, ComeBack and Zoom become ComeBack 0, Finger 1, Quick 2, Zoom
      // 3.
      for (const auto& [name, desc] : params.items()) {
        if (!desc.is_object() || !desc.contains("type")) Fail("parameter \"{}\" needs a \"type\"", name);
        AnimatorParameter p{name, ParameterType(name, desc["type"]), 0};
        if (desc.contains("default")) {
          p.defaultValue = ValueOf(desc["default"], p.type, fmt::format("default of parameter \"{}\"", name));
        }
        controller->parameters_.push_back(std::move(p));
      }
    }

    std::map<std::string, std::vector<AnimatorPoseTarget>, std::less<>> poses;
    if (doc.contains("poses")) {
      if (!doc["poses"].is_object()) Fail("\"poses\" must be an object of named poses");
      // Every named pose is checked here, so a fault in one that no state uses still rejects the
      // controller.
      for (const auto& [name, pose] : doc["poses"].items()) {
        poses[name] = Pose(pose, fmt::format("pose \"{}\"", name));
      }
    }

    if (!doc.contains("states") || !doc["states"].is_array() || doc["states"].empty()) {
      Fail("needs a non-empty \"states\" list");
    }
    // An array keeps its file order, which becomes the order of precedence in SelectState.
    for (const Json& s : doc["states"]) {
      if (!s.is_object() || !s.contains("name") || !s["name"].is_string())
        Fail("every state needs a \"name\"");
      AnimatorState state;
      state.name = s["name"].get<std::string>();
      // The state joins the list only at the end of its pass, so this finds earlier states and not
      // the state itself.
      if (controller->FindState(state.name) >= 0) Fail("state \"{}\" is named twice", state.name);
      if (s.contains("blend")) {
        if (!s["blend"].is_number() || s["blend"].get<double>() < 0) {
          Fail("state \"{}\" has blend {}; it must be seconds, 0 or more", state.name, s["blend"].dump());
        }
        state.blendSeconds = s["blend"].get<float>();
      }
      if (s.contains("curve")) {
        if (s["curve"] == "linear") {
          state.curve = AnimatorCurve::Linear;
        } else if (s["curve"] == "smooth") {
          state.curve = AnimatorCurve::Smooth;
        } else {
          Fail("state \"{}\" has curve {}, which is neither \"linear\" nor \"smooth\"", state.name,
               s["curve"].dump());
        }
      }
      if (s.contains("when")) {
        if (!s["when"].is_array()) Fail("state \"{}\": \"when\" must be a list of conditions", state.name);
        for (const Json& c : s["when"]) {
          if (!c.is_object() || !c.contains("param") || !c.contains("op") || !c.contains("value")) {
            Fail("state \"{}\" has a condition without \"param\", \"op\" and \"value\"", state.name);
          }
          // A name that is not a string is replaced by its JSON text, so the lookup and the
          // message below have something to work with.
          const std::string param =
              c["param"].is_string() ? c["param"].get<std::string>() : c["param"].dump();
          const int index = controller->FindParameter(param);
          if (index < 0)
            Fail("state \"{}\" tests parameter \"{}\", which is not declared", state.name, param);
          const AnimatorParameterType type = controller->parameters_[index].type;
          AnimatorCondition condition{index, Op(c["op"], state.name), 0};
          // Bools are stored as 0 or 1, so an ordering test would compute; it is refused here
          // because SelectState no longer looks at types.
          if (type == AnimatorParameterType::Bool && condition.op != AnimatorConditionOp::Equals &&
              condition.op != AnimatorConditionOp::NotEquals) {
            Fail("state \"{}\": bool parameter \"{}\" can only be tested with equals or notEquals",
                 state.name, param);
          }
          // Converted by the parameter's own type, just like its default. For a float, 0.1 is
          // rounded to float precision first, so equals can match a parameter set to 0.1f.
          condition.value =
              ValueOf(c["value"], type, fmt::format("state \"{}\", value for \"{}\"", state.name, param));
          state.conditions.push_back(condition);
        }
      }
      if (!s.contains("pose")) Fail("state \"{}\" has no \"pose\"", state.name);
      if (s["pose"].is_string()) {
        auto it = poses.find(s["pose"].get<std::string>());
        if (it == poses.end())
          Fail("state \"{}\" uses pose {}, which \"poses\" does not hold", state.name, s["pose"].dump());
        // Copied, not moved, since several states may name the same pose.
        state.pose = it->second;
      } else {
        state.pose = Pose(s["pose"], fmt::format("state \"{}\" pose", state.name));
      }
      controller->states_.push_back(std::move(state));
    }

    // Resolved after the loop, since the default may name any state, including the last.
    if (!doc.contains("default") || !doc["default"].is_string()) Fail("needs a \"default\" state name");
    controller->defaultState_ = controller->FindState(doc["default"].get<std::string>());
    if (controller->defaultState_ < 0)
      Fail("default state {} is not among the states", doc["default"].dump());
  } catch (const Json::exception& e) {
    Log::Error("Animator: {}: not valid JSON ({})", source, e.what());
    return nullptr;
  } catch (const Fault& e) {
    Log::Error("Animator: {}: {}", source, e.what());
    return nullptr;
  }
  controller->SetPath(std::string(source));
  return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::LoadFile(const std::filesystem::path& file,
                                                                 std::string_view path) {
  // Binary mode passes the bytes on without translating line endings.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Animator: {}: cannot read {}", path, file.string());
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Conditions within a state are joined by "and", states by precedence. With the header's example
// and values {0, 3, 1, 1}, Menu fails on ComeBack, then Finger3Quick holds and 1 is returned. With
// Quick at 0 the result is 2, and with Finger at 0 nothing holds and Menu, index 0, is the
// default.
int AnimatorController::SelectState(std::span<const double> values) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    bool holds = true;
    for (const AnimatorCondition& c : states_[i].conditions) {
      // A span shorter than the parameter list is allowed: the missing values read as 0, which is
      // false for a bool.
      const double v = static_cast<size_t>(c.parameter) < values.size() ? values[c.parameter] : 0.0;
      switch (c.op) {
        case AnimatorConditionOp::Equals:
          holds = v == c.value;
          break;
        case AnimatorConditionOp::NotEquals:
          holds = v != c.value;
          break;
        case AnimatorConditionOp::Greater:
          holds = v > c.value;
          break;
        case AnimatorConditionOp::Less:
          holds = v < c.value;
          break;
      }
      // The breaks above leave only the switch. This one ends the loop at the first failure;
      // without it the next condition would overwrite `holds`, and the last one alone would
      // decide.
      if (!holds) break;
    }
    if (holds) return static_cast<int>(i);
  }
  return defaultState_;
}

}  // namespace engine
