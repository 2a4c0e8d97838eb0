#pragma once
// Forward declarations of the interface module, so that headers can name its types cheaply.

namespace engine {
class RectTransform;
class Graphic;
class Image;
class RawImage;
class Text;
class Font;
class Selectable;
class Button;
class Toggle;
class CanvasGroup;
class RectMask;
class ScrollRect;
class Canvas;
class CanvasScaler;
class EventSystem;
class PointerHandler;
struct PointerEvent;
struct RaycastResult;
struct UiMesh;
}  // namespace engine
