/*
 * Takes pictures in one of two ways, by rendering the camera into an enlarged texture or by
 * capturing the screen as it stands, and writes them as PNG files. Both ways first check that
 * capture is possible, then hand the picture to one save step along with a path on the desktop or
 * in the data folder. The batch routine switches the listed objects on one at a time and
 * photographs each through the camera.
 */
#include "foundation/helpers/camera_take_screen_shot.h"

#include <cstdlib>

#include "engine/render/screen_capture.h"
#include "engine/storage/storage.h"

namespace ks::foundation {
namespace {

Path InDataFolder(const std::string& fileName) {
  // The name goes down to the second, so two unnamed pictures within one second get the same path.
  return Storage::PathOf(fileName.empty() ? "SS-" + Time::Now().Format("yyyy.MM.dd.HH.mm.ss") + ".png"
                                          : fileName);
}

/// A phone has no desktop, and there the data folder serves.
Path OnDesktop(const std::string& fileName) {
  const Path file = InDataFolder(fileName);
  const char* home = std::getenv("HOME");
  // Just the last part of the path is kept: "a/b.png" lands on the desktop as "b.png".
  return home ? Path(home) / "Desktop" / file.filename() : file;
}

std::string Save(const Bitmap& picture, const Path& file) {
  Storage::Files().Replace(file, picture.EncodePng());
  return file;
}

void RequireWindow() {
  if (!ScreenCapture::screen || !ScreenCapture::camera)
    throw std::runtime_error("A screenshot needs a window");
}

}  // namespace

Bitmap CameraTakeScreenShot::Screenshot() {
  RequireWindow();
  const Vec2i size = Vec2i(cameraMain->PixelSize()) * UpScale;
  // The camera draws into its target, so a bigger target gives a bigger picture: 1080 x 1920 at an
  // `UpScale` of 4 is 4320 x 7680.
  const auto usualTarget = std::exchange(cameraMain->target, Texture::CreateTarget(size.x, size.y));
  Bitmap picture = (*ScreenCapture::camera)(*cameraMain);
  // Without this the camera would go on drawing into the enlarged texture.
  cameraMain->target = usualTarget;
  return picture;
}

std::string CameraTakeScreenShot::SaveScreenshot(const std::string& fileName) {
  return Save(Screenshot(), OnDesktop(fileName));
}

std::string CameraTakeScreenShot::SaveScreenshotToPersistentData(const std::string& fileName) {
  return Save(Screenshot(), InDataFolder(fileName));
}

std::string CameraTakeScreenShot::CaptureScreenshot() {
  RequireWindow();
  return Save((*ScreenCapture::screen)(), OnDesktop({}));
}

Routine CameraTakeScreenShot::DOTakeAllScreenshot() {
  // Walks a copy, because the list may change while the routine is suspended.
  for (const Ref<Node>& subject : std::vector(gameObjects)) {
    for (const Ref<Node>& object : gameObjects) object->SetActive(object == subject);
    // Lets a frame pass with this subject alone switched on before it is photographed.
    co_await EndOfFrame();
    SaveScreenshot(subject->Name() + ".png");
    co_await EndOfFrame();
  }
}

}  // namespace ks::foundation
