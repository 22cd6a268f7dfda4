#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/render/texture.h"

namespace ks::inline engine {

/// A rectangle by two corners: pixels from the bottom left of the screen, or texture coordinates.
struct Box2 {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  friend bool operator==(const Box2&, const Box2&) = default;
};

struct OverlayVertex {
  Vec2 position{0, 0};  ///< Pixels from the bottom left.
  Vec2 uv{0, 0};        ///< (0, 0) is the top left of the texture.
  Rgba color{1, 1, 1, 1};
};

/// What shapes are filled with.
struct Brush {
  const Texture* texture = nullptr;  ///< None is plain colour. It must live until the frame is drawn.
  bool additive = false;
  /// Above 0 the texture's alpha is a distance field, and this many screen pixels span its range from 0 to 1.
  /// Less than the true figure blurs the edge, as for a shadow.
  float fieldPixels = 0;
  float edge = 0.5f;         ///< The field's value on the contour. Lower is bolder.
  float outlineEdge = 0.5f;  ///< The field's value on the outside of the outline.
  Rgba outlineColor{0, 0, 0, 0};
};

/// The flat shapes drawn over the world, in painting order. Shapes with the same texture and clip rectangle
/// share a draw call whenever nothing that came between them overlaps, so callers need not sort.
class DrawList {
 public:
  struct PackedVertex {
    Vec2 position;
    Vec2 uv;
    Rgba8 color;
    Rgba8 outlineColor;
    Vec4 field;  ///< fieldPixels, edge, outlineEdge, additive.
  };

  struct Batch {
    const Texture* texture = nullptr;
    Box2 clip;
    std::vector<uint32_t> indices;
    std::vector<Box2> covered;  ///< Roughly where it paints.
  };

  /// Raised once for each drawn frame, after the world, with an empty list. Whoever has something to show
  /// adds it. Not raised when nothing is drawn, so handlers must not change the game's state.
  static Signal<DrawList*>& OnFill();

  /// Empties the list and keeps its memory.
  void Reset(Vec2 screenSize);

  /// `uv.min` is the top left of the picture and lands on the top left of `rect`.
  void AddRect(const Box2& rect, Rgba color, const Brush& brush = {}, const Box2& uv = {{0, 0}, {1, 1}});
  /// Four vertices for each quad, in order round it.
  void AddQuads(std::span<const OverlayVertex> corners, const Brush& brush = {});
  /// A convex polygon, or a pie round its first vertex.
  void AddFan(std::span<const OverlayVertex> vertices, const Brush& brush = {});

  /// Clips what follows to this rectangle within the current one.
  void PushClip(const Box2& rect);
  void PopClip();

  std::span<const PackedVertex> Vertices() const { return vertices_; }
  std::span<const Batch> Batches() const { return {batches_.data(), batchCount_}; }

 private:
  /// Stores the vertices and gives the batch that their indices go to; none when they are clipped away.
  Batch* Place(std::span<const OverlayVertex> vertices, const Brush& brush);
  Batch& BatchFor(const Texture* texture, const Box2& area);

  std::vector<PackedVertex> vertices_;
  std::vector<Batch> batches_;  ///< Those beyond batchCount_ are kept for their memory.
  size_t batchCount_ = 0;
  std::vector<Box2> clips_;
};

}  // namespace ks::inline engine
