/*
 * Builds the ready-made node tweens and shakes on top of Tween::Progress. Animate reads a property
 * when the delay is over and writes a blend of that start and the progress; Towards and Shaken
 * supply the blends. Shakes draw their random path when the tween is made, so every loop repeats
 * it.
 */
#include "engine/core/random.h"
#include "engine/scene/tween.h"

namespace ks::inline engine {
namespace {

/// Animates one property of a node from its value when the delay is over: `blend(start, progress)`.
template <class T, class Blend>
Tween Animate(Ref<Node> node, T (Node::*get)() const, void (Node::*set)(T), float duration, Blend blend) {
  // Shared, because `begin` writes the start value and the other lambda reads it on each step.
  const auto start = std::make_shared<T>();
  return Tween::Progress(
             duration, [=](float t) { ((*node).*set)(blend(*start, t)); }, [=] { *start = ((*node).*get)(); })
      .Target(node);
}

auto Towards(Vec3 to) {
  // Lands exactly on `to` at 1, free of rounding. Elsewhere the blend is unclamped, so incremental
  // loops go on: from 0 to 10, progress 2.5 gives 25.
  return [to](Vec3 from, float t) { return t == 1.f ? to : LerpUnclamped(from, to, t); };
}

auto Towards(Rotation to) {
  return [to](Rotation from, float t) { return SlerpUnclamped(from, to, t); };
}

/// An offset by progress: random points that close in on zero, joined smoothly.
auto ShakePath(Vec3 strength, float duration, int vibrato) {
  // At least two legs, so there is always a random point between the ends. A vibrato of 10 over
  // 0.5 s gives 5.
  const int legs = std::max(2, TruncateToInt(static_cast<float>(vibrato) * duration));
  std::vector<Vec3> points(legs + 1);
  // Skips the first and last points, which keep their default. With 5 legs the four between are
  // scaled by 1, 0.8, 0.6 and 0.4.
  for (int i = 1; i < legs; ++i) {
    points[i] =
        Random().OnUnitSphere() * strength * (1.f - static_cast<float>(i - 1) / static_cast<float>(legs));
  }
  return [points, legs](float t) {
    const float along = Clamp01(t) * static_cast<float>(legs);
    // At progress 1 `along` equals `legs`; the limit picks the last leg and keeps leg + 1 within
    // the points.
    const int leg = std::min(TruncateToInt(along), legs - 1);
    return Lerp(points[leg], points[leg + 1], SmoothStep(0.f, 1.f, along - static_cast<float>(leg)));
  };
}

auto Shaken(Vec3 strength, float duration, int vibrato) {
  return [path = ShakePath(strength, duration, vibrato)](Vec3 start, float t) { return start + path(t); };
}

}  // namespace

Tween Tween::Move(Ref<Node> node, Vec3 to, float duration) {
  return Animate(node, &Node::Position, &Node::SetPosition, duration, Towards(to));
}

Tween Tween::LocalMove(Ref<Node> node, Vec3 to, float duration) {
  return Animate(node, &Node::LocalPosition, &Node::SetLocalPosition, duration, Towards(to));
}

Tween Tween::Rotate(Ref<Node> node, Rotation to, float duration) {
  return Animate(node, &Node::GetRotation, &Node::SetRotation, duration, Towards(to));
}

Tween Tween::Scale(Ref<Node> node, Vec3 to, float duration) {
  return Animate(node, &Node::LocalScale, &Node::SetLocalScale, duration, Towards(to));
}

Tween Tween::Shake(Vec3 strength, float duration, int vibrato, std::function<void(Vec3)> apply,
                   Callback begin) {
  const auto shake = [apply = std::move(apply), path = ShakePath(strength, duration, vibrato)](float t) {
    apply(path(t));
  };
  // Linear, so that each leg takes the same time; the default ease would rush the first ones.
  return Progress(duration, shake, std::move(begin)).Ease(Ease::Linear);
}

Tween Tween::ShakePosition(Ref<Node> node, Vec3 strength, float duration, int vibrato) {
  // Each step sets the start plus the offset, so other changes to the local position are
  // overwritten while it shakes.
  return Animate(node, &Node::LocalPosition, &Node::SetLocalPosition, duration,
                 Shaken(strength, duration, vibrato))
      .Ease(Ease::Linear);
}

}  // namespace ks::inline engine
