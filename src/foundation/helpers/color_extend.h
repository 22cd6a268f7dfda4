#pragma once

#include <string>
#include <string_view>

#include "engine/render/renderer.h"

namespace ks::foundation {

/// A widget or a material.
template <class T>
concept Coloured = std::same_as<decltype(T::color), Rgba>;

/// Each setter gives the colour that it wrote.
struct ColorExtend {
  static Rgba GetColor(const Coloured auto& object) { return object.color; }
  static Rgba SetColor(Coloured auto& object, Rgba color) { return object.color = color; }
  static Rgba SetAlpha(Coloured auto& object, float alpha) {
    return object.color = object.color.WithAlpha(alpha);
  }

  /// Of the shared material, and so of every renderer that uses it.
  static Rgba SetColor(Renderer& renderer, Rgba color) { return SetColor(*renderer.SharedMaterial(), color); }
  /// These two give the renderer a material of its own first.
  static Rgba SetAlpha(Renderer& renderer, float alpha) { return SetAlpha(*renderer.OwnMaterial(), alpha); }
  static Rgba DOColor(Renderer& renderer, Gradient gradient, float duration, float from = 0.f,
                      float to = 1.f);

  /// A negative alpha gives an opaque colour. The whole-number form counts to 255.
  static Rgba SetAlpha(Rgba color, float alpha) { return color.WithAlpha(alpha < 0.f ? 1.f : alpha); }
  static Rgba SetAlpha(Rgba color, int alpha) { return SetAlpha(color, static_cast<float>(alpha) / 255.f); }

  /// "RRGGBBAA".
  static std::string ConverterColor(Rgba color, int alpha = 255);
  /// Wraps the text in a colour tag.
  static std::string ConvertStringColor(std::string_view str, Rgba color);
};

}  // namespace ks::foundation
