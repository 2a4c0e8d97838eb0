#pragma once
// The player's two switches, sound and vibration, for every part of both front ends that reads or
// flips them (the live blackboard's settings properties, the settings panel, the haptics): read
// from the store at every use and stored at every change, so a switch flipped in one place is what
// every other place sees at once, across restarts too.
namespace player_settings {

bool Sound();
void SetSound(bool on);
bool Vibration();
void SetVibration(bool on);

}  // namespace player_settings
