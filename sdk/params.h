#pragma once
// Parameters of an outgoing event: names to texts, sorted, so that a logged line reads the same in
// every run.
#include <map>
#include <string>

namespace sdk {

using Params = std::map<std::string, std::string>;

}  // namespace sdk
