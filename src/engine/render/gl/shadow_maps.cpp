#include "engine/render/gl/shadow_maps.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/render_world.h"
#include "engine/render/renderer.h"

namespace ks::inline engine {
namespace gl {
namespace {

constexpr int kFarPixels = 2048;
/// Metres towards the sun within which a caster can still shade the near map: a tower in a low sun.
constexpr float kCasterReach = 400.f;
/// How many texels a surface is pushed out along its normal, so that it does not shade itself.
constexpr float kBiasTexels = 1.2f;
/// How much sooner a moving thing's shadow takes its cheaper model: a rider's outline, a few dozen texels
/// tall, looks the same in either, and every bike and rider near the start of a race is drawn twice.
constexpr float kShadowModelScale = 2.5f;

/// Takes every point out of a map's range.
Mat4 Nowhere() { return Pose{.position = Vec3(2.f), .scale = kZero}.ToMatrix(); }

}  // namespace

const ShadowUniforms& ShadowMaps::Update(const View& camera, Vec3 toSun, const QualitySettings& quality) {
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  if (quality.shadowResolution != nearPixels_) Resize(quality.shadowResolution);
  glBindTexture(GL_TEXTURE_2D, 0);

  const Rotation toLight = Inverse(LookRotation(-toSun));
  const std::pair scenery(RenderWorld::Get().SceneryVersion(), toSun);
  if (std::exchange(baked_, scenery) != scenery) {
    FrameStats before = device_.stats;
    BakeScenery(toLight);
    before.bakeDraws = device_.stats.draws - before.draws;
    device_.stats = before;
  }

  const FrameStats before = device_.stats;
  uniforms_.nearShadow = Nowhere();
  if (nearPixels_ > 0) DrawNear(camera, toLight, quality.shadowDistance);
  device_.stats.shadowDraws = device_.stats.draws - before.draws;
  device_.stats.shadowTriangles = device_.stats.triangles - before.triangles;

  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  return uniforms_;
}

void ShadowMaps::Resize(int nearPixels) {
  nearPixels_ = nearPixels;
  baked_.reset();
  const Vec2i size(kFarPixels + nearPixels, kFarPixels);
  atlas_ = {};
  Allocate(atlas_, size, GL_DEPTH_COMPONENT16);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, atlas_, 0);
  uniforms_.farTile = TileOf(0, kFarPixels);
  uniforms_.nearTile = TileOf(kFarPixels, nearPixels);
  uniforms_.bias = Vec4(Vec2(), 1.f / Vec2(size));
}

Vec4 ShadowMaps::TileOf(int left, int pixels) const {
  const Vec2 atlas(kFarPixels + nearPixels_, kFarPixels);
  const Vec2 half = Vec2(pixels) * 0.5f;
  return {half / atlas, (Vec2(left, 0) + half) / atlas};
}

void ShadowMaps::BakeScenery(Rotation toLight) {
  Bounds box;
  for (const Renderer* renderer : RenderWorld::Get().Renderers()) {
    if (renderer->isStatic && renderer->castShadows)
      box.Include(renderer->WorldBounds().Transformed({.rotation = toLight}));
  }
  uniforms_.farShadow = Nowhere();
  if (box.IsEmpty()) return;
  box = Bounds::Around(box.Center(), box.Size() * 1.02f + 2.f);
  uniforms_.farShadow = DrawTile({.distanceScale = 0.f}, toLight, box, 0, kFarPixels, true);
  uniforms_.bias.y = kBiasTexels * std::max(box.Size().x, box.Size().y) / kFarPixels;
}

void ShadowMaps::DrawNear(const View& camera, Rotation toLight, float radius) {
  // The map moves in whole texels, or the shadows' edges would crawl.
  const float texel = 2.f * radius / static_cast<float>(nearPixels_);
  const Vec3 centre = glm::floor(toLight * (camera.eye + camera.forward * (radius * 0.6f)) / texel) * texel;
  const Bounds box{centre - Vec3(radius, radius, kCasterReach), centre + Vec3(radius, radius, radius * 1.5f)};
  View view = camera;
  view.modelDistanceScale = kShadowModelScale;
  uniforms_.nearShadow = DrawTile(view, toLight, box, kFarPixels, nearPixels_, false);
  uniforms_.bias.x = kBiasTexels * texel;
}

Mat4 ShadowMaps::DrawTile(View view, Rotation toLight, const Bounds& box, int left, int pixels,
                          bool sceneryOnly) {
  view.viewProjection = glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z, box.max.z) *
                        glm::mat4_cast(toLight);
  view.frustum = Frustum(view.viewProjection);
  view.castersOnly = true;
  queue_.Begin(view);
  for (const Renderer* renderer : RenderWorld::Get().Renderers()) {
    if (renderer->castShadows && (renderer->isStatic || !sceneryOnly))
      queue_.Offer(*renderer, renderer->WorldBounds());
  }
  queue_.Finish();

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(left, 0, pixels, pixels);
  glScissor(left, 0, pixels, pixels);
  glEnable(GL_SCISSOR_TEST);
  device_.SetFrame({.viewProjection = view.viewProjection});
  meshes_.Begin(queue_);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  meshes_.DrawDepth();
  device_.HandOver();
  return view.viewProjection;
}

}  // namespace gl
}  // namespace ks::inline engine
