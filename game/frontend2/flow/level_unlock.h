#pragma once
// How far the home screen's offer of normal levels has come ("LevelUnlock"): finishing the level
// it names moves it to the next one once that level is in the collection (its star group has
// opened, or it was unlocked there), and past the last normal level to "all unlocked", from
// which the home screen draws any level.

/// After level `levelIndex` of `levelType` was finished: raises DataManager's LevelUnlock by one
/// when the finished level is the one it names and the next is in the collection (or there is
/// no next normal level). True when it moved.
bool AdvanceLevelUnlock(int levelType, int levelIndex);
