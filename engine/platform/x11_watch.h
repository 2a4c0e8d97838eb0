#pragma once
// Xlib is reached only through this file pair: its header defines macros (None, Bool, Status) and
// types (Window) that clash with the engine's names.
namespace engine {

/// Makes `onLoss` what runs when an X connection breaks, in place of Xlib's default (a message and
/// exit()). `onLoss` must not return: Xlib calls exit() when its handler does.
void WatchX11Connection(void (*onLoss)());

}  // namespace engine
