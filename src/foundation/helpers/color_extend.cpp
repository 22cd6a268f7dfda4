/*
 * Runs a renderer's colour along a gradient, and writes colours as hex text for tags.
 */
#include "foundation/helpers/color_extend.h"

#include "engine/engine.h"

namespace ks::foundation {

Rgba ColorExtend::DOColor(Renderer& renderer, Gradient gradient, float duration, float from, float to) {
  const auto paint = [material = renderer.OwnMaterial(), gradient = std::move(gradient)](float time) {
    return material->color = gradient.Evaluate(time);
  };
  Tween::Value(from, to, duration, paint).Target(renderer);
  // Paints the first colour at once, without waiting for the tween's first step.
  return paint(from);
}

std::string ColorExtend::ConverterColor(Rgba color, int alpha) {
  // `alpha` replaces the colour's own: 255 ends the text in "FF", 0 in "00", and a negative one in
  // "FF".
  const Rgba8 bytes = SetAlpha(color, alpha);
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

std::string ColorExtend::ConvertStringColor(std::string_view str, Rgba color) {
  return fmt::format("<color=#{}>{}</color>", ConverterColor(color), str);
}

}  // namespace ks::foundation
