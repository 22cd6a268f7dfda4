/*
 * Lights an otherwise empty scene behind a small offscreen window, then turns one subject at a
 * time into a PNG. Shoot builds the subject as a temporary set, runs frames on the current Engine,
 * hangs a camera on that same set and destroys the lot after saving, so that one subject does not
 * appear in the next one's picture. The light stands outside the set and so carries over from shot
 * to shot. Failure to open the window or write a picture ends in an exception.
 */
#include "bake/thumbnails/photographer.h"

#include "engine/core/assets.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/engine.h"

namespace ks::bake {
namespace {

constexpr float kFrame = 1.f / 30.f;

constexpr Atmosphere kStudioLight{.sunElevation = 38.f,
                                  .sunHeading = 50.f,
                                  .sunColor = Rgba::Hex(0xfff2e0),
                                  .sunStrength = 0.85f,
                                  .ambientSky = Rgba::Hex(0xb8c2d8),
                                  .ambientGround = Rgba::Hex(0x9c9894),
                                  .studioLights = 1.5f};

}  // namespace

Photographer::Photographer(std::string folder) : folder_(std::move(folder)) {
  auto window = Window::Open({.size = {64, 64}, .offscreen = true});
  if (!window) throw std::runtime_error(window.Message());
  window_ = std::move(*window);
  Node::Create("Light").Add<Environment>(kStudioLight);
  QualitySettings::SetLevel(QualitySettings::kLevels - 1);
}

void Photographer::Shoot(const std::string& path, const Framing& framing, const Template::Builder& subject,
                         float seconds) {
  Node& set = Instantiate(path, subject);
  // The comparison includes the end, so a shot of zero seconds still runs one frame before its
  // picture is taken.
  for (float time = 0.f; time <= seconds; time += kFrame) Engine::Current().RunFrame(kFrame);

  Node& tripod = set.AddChild("Camera", {framing.eye, LookRotation(framing.subject - framing.eye)});
  Camera& camera = tripod.Add<Camera>();
  camera.fieldOfView = framing.fieldOfView;
  if (!framing.isOutdoors) camera.background = kClear;
  camera.shadows = framing.isOutdoors;
  camera.target = Texture::CreateTarget(framing.size.x, framing.size.y);
  const Result<> saved =
      WriteWholeFile(folder_ + "/" + path + "_thumb.png", window_->Capture(camera).EncodePng());
  if (!saved) throw std::runtime_error(saved.Message());
  set.DestroyNow();
}

}  // namespace ks::bake
