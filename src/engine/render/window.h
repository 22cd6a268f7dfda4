#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/image.h"
#include "engine/core/result.h"
#include "engine/input/input_event.h"
#include "engine/render/frame_stats.h"

namespace ks::inline engine {

class Camera;

struct WindowOptions {
  std::string title{};
  std::string appId{};  ///< What the desktop knows the application by.
  Vec2i size{1280, 720};
  bool fullscreen = false;
  bool offscreen = false;  ///< Shows nothing and needs no display.
  bool vsync = true;
};

struct GraphicsDevice {
  std::string name;
  bool software = false;
};

/// The screen, its input, and the only way to the graphics card. It draws whichever engine is running and may
/// outlive it. One at a time.
class Window {
 public:
  /// Fails, naming the cause, without a display, OpenGL ES 3.0 or the shaders.
  static Result<std::unique_ptr<Window>> Open(const WindowOptions& options);
  /// Tells the player in a box on the desktop, also before any window opens, and returns once they close
  /// it. Where there is no desktop to show it on, or the video driver draws into nothing, it returns at once.
  static void ShowError(const std::string& title, const std::string& message);
  ~Window();

  const GraphicsDevice& Device() const;
  /// In pixels, which on a dense display is more than was asked for.
  Vec2i Size() const;
  bool IsMinimised() const;
  bool WasAskedToClose() const;

  /// Replaces `events` by what happened since the last call.
  void Poll(std::vector<InputEvent>& events);
  /// Draws the running engine's cameras and overlay.
  void Draw();
  /// Shows what was drawn.
  void Present();
  /// Waits until the graphics card has drawn it all. For an offscreen window, which never presents.
  void Finish();
  /// What was drawn. Call it between Draw and Present.
  Bitmap Capture();
  /// A picture through any camera, enabled or not, that has a target: for thumbnails.
  Bitmap Capture(const Camera& camera);
  const FrameStats& Stats() const;

  /// Shakes the device, if it can be shaken. Strength is 0 to 1.
  void Rumble(float strength, float seconds);

 private:
  struct Members;
  explicit Window(std::unique_ptr<Members> members);

  std::unique_ptr<Members> members_;
};

}  // namespace ks::inline engine
