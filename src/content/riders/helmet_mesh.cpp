#include "content/riders/helmet_mesh.h"

namespace ks::content {
namespace {

using enum HumanBone;
using namespace gloss;
using namespace patches;
using Sample = SkinBuilder::Sample;

constexpr Vec3 kCenter{0.f, 1.648f, 0.012f};
constexpr Vec3 kRadii{0.124f, 0.135f, 0.146f};

/// A shell is mapped by yaw (0 at the face, positive to the right) and elevation, in degrees.
struct Shell {
  HelmetStyle style;

  float RimAt(float yaw) const {
    const float fromFace = std::abs(DeltaAngle(0.f, yaw));
    if (style == HelmetStyle::FullFace) return SmoothStep(-62.f, -46.f, fromFace / 150.f);
    return SmoothStep(20.f, -42.f, InverseLerp(36.f, 74.f, fromFace));
  }

  Vec3 Point(float yaw, float elevation, float lift = 0.f) const {
    // Below the ears it drops almost straight, and a full-face shell juts out into a chin bar.
    const float spread = CosDeg(elevation < 0.f ? elevation * 0.6f : elevation);
    Vec3 point = Vec3(SinDeg(yaw) * spread, SinDeg(elevation), CosDeg(yaw) * spread) * (kRadii + lift);
    if (style == HelmetStyle::FullFace) {
      const float chin = std::pow(std::max(CosDeg(yaw), 0.f), 3.f) * SmoothStep(0.f, 1.f, -elevation / 48.f);
      point += Vec3(0.f, -0.014f, 0.042f) * chin;
    }
    return kCenter + point;
  }
};

/// The paint is wrapped about the axis through the ears, so stripes over the crown are straight lines.
Vec2 PaintAt(float yaw, float elevation, bool rear) {
  const float sideways = SinDeg(yaw) * CosDeg(elevation);
  const float fromChin = Atan2Deg(std::abs(CosDeg(yaw) * CosDeg(elevation)), -SinDeg(elevation)) / 360.f;
  return {0.5f + std::asin(Clamp(sideways, -1.f, 1.f)) / kPi, rear ? 1.f - fromChin : fromChin};
}

void AddShell(SkinBuilder& skin, const Shell& shell) {
  // In two halves, because the paint has a seam below each ear.
  for (const bool rear : {false, true}) {
    skin.AddSurface({kHelmet, kLacquer, Head}, {rear ? 10 : 14, 9}, [&](Vec2 at) {
      const float yaw = (rear ? 270.f : 90.f) - 180.f * at.x;
      const float elevation = Lerp(90.f, shell.RimAt(yaw), at.y);
      return Sample{shell.Point(yaw, elevation), PaintAt(yaw, elevation, rear)};
    });
  }
  // The padding rolls from the rim in to the head.
  skin.AddSurface({kTrim, kCloth, Head}, {28, 2}, [&](Vec2 at) {
    const float yaw = 180.f - 360.f * at.x;
    const float drop = 7.f * SinDeg(at.y * 150.f) - 3.f;
    return Sample{shell.Point(yaw, shell.RimAt(yaw) - drop, 0.006f - 0.078f * Square(Square(at.y))), at};
  });
}

/// A window on the shell that narrows toward its hinges.
void AddWindow(SkinBuilder& skin, const Shell& shell, const SkinStyle& style, float border, float lift) {
  skin.AddSurface(style, {14, 3}, [&](Vec2 at) {
    const float across = 1.f - 2.f * at.x;
    const float taper = Square(Square(across));
    const float top = Lerp(20.f, 11.f, taper) + border;
    const float bottom = Lerp(-21.f, -3.f, taper) - border;
    return Sample{shell.Point(across * (76.f + border), Lerp(top, bottom, at.y), lift), at};
  });
}

}  // namespace

void AddHelmet(SkinBuilder& skin, HelmetStyle style) {
  const Shell shell{style};
  AddShell(skin, shell);
  if (style == HelmetStyle::FullFace) {
    AddWindow(skin, shell, {kTrim, kLeather, Head}, 3.5f, 0.005f);
    AddWindow(skin, shell, {kVisor, kLacquer, Head}, 0.f, 0.009f);
    skin.AddLump({Head, kTrim, shell.Point(80.f, 4.f), {0.008f, 0.021f, 0.021f}, {}, 2.f, kPlastic, true});
    skin.AddLump({Head, kTrim, shell.Point(0.f, -41.f), {0.03f, 0.015f, 0.008f}, {}, 3.f, kPlastic});
    return;
  }
  // Turned about, so that the middle of its picture is the front.
  skin.AddLump(
      {Head, kFace, kCenter + Vec3(0.f, -0.022f, 0.014f), {0.094f, 0.118f, 0.108f}, {0, 180, 0}, 2.3f});
  skin.AddLump({Head, kSkin, kCenter + Vec3(0.f, -0.032f, 0.119f), {0.014f, 0.021f, 0.016f}});
}

}  // namespace ks::content
