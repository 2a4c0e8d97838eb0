#pragma once
// Forward declarations of the platform module, so that headers can name its types cheaply.

namespace engine {
class Input;
class InputScript;
class Platform;
class Window;
class Haptics;
class Browser;
class SystemInfo;
class AppFocus;
class FrameClock;
struct WindowDesc;
struct InputEvent;
struct ScriptEvent;
}  // namespace engine
