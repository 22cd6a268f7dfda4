#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/cloud_texture.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/shadow_maps.h"

namespace ks::inline engine {
namespace gl {

/// Draws whole frames of the running engine into the current context.
class FrameRenderer {
 public:
  /// A software renderer pays for every sample, so it blurs edges where a graphics card multisamples.
  explicit FrameRenderer(bool software) { device_.software = software; }

  /// Cameras with targets, shadows, the main camera, then the interface.
  void Draw(Vec2i screenSize);
  Bitmap CaptureScreen(Vec2i screenSize);
  Bitmap Capture(const Camera& camera);
  const FrameStats& Stats() const { return device_.stats; }

 private:
  void DrawMain(const Camera& camera, Vec2i screenSize);
  void DrawToTexture(const Camera& camera, int samples, const ShadowUniforms* shadows);
  const ShadowUniforms* UpdateShadows(const Camera& camera);
  /// Into the bound target. A texture's first row is its top, so a picture for one is drawn upside down.
  void DrawWorld(const Camera& camera, const ShadowUniforms* shadows, bool upsideDown);

  Device device_;
  MeshPass meshes_{device_};
  ShadowMaps shadows_{device_, meshes_};
  OverlayPass overlay_{device_};
  DrawQueue queue_;
  TexturePtr clouds_ = MakeCloudTexture();
  TexturePtr picture_;  ///< The main camera's, when it needs smoothing or scaling on its way to the screen.
};

}  // namespace gl
}  // namespace ks::inline engine
