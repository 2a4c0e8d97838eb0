#pragma once
// Where the frames meet the package worker. A window keeps drawing while a package opens; a run
// stepped at the fixed step (headless, or a session recorded or replayed) instead waits for the
// worker at the frame that asked, so that every open lands in the same frame on every machine:
// the bot's runs repeat and a recorded session replays to the same state.

/// Blocks until the package worker is idle when the run steps at the fixed step; else nothing.
void SettlePackageOpens();
