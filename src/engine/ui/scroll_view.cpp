/*
 * Moves content in two ways: drag events place it under the finger, and the late update lets it
 * coast or spring back while no finger holds it. Both measure with Overshoot how far a position
 * lies past the ends, so the stretch under a finger and the spring after it agree on where the
 * ends are. The late update also takes the fling's speed from the distance moved since the update
 * before, and raises the scroll event from that same difference.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"

namespace ks::inline engine {

namespace {

constexpr float kSpringTime = 0.1f;     // Seconds.
constexpr float kRestSpeed = 1.f;       // Units a second.
constexpr float kRestDistance = 0.01f;  // Units.
constexpr float kSpeedTracking = 12.f;  // How quickly a fling's speed follows the finger's, per second.
constexpr float kStretchGive = 0.55f;

/// How far content follows a finger that pulls it past its end: ever less, and never out of the view.
float Stretch(float pull, float viewSize) {
  // In a view of 100 units, a pull of 100 moves the content 35 past its end and a pull of 1000
  // only 85.
  return Sign(pull) * viewSize *
         (1.f - 1.f / (std::abs(pull) * kStretchGive / std::max(viewSize, 1.f) + 1.f));
}

}  // namespace

float ScrollView::Overshoot(int axis, float position) const {
  const Rect view = content->ParentRect()->LocalRect();
  // Taking the current anchored position off leaves the anchors' share, so a position can be tried
  // without moving the content.
  const float origin =
      content->GetNode().LocalPosition()[axis] - content->AnchoredPosition()[axis] + position;
  // Content smaller than the view counts as grown about its pivot to fill it.
  const float size = std::max(content->Size()[axis], view.Size()[axis]);
  const float start = origin - size * content->Pivot()[axis];
  // With 300 units of content in a view from -50 to 50, start may lie between -250 and -50, so a
  // start of -30 overshoots by 20. Content that just fills the view has a single allowed start.
  return start - Clamp(start, view.Max()[axis] - size, view.Min()[axis]);
}

float ScrollView::Coast(int axis, float position, float seconds) {
  float& speed = velocity_[axis];
  const float overshoot = Overshoot(axis, position);
  if (std::abs(overshoot) > kRestDistance) {
    // The spring takes over the fling's speed by reference, so there is no jolt as content crosses
    // its end.
    return SmoothDamp(position, position - overshoot, speed, kSpringTime, seconds);
  }
  // The power makes the slowing independent of the frame rate: at 0.135 a speed of 1000 falls to
  // about 367 in half a second, however many frames that takes.
  speed *= std::pow(deceleration, seconds);
  if (std::abs(speed) < kRestSpeed) speed = 0.f;
  return position + speed * seconds;
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::RealDelta();
  if (!content || seconds <= 0.f) return;
  Vec2 position = content->AnchoredPosition();
  if (finger_) velocity_ = Lerp(velocity_, (position - lastPosition_) / seconds, seconds * kSpeedTracking);
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) velocity_[axis] = 0.f;
    if (Scrolls(axis) && !finger_) position[axis] = Coast(axis, position[axis], seconds);
  }
  // The new position is stored even when nothing moved; the event is raised only on a difference.
  if (std::exchange(lastPosition_, position) == position) return;
  content->SetAnchoredPosition(position);
  onScrolled();
}

void ScrollView::OnDisable() {
  // A finger kept here would make OnBeginDrag refuse the next one.
  finger_.reset();
  StopMovement();
}

void ScrollView::OnBeginDrag(const PointerData& pointer) {
  if (!content || finger_) return;
  finger_ = pointer.id;
  grabOffset_ = content->AnchoredPosition() - content->ParentRect()->ScreenToLocal(pointer.position);
  StopMovement();
}

void ScrollView::OnDrag(const PointerData& pointer) {
  if (!content || finger_ != pointer.id) return;
  const UiRect& view = *content->ParentRect();
  const Vec2 wanted = grabOffset_ + view.ScreenToLocal(pointer.position);
  Vec2 position = content->AnchoredPosition();
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    // Measured from the finger's wish and not from the stretched position, so the stretch does not
    // build up from event to event.
    const float overshoot = Overshoot(axis, wanted[axis]);
    position[axis] = wanted[axis] - overshoot + Stretch(overshoot, view.Size()[axis]);
  }
  content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerData& pointer) {
  if (finger_ == pointer.id) finger_.reset();
}

}  // namespace ks::inline engine
