/*
 * Turns an SVG file into a bitmap with its layout data. ReadSvg loads the text once and uses it
 * twice: librsvg parses it for drawing, and Attribute searches it for the data- values. Rasterise
 * draws through cairo and undoes the premultiplied alpha, then BleedColors fills in the colour of
 * clear pixels. Errors on the way are thrown, and ReadSvg puts the path in front of the message.
 */
#include "bake/sprites/svg_picture.h"

#include <librsvg/rsvg.h>

#include <memory>

#include "engine/core/assets.h"
#include "engine/core/scalar.h"
#include "engine/core/text.h"

namespace ks::bake {
namespace {

// Ties a C object to its release function, so it is freed on every way out, exceptions included.
template <class T, class Release>
auto Owned(T* object, Release release) {
  return std::unique_ptr<T, Release>(object, release);
}

// A plain text search that takes the first match in the file. One number serves for both axes, as
// it is front and back at once: "8" gives (8, 8), "8 4" gives (8, 4).
Vec2 Attribute(const std::string& svg, const std::string& name, float fallback) {
  const size_t at = svg.find(name + "=\"");
  if (at == svg.npos) return Vec2(fallback);
  // Skips the name, the equals sign and the opening quote.
  const size_t start = at + name.size() + 2;
  const auto numbers = Split(svg.substr(start, svg.find('"', start) - start), ' ');
  const auto x = numbers.empty() ? std::nullopt : ParseFloat(numbers.front());
  const auto y = numbers.empty() ? std::nullopt : ParseFloat(numbers.back());
  if (!x || !y) throw std::runtime_error(name + " is not a number");
  return {*x, *y};
}

void Check(GError* error) {
  if (error) throw std::runtime_error(error->message);
}

Bitmap Rasterise(RsvgHandle* svg, int width, int height) {
  const auto surface =
      Owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  const auto cairo = Owned(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0., 0., static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  rsvg_handle_render_document(svg, cairo.get(), &viewport, &error);
  Check(error);
  // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
  cairo_surface_flush(surface.get());

  Bitmap bitmap = Bitmap::Filled(width, height, {0, 0, 0, 0});
  // ARGB32 rows are exactly four bytes a pixel wide, so one pointer can run through the whole
  // image.
  const auto* premultiplied = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
  for (Rgba8& pixel : bitmap.pixels) {
    const uint32_t argb = *premultiplied++;
    const uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) {
      // Divides the alpha back out: 64 at alpha 128 becomes 127. Called for alpha above 0 alone,
      // which keeps the division valid.
      return static_cast<uint8_t>((argb >> shift & 0xff) * 255 / alpha);
    };
    if (alpha > 0) pixel = {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
  }
  return bitmap;
}

/// Clear pixels take a neighbour's colour, or filtering would draw a dark fringe round every shape.
void BleedColors(Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      Rgba8 best = bitmap.At(x, y);
      if (best.a > 0) continue;
      for (int i = 0; i < 9; ++i) {
        // i counts through the 3 by 3 square around the pixel: 5 is the right-hand neighbour, 4
        // the pixel itself.
        const Rgba8 near =
            bitmap.At(Clamp(x + i % 3 - 1, 0, bitmap.width - 1), Clamp(y + i / 3 - 1, 0, bitmap.height - 1));
        if (near.a > best.a) best = near;
      }
      // Alpha stays 0, so a filled pixel isn't a source for the next and colour spreads by one
      // pixel.
      bitmap.At(x, y) = {best.r, best.g, best.b, 0};
    }
  }
}

}  // namespace

SvgPicture ReadSvg(const std::string& path, std::string name, std::optional<Vec2> size) try {
  const Result<std::string> text = ReadWholeFile(path);
  if (!text) throw std::runtime_error(text.Message());
  GError* error = nullptr;
  const auto svg =
      Owned(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text->data()), text->size(), &error),
            g_object_unref);
  Check(error);

  double width = 0.;
  double height = 0.;
  // The file's own size is needed just when the caller gives none.
  if (!size && !rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &width, &height)) {
    throw std::runtime_error("it needs a width and a height");
  }
  SvgPicture picture{.name = std::move(name),
                     .size = size.value_or(Vec2(width, height)),
                     .slice = Attribute(*text, "data-slice", 0.f),
                     .outset = Attribute(*text, "data-outset", 0.f).x};
  // Density changes the pixels, not the size: 24 units at density 2 give 48 pixels, and
  // picture.size stays 24.
  const Vec2 pixels = picture.size * Attribute(*text, "data-density", 1.f);
  picture.bitmap = Rasterise(svg.get(), std::max(RoundToInt(pixels.x), 1), std::max(RoundToInt(pixels.y), 1));
  BleedColors(picture.bitmap);
  return picture;
} catch (const std::runtime_error& problem) {
  throw std::runtime_error(path + ": " + problem.what());
}

}  // namespace ks::bake
