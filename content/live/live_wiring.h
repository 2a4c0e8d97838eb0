#pragma once
// The live scene's components, attached subsystem by subsystem to the objects that the scene
// set-up (live_scene.h) and the interface (interface_live.h) create. BuildLiveScene calls the
// Wire functions in the order below, once the objects exist; each attaches its own subsystem's
// components and sets their references, as a scene editor would.
//
// Beside each Wire function, in its file, is the list of holdings it leaves: which object carries
// which component. A subsystem adds its rows when its components land; the live scene's test
// checks every row of every list.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace content {

struct LiveScene;

/// One holder and the component it must carry once its subsystem is wired, exactly once.
/// `holder` is a path of object names, "Parent/Child": the first segment is the first object of
/// that name in the scene (inactive ones too), each next one the first of its name below the
/// previous, at any depth.
struct Holding {
  std::string_view holder;
  std::string_view component;
  size_t (*count)(const engine::GameObject& holder);
};

/// The row "`holder` carries one `T`", `component` being T's name for messages.
template <class T>
Holding Holds(std::string_view holder, std::string_view component) {
  return {holder, component, [](const engine::GameObject& o) { return o.GetComponents<T>().size(); }};
}

// Data and LoadAndParseXML, before anything else starts.
void WireState(LiveScene& scene);
std::vector<Holding> StateHoldings();

// The level controller with its sound sources, hand animation, clean-up. Wired before the
// painting, so that it judges the step before the painting works the touch.
void WireFlow(LiveScene& scene);
std::vector<Holding> FlowHoldings();

// GameRoot, the tool's painting, nail tips, the decal step (on the holder "Decal", its treasure
// "Treasure" with the Treasure marker, whose button places the decal), movement limits.
void WirePainting(LiveScene& scene);
std::vector<Holding> PaintingHoldings();

// The screen state machine and the step wheel's bubbles, with every interface button bound.
void WireInterface(LiveScene& scene);
std::vector<Holding> InterfaceHoldings();

// Daily and offline rewards, the book, the reward applier.
void WireRewards(LiveScene& scene);
std::vector<Holding> RewardsHoldings();

// Debug switch, notifications, advertising front, consent, settings, analytics.
void WireServices(LiveScene& scene);
std::vector<Holding> ServicesHoldings();

// Last: the calls between subsystems that each reaches through a seam of its own (game/shared/seams.h,
// game/live/ui/ui_seams.h, the advertising front's and the settings panel's hooks), now that every
// component exists.
void LinkSubsystems(LiveScene& scene);

/// The subsystems in wiring order, with the holdings each leaves.
struct WiredSubsystem {
  std::string_view name;
  std::vector<Holding> (*holdings)();
};
inline constexpr std::array<WiredSubsystem, 6> kWiredSubsystems = {{
    {"state", StateHoldings},
    {"flow", FlowHoldings},
    {"painting", PaintingHoldings},
    {"interface", InterfaceHoldings},
    {"rewards", RewardsHoldings},
    {"services", ServicesHoldings},
}};

/// The object at `path` (see Holding) in the active scene; null when there is none.
engine::GameObject* FindHolder(std::string_view path);

}  // namespace content
