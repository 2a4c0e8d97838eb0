#pragma once
// Forward declarations of the tween module, so that headers can name its types cheaply.

namespace engine {
enum class Ease;
enum class LoopType;
enum class RotateMode;
class Tween;
class Sequence;
class TweenTrack;
class RichTextTyping;
}  // namespace engine
