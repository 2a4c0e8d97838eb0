#pragma once
// What draws the frames. One renderer is current at a time; the world's Draw phase asks it to draw
// the active scene and the interface. Until a GPU renderer is installed the null renderer is
// current: it draws nothing, and its "frame" always reads back as opaque black of the screen's
// size, so that gameplay which reads the screen (the photo) goes on without a GPU.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class Renderer {
 public:
  virtual ~Renderer() = default;

  /// Draws one frame of the active scene and then the interface (UiLayers) over it. Called by the
  /// Draw phase hook once per frame; may be called directly by tools and tests.
  virtual void RenderFrame() = 0;
  /// Size in pixels of the last drawn frame; 0 before the first one.
  virtual int FrameWidth() const = 0;
  virtual int FrameHeight() const = 0;
  /// The w x h block at (x, y) of the last drawn frame (lower-left origin), RGBA8, bottom row
  /// first, into `out` (resized). The block must lie inside the frame; false when it does not or
  /// when no frame was drawn.
  virtual bool ReadFramePixels(int x, int y, int w, int h, std::vector<uint8_t>& out) = 0;
  /// True for a renderer that produces real pictures (the GPU one).
  virtual bool DrawsPixels() const = 0;

  /// Frames drawn since this renderer was installed.
  int64_t FramesDrawn() const { return framesDrawn_; }
  /// Draw phases since this renderer was installed, drawn or not: the game's own frames, by
  /// which a renderer ages what it keeps (a headless run draws one frame in thousands).
  int64_t FramesAsked() const { return framesAsked_; }

  /// On demand, the Draw phase only notes that the scene moved on, and the frame is drawn when
  /// something reads it (ReadFramePixels, a screenshot), from the scene as it then stands: a
  /// headless run pays for the frames it looks at, not for every step. Off (every frame drawn at
  /// its place) until set; a window always draws every frame, since someone is looking.
  void SetDrawOnDemand(bool onDemand) { onDemand_ = onDemand; }
  bool DrawsOnDemand() const { return onDemand_; }
  /// The Draw phase's call: RenderFrame now, or, on demand, a note that the frame is due.
  void DrawPhase();

  /// The current renderer; the null renderer when none was installed. Valid until the next
  /// Install or static reset.
  static Renderer& Current();
  /// Makes `renderer` current (null: a fresh null renderer), destroying the previous one, and
  /// makes sure the Draw phase calls it each frame. Returns the installed renderer.
  static Renderer& Install(std::unique_ptr<Renderer> renderer);

 protected:
  /// True on demand after a Draw phase that drew nothing; RenderFrame clears it.
  bool FrameDue() const { return frameDue_; }
  int64_t framesDrawn_ = 0;
  int64_t framesAsked_ = 0;
  bool frameDue_ = false;

 private:
  bool onDemand_ = false;
};

/// Draws nothing; its frame is always opaque black of Screen's size.
class NullRenderer final : public Renderer {
 public:
  void RenderFrame() override { ++framesDrawn_; }
  int FrameWidth() const override;
  int FrameHeight() const override;
  bool ReadFramePixels(int x, int y, int w, int h, std::vector<uint8_t>& out) override;
  bool DrawsPixels() const override { return false; }
};

/// Writes the last drawn frame as a PNG file (folders created). False, after one log line, when
/// drawing is off (null renderer), no frame was drawn yet, or the file cannot be written.
bool SaveScreenshot(const std::filesystem::path& file);

}  // namespace engine
