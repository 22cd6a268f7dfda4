#include "engine/animation/camera_state.h"

namespace ks::inline engine {
namespace {

/// Metres between the subjects of two shots beyond which a blend cuts: carried that far, the old view would
/// fly through whatever lies between, as after a teleport.
constexpr float kFarthestBlend = 60.f;

/// Moves an offset from the subject around the vertical, so that the camera keeps its distance.
Vec3 SwingAround(Vec3 from, Vec3 to, float t) {
  const float yaw = LerpAngle(Atan2Deg(from.x, from.z), Atan2Deg(to.x, to.z), t);
  const float radius = Lerp(Length(Flat(from)), Length(Flat(to)), t);
  return {SinDeg(yaw) * radius, Lerp(from.y, to.y, t), CosDeg(yaw) * radius};
}

/// How the camera is turned away from facing its subject.
Rotation Framing(const CameraState& state) {
  return Inverse(LookRotation(state.subject - state.position)) * state.rotation;
}

CameraState Blend(const CameraState& from, const CameraState& to, float t) {
  CameraState mixed;
  mixed.subject = Lerp(from.subject, to.subject, t);
  mixed.position = mixed.subject + SwingAround(from.position - from.subject, to.position - to.subject, t);
  mixed.rotation = LookRotation(mixed.subject - mixed.position) * Slerp(Framing(from), Framing(to), t);
  mixed.lens = {Lerp(from.lens.fieldOfView, to.lens.fieldOfView, t),
                Lerp(from.lens.nearClip, to.lens.nearClip, t)};
  return mixed;
}

CameraState Moved(CameraState state, Vec3 shift) {
  state.position += shift;
  state.subject += shift;
  return state;
}

}  // namespace

void CameraBlender::Begin(const CameraBlend& blend) {
  duration_ = blend.style == BlendStyle::Cut ? 0.f : blend.time;
  elapsed_ = 0.f;
  beginning_ = true;
}

const CameraState& CameraBlender::Mix(const CameraState& shot, float deltaTime) {
  if (beginning_) {
    from_ = Moved(shown_, subjectVelocity_ * deltaTime - shot.subject);
    if (Length(from_.subject) > kFarthestBlend) duration_ = 0.f;
  } else if (deltaTime > 0.f) {
    subjectVelocity_ = (shot.subject - lastSubject_) / deltaTime;
  }
  beginning_ = false;
  lastSubject_ = shot.subject;
  elapsed_ = std::min(elapsed_ + deltaTime, duration_);
  shown_ = IsBlending() ? Blend(Moved(from_, shot.subject), shot, SmoothStep(0.f, 1.f, elapsed_ / duration_))
                        : shot;
  return shown_;
}

}  // namespace ks::inline engine
