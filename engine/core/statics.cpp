#include "engine/core/statics.h"

#include <vector>

namespace engine {
namespace {
// A function-local static, so that registrations from other files' static initialisers find it.
std::vector<const StaticReset*>& Registry() {
  static std::vector<const StaticReset*> registry;
  return registry;
}
}  // namespace

StaticReset::StaticReset(std::string name, std::function<void()> reset)
    : name_(std::move(name)), reset_(std::move(reset)) {
  Registry().push_back(this);
}

void StaticReset::ResetAll() {
  for (const StaticReset* r : Registry()) r->Run();
}

}  // namespace engine
