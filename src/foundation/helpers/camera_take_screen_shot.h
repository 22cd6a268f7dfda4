#pragma once

#include "engine/core/image.h"
#include "engine/engine.h"
#include "engine/render/camera.h"

namespace ks::foundation {

/// A developer's tool for store pictures. Its operations throw where there is no window or the file cannot be
/// written. Those that save give the file's path, and name it after the time when given no name.
class CameraTakeScreenShot : public Component {
 public:
  int UpScale = 4;
  Ref<Camera> cameraMain;
  std::vector<Ref<Node>> gameObjects;

  /// What the camera sees, `UpScale` times as large.
  Bitmap Screenshot();
  /// To the desktop.
  std::string SaveScreenshot(const std::string& fileName = {});
  std::string SaveScreenshotToPersistentData(const std::string& fileName = {});
  /// The screen as it is, to the desktop.
  std::string CaptureScreenshot();
  /// Photographs each of the objects alone, under its own name.
  void SaveAllScreenshot() { StartRoutine(DOTakeAllScreenshot()); }

 private:
  Routine DOTakeAllScreenshot();
};

}  // namespace ks::foundation
