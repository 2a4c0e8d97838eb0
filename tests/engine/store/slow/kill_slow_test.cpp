// The kill trials of the normal suite, many times over: rare moments (a kill inside a commit, a
// checkpoint or the copy made at start-up) only show up over hundreds of trials.
#include "tests/engine/store/store_testing.h"

namespace engine::testing {
namespace {

using SettingsKillTest = SettingsStoreTest;

TEST_F(SettingsKillTest, ManyKilledWritersKeepEveryAcknowledgedSet) { RunKillTrials(600); }

}  // namespace
}  // namespace engine::testing
