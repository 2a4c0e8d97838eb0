#pragma once
// The player's switches, sound, vibration and relaxed tools, for every part of both front ends that
// reads or flips them (the live blackboard's settings properties, the settings panel, the haptics,
// the clippers): read
// from the store at every use and stored at every change, so a switch flipped in one place is what
// every other place sees at once, across restarts too.
namespace player_settings {

bool Sound();
void SetSound(bool on);
bool Vibration();
void SetVibration(bool on);
/// Relaxed tools: the clippers cost no health and are drawn towards the nearest uncut shell piece.
bool RelaxedTools();
void SetRelaxedTools(bool on);

}  // namespace player_settings
