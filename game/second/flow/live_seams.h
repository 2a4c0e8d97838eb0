#pragma once
// The second generation's seams filled with its live parts, once every part exists: the views
// reach the hand, its tools and camera, the level flow and the rating prompt; the hand reaches
// the play view and, through the flow, the failure view; the rating prompt and the return from
// the background reach the confirm view and the daily reward check.

/// Sets ViewSeams (hand, flow, rating prompt), HandSeams::PlayView and Seams::Services. The parts
/// are looked up through their Instance fields at each call, so one that goes later reads as
/// none and its calls do nothing.
void InstallSecondGenerationSeams();

/// Sets Seams::Debug to load the second generation's test progress; before the debug switch is
/// read, which happens before every other part exists.
void InstallSecondGenerationDebug();
