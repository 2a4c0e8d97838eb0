#pragma once
// The size of what the player sees, in pixels. The platform sets it from the window (or from
// --size headless); the camera, the canvas and input read it.

namespace engine {

class Screen {
 public:
  static int Width();
  static int Height();
  /// Sets the size; both at least 1. Defaults to 1080 x 1920 (a portrait phone).
  static void SetSize(int width, int height);
  /// Dots per inch the platform reports (96 on a desktop unless known).
  static float Dpi();
  static void SetDpi(float dpi);
};

}  // namespace engine
