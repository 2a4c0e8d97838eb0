// A store killed at a random moment, opening or writing, holds every set that had returned.
#include "tests/engine/store/store_testing.h"

namespace engine::testing {
namespace {

using SettingsKillTest = SettingsStoreTest;

TEST_F(SettingsKillTest, KilledWriterKeepsEveryAcknowledgedSet) { RunKillTrials(30); }

}  // namespace
}  // namespace engine::testing
