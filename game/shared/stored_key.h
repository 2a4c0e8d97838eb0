#pragma once
// The form of an entry in both front ends' tables of stored keys (game/shared/stored_keys.h for the
// live game and the services, game/second/progress/progress_keys.h for the second generation): the key's
// stored text, what a reader gets when it is missing or impossible, and the values play can leave
// in it. A key both front ends read (the level, the like total, the hand skin, the theme levels the
// second generation carries over) has one entry, in the live table, which the second generation's
// code names too.
#include <climits>
#include <cstddef>
#include <string_view>

/// An integer key: what a reader gets when it is missing or impossible, and the inclusive range of
/// the values that play can leave in it.
struct StoredInt {
  std::string_view key;
  int fallback;
  int min;
  int max = INT_MAX;
};

/// A text key and the longest value it can soundly hold. Its fallback is the reader's (the offline
/// reward's stamp falls back to the current time).
struct StoredText {
  std::string_view key;
  size_t maxBytes;
};

/// A decimal key: every finite number is sound, and the reader passes its own fallback.
struct StoredFloat {
  std::string_view key;
};

namespace stored {

// A time stamp is "yyyy-MM-dd HH:mm:ss", 19 bytes; anything far longer is no stamp. The room above
// 19 leaves its form to the reader that parses it. Every stamp key of both tables has this room.
inline constexpr size_t kStampBytes = 64;

}  // namespace stored
