/*
 * Builds curves from points and evaluates the cubic between the two keys around a time. Linear
 * starts from the level keys of Eased and then tilts their tangents.
 */
#include "engine/core/curve.h"

namespace ks::inline engine {

Curve Curve::Eased(std::initializer_list<Vec2> points) {
  Curve curve;
  for (const Vec2& point : points) curve.keys.push_back({point.x, point.y});
  return curve;
}

Curve Curve::Linear(std::initializer_list<Vec2> points) {
  Curve curve = Eased(points);
  for (size_t i = 1; i < curve.keys.size(); ++i) {
    Key& from = curve.keys[i - 1];
    Key& to = curve.keys[i];
    // Points that share a time form a step; skipping them avoids a division by zero.
    if (to.time > from.time) from.outTangent = to.inTangent = (to.value - from.value) / (to.time - from.time);
  }
  return curve;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0.f;
  const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (to == keys.begin()) return to->value;
  const Key& from = *std::prev(to);
  if (to == keys.end()) return from.value;

  // Above zero, since `to` is strictly later than `time` and `from` is not.
  const float span = to->time - from.time;
  const float t = (time - from.time) / span;
  const float rise = to->value - from.value;
  // Tangents are per unit of time, but t runs from 0 to 1 across the span.
  const float startSlope = from.outTangent * span;
  const float endSlope = to->inTangent * span;
  // On a straight segment both slopes equal the rise, so this and the quadratic term come to 0.
  const float cubic = startSlope + endSlope - 2.f * rise;
  const float quadratic = 3.f * rise - 2.f * startSlope - endSlope;
  return from.value + t * (startSlope + t * (quadratic + t * cubic));
}

}  // namespace ks::inline engine
