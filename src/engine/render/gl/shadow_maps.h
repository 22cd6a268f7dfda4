#pragma once

#include "engine/render/gl/mesh_pass.h"
#include "engine/render/quality_settings.h"

namespace ks::inline engine {
namespace gl {

/// The sun's shadows, as two maps in one texture. The far one covers all static scenery and is drawn only
/// when that changes. The near one follows the camera each frame, and holds moving things too.
class ShadowMaps {
 public:
  ShadowMaps(Device& device, MeshPass& meshes) : device_(device), meshes_(meshes) {}

  /// Brings both maps up to date, and leaves them bound for the shaders.
  const ShadowUniforms& Update(const View& camera, Vec3 toSun, const QualitySettings& quality);

 private:
  void Resize(int nearPixels);
  void BakeScenery(Rotation toLight);
  void DrawNear(const View& camera, Rotation toLight, float radius);
  /// Draws what lies in `box`, which is in the light's space, into a square of the atlas.
  Mat4 DrawTile(View view, Rotation toLight, const Bounds& box, int left, int pixels, bool sceneryOnly);
  Vec4 TileOf(int left, int pixels) const;

  Device& device_;
  MeshPass& meshes_;
  DrawQueue queue_;
  TextureName atlas_;
  Framebuffer framebuffer_;
  ShadowUniforms uniforms_;
  int nearPixels_ = -1;
  std::optional<std::pair<uint32_t, Vec3>> baked_;  ///< The scenery and the sun that the far map shows.
};

}  // namespace gl
}  // namespace ks::inline engine
