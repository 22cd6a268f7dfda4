#include "engine/core/ease.h"

#include "engine/core/scalar.h"

namespace ks::inline engine {
namespace {

float Sine(float t) { return 1.f - std::cos(t * kPi * 0.5f); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Square(t * t); }
float Expo(float t) { return std::exp2(10.f * (t - 1.f)); }
float Circ(float t) { return 1.f - std::sqrt(1.f - t * t); }

float Back(float t) {
  constexpr float kTenPercentOvershoot = 1.70158f;
  return t * t * ((kTenPercentOvershoot + 1.f) * t - kTenPercentOvershoot);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((t - 1.f) * 2.f * kPi / kPeriod);
}

/// A dropped ball played backwards: a fall of one unit of time, then hops of half the length each.
float Bounce(float t) {
  const float time = (1.f - t) * 2.75f;
  const auto hop = [time](float apex, float halfLength) { return Square(halfLength) - Square(time - apex); };
  return std::max({hop(0.f, 1.f), hop(1.5f, 0.5f), hop(2.25f, 0.25f), hop(2.625f, 0.125f)});
}

/// The "in" shape of each family, in the order of the enumeration. The other two are mirrored from it.
constexpr float (*kFamilies[])(float) = {Sine, Quad, Cubic, Quart, Expo, Circ, Back, Elastic, Bounce};

}  // namespace

float Evaluate(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0.f || t >= 1.f) return Clamp01(t);
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies[index / 3];
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1.f - in(1.f - t);
    default: return t < 0.5f ? in(2.f * t) * 0.5f : 1.f - in(2.f - 2.f * t) * 0.5f;
  }
}

}  // namespace ks::inline engine
