/*
 * Turns an image into textured vertices in its node's space. Paint settles the rectangle, and an
 * ImageShape cuts it along each axis into a Cuts, which pairs places in the node with places in
 * the texture. Slices crops those cuts to a straight fill and yields up to nine quads. Pie uses
 * only the outermost cuts and yields a fan round the centre. A shape serves one such call, since
 * its vertex count is not reset.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/ui/painter.h"

namespace ks::inline engine {

namespace {

/// Where a picture is cut along one axis, in the node's space and in the texture.
struct Cuts {
  // Low edge, end of the low border, start of the high border, high edge: three pieces to an axis.
  std::array<float, 4> at;
  std::array<float, 4> uv;

  /// Keeps only the part of an unsliced picture between two places.
  void Crop(float from, float to) {
    const float uvFrom = Lerp(uv[0], uv[3], InverseLerp(at[0], at[3], from));
    const float uvTo = Lerp(uv[0], uv[3], InverseLerp(at[0], at[3], to));
    *this = {{from, from, to, to}, {uvFrom, uvFrom, uvTo, uvTo}};
  }
};

Vec2 BodySize(const Sprite& sprite) { return sprite.size - 2.f * sprite.outset; }

// The smaller ratio decides: a shape of 100 by 50 in a rectangle of 300 by 100 becomes 200 by 100,
// centred.
Rect FittedTo(const Rect& rect, Vec2 shape) {
  const Vec2 size = shape * std::min(rect.width / shape.x, rect.height / shape.y);
  const Vec2 corner = rect.Center() - size * 0.5f;
  return {corner.x, corner.y, size.x, size.y};
}

Cuts Cut(const Sprite& sprite, const Rect& rect, int axis) {
  const Vec2 low{sprite.border.left, sprite.border.bottom};
  const Vec2 high{sprite.border.right, sprite.border.top};
  // Borders shrink on both axes alike when there is no room for them, so that corners stay round.
  const Vec2 room = rect.Size() / glm::max(low + high - 2.f * sprite.outset, Vec2(1e-3f));
  const bool sliced = low[axis] + high[axis] > 0.f;
  // A sliced picture is never enlarged, only its middle stretches. Borders of 20 and 20 without an
  // outset, in a width of 30, scale by 0.75. An unsliced one scales so that its body fills the
  // rectangle.
  const float scale = sliced ? std::min({1.f, room.x, room.y}) : rect.Size()[axis] / BodySize(sprite)[axis];

  const float start = rect.Min()[axis] - sprite.outset * scale;
  const float end = rect.Max()[axis] + sprite.outset * scale;
  // The vertical axis starts at the largest v and runs down to the smallest as y rises, so
  // uvPerUnit is negative there.
  const float uvStart = axis == 0 ? sprite.uv.x : sprite.uv.Max().y;
  const float uvEnd = axis == 0 ? sprite.uv.Max().x : sprite.uv.y;
  const float uvPerUnit = (uvEnd - uvStart) / sprite.size[axis];
  return {{start, start + low[axis] * scale, end - high[axis] * scale, end},
          {uvStart, uvStart + low[axis] * uvPerUnit, uvEnd - high[axis] * uvPerUnit, uvEnd}};
}

/// Builds the vertices of one image for one frame.
class ImageShape {
 public:
  ImageShape(const Image& image, const Sprite& sprite, const Rect& rect, Rgba color)
      : image_(image), rect_(rect), color_(color), x_(Cut(sprite, rect, 0)), y_(Cut(sprite, rect, 1)) {}

  std::span<OverlayVertex> Slices() {
    CropToFill();
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        // Pieces without width or height are left out; a picture with no borders keeps just the
        // middle one.
        if (x_.at[column] >= x_.at[column + 1] || y_.at[row] >= y_.at[row + 1]) continue;
        for (const Vec2i& corner : {Vec2i(0, 0), Vec2i(1, 0), Vec2i(1, 1), Vec2i(0, 1)}) {
          const Vec2i cut = corner + Vec2i(column, row);
          Add({x_.at[cut.x], y_.at[cut.y]}, {x_.uv[cut.x], y_.uv[cut.y]});
        }
      }
    }
    return {vertices_.data(), count_};
  }

  std::span<OverlayVertex> Pie() {
    const float sweep = 360.f * Clamp01(image_.fillAmount);
    // Both directions are drawn clockwise. An anticlockwise quarter that starts at 0 runs from -90
    // to 0.
    const float from = image_.fill == Image::Fill::Clockwise ? image_.fillStart : image_.fillStart - sweep;
    AddShare(Vec2(0.5f));
    AddRim(from);
    // The rim is a rectangle, so the fan needs a vertex at each corner it passes. From 0 with a
    // sweep of 180, those are at 45 and 135.
    const float firstCorner = 45.f + 90.f * std::ceil((from - 45.f) / 90.f);
    for (float corner = firstCorner; corner < from + sweep; corner += 90.f) AddRim(corner);
    AddRim(from + sweep);
    return {vertices_.data(), count_};
  }

 private:
  void CropToFill() {
    if (image_.fill == Image::Fill::None || image_.fillAmount >= 1.f) return;
    const Vec2 shown = rect_.Size() * image_.fillAmount;
    Rect part = rect_;
    const bool across = image_.fill == Image::Fill::FromLeft || image_.fill == Image::Fill::FromRight;
    if (across) part.width = shown.x;
    if (!across) part.height = shown.y;
    if (image_.fill == Image::Fill::FromRight) part.x += rect_.width - shown.x;
    if (image_.fill == Image::Fill::FromTop) part.y += rect_.height - shown.y;

    const int axis = across ? 0 : 1;
    Cuts& cuts = across ? x_ : y_;
    // A sliced picture shortens instead, which keeps its smooth end.
    if (cuts.at[1] > cuts.at[0]) {
      cuts = Cut(*image_.sprite, part, axis);
    } else {
      cuts.Crop(part.Min()[axis], part.Max()[axis]);
    }
  }

  void AddRim(float degrees) {
    const Vec2 direction{SinDeg(degrees), CosDeg(degrees)};
    // Dividing by the larger part pushes the point out from a circle to a square: 45 degrees gives
    // a share of (1, 1).
    AddShare(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  }

  void AddShare(Vec2 share) {
    Add({Lerp(x_.at[0], x_.at[3], share.x), Lerp(y_.at[0], y_.at[3], share.y)},
        {Lerp(x_.uv[0], x_.uv[3], share.x), Lerp(y_.uv[0], y_.uv[3], share.y)});
  }

  void Add(Vec2 point, Vec2 uv) {
    // Taken before the slant moves the point, so the gradient leans with the picture. It spans the
    // whole rectangle, and a partial fill shows its part of it.
    const float along = image_.shadeAcross ? InverseLerp(rect_.x, rect_.Max().x, point.x)
                                           : InverseLerp(rect_.Max().y, rect_.y, point.y);
    point.x += (point.y - rect_.Center().y) * image_.slant;
    vertices_[count_++] = {point, uv, color_ * Lerp(image_.shadeFrom, image_.shadeTo, along)};
  }

  const Image& image_;
  Rect rect_;
  Rgba color_;
  Cuts x_;
  Cuts y_;
  // Slices and Pie return views into this array, so the shape must outlive their use.
  std::array<OverlayVertex, size_t{9} * 4> vertices_;  // Four corners to each of nine pieces.
  size_t count_ = 0;
};

}  // namespace

void Image::Paint(Painter& painter) {
  static const Sprite kPlain;
  Rect rect = GetRect().LocalRect();
  // The negated test also turns away a fill amount that is not a number.
  if (rect.width <= 0.f || rect.height <= 0.f || (fill != Fill::None && !(fillAmount > 0.f))) return;
  if (sprite && preserveAspect) rect = FittedTo(rect, BodySize(*sprite));

  ImageShape shape(*this, sprite ? *sprite : kPlain, rect, painter.Color());
  const Brush brush{.texture = sprite ? &sprite->GetTexture() : nullptr, .additive = additive};
  if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
    painter.Fan(shape.Pie(), brush);
  } else {
    painter.Quads(shape.Slices(), brush);
  }
}

float Image::PreferredSize(int axis) { return GetRect().SizeDelta()[axis]; }

}  // namespace ks::inline engine
