#pragma once
// SQLite replays a write-ahead log up to its first frame that fails its checksum and quietly drops
// the rest, committed transactions included. Reading the log before SQLite does tells that loss
// apart from the torn last transaction of a writer that was killed, which is not a loss: a killed
// writer's torn frames are always the last of the log's current run, whereas damage leaves whole
// committed frames of that run behind it. A log cut short cannot be told from a killed writer's
// and is not reported.
#include <filesystem>
#include <string>

namespace engine {

struct WalCheck {
  bool damaged = false;
  std::string reason;  // what is wrong, for the log; empty when not damaged
};

/// Reads the write-ahead log `wal` (a missing or empty log is sound). Never writes.
WalCheck CheckWal(const std::filesystem::path& wal);

}  // namespace engine
