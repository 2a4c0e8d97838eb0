#pragma once
// How far the home screen's offer of normal levels has come ("LevelUnlock"): finishing the level
// it names moves it to the next one once that level is in the collection (its star group has
// opened, or it was unlocked there), and past the last normal level to "all unlocked", from
// which the home screen draws any level. It moves on over levels already played the same way, so
// a level unlocked and played from the collection while the offer waited for it is not offered
// again. A level whose package could not be opened is passed over as if played: the home
// screen would otherwise offer it after every finish, and each time play the collection's next
// level in its place, so the offer would never move again.
#include <set>

/// After a level was finished (and recorded as played): raises DataManager's LevelUnlock by one
/// for each level it names that has been played, or is among `unplayable` (normal levels whose
/// package was refused), and whose next level is in the collection (or that is the last normal
/// level). True when it moved.
bool AdvanceLevelUnlock(const std::set<int>& unplayable = {});
