/*
 * Draws a frame in a fixed order: cameras with targets, the main camera, then the overlay. Each
 * camera goes through DrawWorld, which refills the one shared queue, uploads the uniforms and runs
 * the mesh passes, so one camera must be finished before the next begins. Shadows are brought up
 * to date before the camera's target is bound.
 */
#include "engine/render/gl/frame_renderer.h"

#include "engine/core/assert.h"
#include "engine/core/time.h"
#include "engine/render/render_world.h"
#include "engine/render/renderer.h"

namespace ks::inline engine {
namespace gl {
namespace {

constexpr int kBestSamples = 4;

void BindScreen(Vec2i size) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.x, size.y);
}

void Clear(Rgba color) {
  // glClear obeys the depth mask, so a pass that left it off would keep the old depth. The colour
  // is premultiplied: red 1 at alpha 0.5 clears to 0.5.
  glDepthMask(GL_TRUE);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Reads whichever framebuffer is bound, bottom row first.
Bitmap ReadPixels(Vec2i size) {
  Bitmap bitmap = Bitmap::Filled(size.x, size.y, {});
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return bitmap;
}

}  // namespace

void FrameRenderer::Draw(Vec2i screenSize) {
  device_.stats = {};
  device_.cache.DropOrphans();
  for (const Camera* camera : RenderWorld::Get().cameras) {
    // These come first, so a main view that shows such a texture gets this frame's picture.
    if (camera->target) DrawToTexture(*camera, 1, nullptr);
  }
  const Ref<Camera> camera = Camera::Main();
  if (camera && RenderWorld::Get().screenCovers == 0) {
    DrawMain(*camera, screenSize);
  } else {
    BindScreen(screenSize);
    Clear(kBlack);
    device_.SetFrame({});
  }
  overlay_.Draw(screenSize);
}

const ShadowUniforms* FrameRenderer::UpdateShadows(const Camera& camera) {
  if (!camera.shadows) return nullptr;
  // A copy, so that the camera's shorter shadow distance does not change the settings themselves.
  QualitySettings quality = QualitySettings::Current();
  quality.shadowDistance = std::min(quality.shadowDistance, camera.shadowDistance);
  return &shadows_.Update(camera.MakeView(), Environment::Current().DirectionToSun(), quality);
}

void FrameRenderer::DrawMain(const Camera& camera, Vec2i screenSize) {
  const ShadowUniforms* shadows = UpdateShadows(camera);
  const int wanted = QualitySettings::Current().antiAliasing;
  // At a scale of 0.5, 1920 by 1080 becomes 960 by 540. The lower limit of 1 keeps a tiny window
  // from asking for an empty texture.
  const Vec2i size = glm::max(Vec2i(Vec2(screenSize) * QualitySettings::ResolutionScale()), 1);
  if (wanted == 0 && size == screenSize) {
    BindScreen(screenSize);
    return DrawWorld(camera, shadows, false);
  }

  if (!picture_ || Vec2i(picture_->Width(), picture_->Height()) != size)
    picture_ = Texture::CreateTarget(size.x, size.y);
  // On a graphics card any wanted smoothing means 4 samples; a software renderer takes the wanted
  // number. So 1 wanted in software leaves a single sample, the one case that uses SmoothEdges
  // below.
  const int samples = wanted > 0 && !device_.software ? kBestSamples : std::max(wanted, 1);
  const RenderTarget& target = device_.cache.TargetOf(*picture_, samples);
  target.Begin();
  DrawWorld(camera, shadows, false);
  target.End();

  BindScreen(screenSize);
  // The copy must cover every pixel, whatever depth and blend state the world passes left.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  device_.programs.Use(wanted > 0 && samples == 1 ? Shader::SmoothEdges : Shader::Copy)
      .Set(Uniform::Texel, 1.f / Vec2(size));
  device_.cache.Bind(picture_.get(), kMainUnit);
  device_.DrawFullScreen();
}

void FrameRenderer::DrawToTexture(const Camera& camera, int samples, const ShadowUniforms* shadows) {
  const RenderTarget& target = device_.cache.TargetOf(*camera.target, samples);
  target.Begin();
  DrawWorld(camera, shadows, true);
  target.End();
}

void FrameRenderer::DrawWorld(const Camera& camera, const ShadowUniforms* shadows, bool upsideDown) {
  const View view = camera.MakeView();
  queue_.Begin(view);
  for (const Renderer* renderer : RenderWorld::Get().Renderers())
    queue_.Offer(*renderer, renderer->WorldBounds());
  queue_.Finish();

  // The flip goes into both the projection and the sky rays, so sky and meshes agree. It also
  // reverses the winding of triangles, and the mesh pass is told of it through upsideDown.
  const Mat4 flip = Pose{.scale = {1.f, upsideDown ? -1.f : 1.f, 1.f}}.ToMatrix();
  FrameUniforms frame{.viewProjection = flip * view.viewProjection,
                      .skyRays = glm::mat4_cast(camera.GetNode().GetRotation()) *
                                 glm::inverse(flip * camera.ProjectionMatrix()),
                      .shadows = shadows ? *shadows : ShadowUniforms(),
                      .eye = {view.eye, Time::Elapsed()}};
  // A camera with a plain background gets neither haze nor sky.
  frame.SetAtmosphere(Environment::Current(), !camera.background);
  device_.SetFrame(frame);

  const QualitySettings& quality = QualitySettings::Current();
  uint32_t allowed = quality.surfaceGrain ? uint32_t{kGrain} : 0;
  if (shadows) allowed |= quality.softShadows ? kShadows | kSoftShadows : kShadows;
  Clear(camera.background.value_or(kBlack));
  meshes_.Begin(queue_, allowed, upsideDown);
  meshes_.ChooseLamps(quality.lamps);
  meshes_.DrawSolid();
  if (!camera.background) {
    // After the solid things, so that only the sky that shows is shaded.
    device_.programs.Use(Shader::Sky);
    device_.cache.Bind(clouds_.get(), kMainUnit);
    device_.DrawFullScreen();
  }
  device_.HandOver();
  // Blended things mix with what is already there, so solid things and sky must come before them.
  meshes_.DrawBlended();
  meshes_.DrawSprites();
  meshes_.DrawSeenThrough();
  device_.HandOver();
}

Bitmap FrameRenderer::CaptureScreen(Vec2i screenSize) {
  BindScreen(screenSize);
  Bitmap bitmap = ReadPixels(screenSize);
  // OpenGL's bottom row comes first, so rows are swapped from the ends inwards. Of 5 rows, the
  // middle one stays.
  for (int y = 0; y < bitmap.height / 2; ++y)
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
  for (Rgba8& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

Bitmap FrameRenderer::Capture(const Camera& camera) {
  KS_ASSERT(camera.target);
  // The shadow argument is worked out before the call, so before the target is bound. The world is
  // drawn upside down, so no rows need swapping afterwards.
  DrawToTexture(camera, kBestSamples, UpdateShadows(camera));
  Bitmap bitmap = ReadPixels(camera.PixelSize());
  for (Rgba8& pixel : bitmap.pixels) {
    const Rgba color = pixel.ToFloat();
    // Undoes the premultiplying: 0.25 at alpha 0.5 becomes 0.5. Alpha 0 is passed over, as it
    // cannot be divided by.
    if (color.a > 0.f) pixel = color.Shaded(1.f / color.a);
  }
  return bitmap;
}

}  // namespace gl
}  // namespace ks::inline engine
