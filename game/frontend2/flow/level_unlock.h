#pragma once
// How far the home screen's offer of normal levels has come ("LevelUnlock"): finishing the level
// it names moves it to the next one once that level is in the collection (its star group has
// opened, or it was unlocked there), and past the last normal level to "all unlocked", from
// which the home screen draws any level. It moves on over levels already played the same way, so
// a level unlocked and played from the collection while the offer waited for it is not offered
// again.

/// After a level was finished (and recorded as played): raises DataManager's LevelUnlock by one
/// for each level it names that has been played and whose next level is in the collection (or
/// that is the last normal level). True when it moved.
bool AdvanceLevelUnlock();
