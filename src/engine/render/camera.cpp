/*
 * Derives everything needed to draw from a camera's node and fields, afresh on each call. Enabled
 * cameras list themselves in RenderWorld, where Main picks the one for the screen. MakeView and
 * the point conversions share the same two matrices, so a converted point agrees with the picture.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/quality_settings.h"
#include "engine/render/render_world.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"

namespace ks::inline engine {

Ref<Camera> Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : RenderWorld::Get().cameras) {
    // The list is in order of enabling, and `>=` lets the later one win a tie: of depths 0, 1 and
    // 1 the third is chosen.
    if (!camera->target && (!main || camera->depth >= main->depth)) main = camera;
  }
  return main;
}

Vec2 Camera::PixelSize() const {
  return target ? Vec2(target->Width(), target->Height()) : Vec2(Screen::Size());
}

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

Mat4 Camera::ViewMatrix() const {
  const Rotation undo = Inverse(GetNode().GetRotation());
  // The inverse of the node's pose; the position is negated and also turned, because the rotation
  // applies to a point before the translation.
  return Pose{undo * -GetNode().Position(), undo}.ToMatrix();
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 half = Vec2(Aspect(), 1.f) * orthographicSize;
  const Mat4 lens =
      orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane)
                   : glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClipPlane, farClipPlane);
  // Multiplied on the left, the shift is scaled by w and survives the perspective divide: 0.5
  // moves the centre from 0.5 to 0.75 across the viewport.
  return Pose{Vec3(lensShift, 0.f)}.ToMatrix() * lens;
}

View Camera::MakeView() const {
  const Node& node = GetNode();
  const Mat4 viewProjection = ProjectionMatrix() * ViewMatrix();
  return {.viewProjection = viewProjection,
          .frustum = Frustum(viewProjection),
          .eye = node.Position(),
          .right = node.Right(),
          .up = node.Up(),
          .forward = node.Forward(),
          .layers = cullingMask,
          .layerDistances = layerCullDistances,
          .distanceScale = orthographic ? 0.f : 1.f / QualitySettings::Current().detailRange,
          .sight = subject ? std::optional<Sight>({node.Position(), *subject, subjectReach}) : std::nullopt};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Vec4 local = ViewMatrix() * Vec4(point, 1.f);
  const Vec4 clip = ProjectionMatrix() * local;
  // Depth comes from view space, so it stays in metres. Points behind a perspective camera have a
  // negative w and land mirrored, so check z before using x and y.
  return {clip.w == 0.f ? Vec2() : Vec2(clip) / clip.w * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  return WorldToViewportPoint(point) * Vec3(PixelSize(), 1.f);
}

void Camera::OnEnable() { RenderWorld::Get().cameras.push_back(this); }
void Camera::OnDisable() { std::erase(RenderWorld::Get().cameras, this); }

}  // namespace ks::inline engine
