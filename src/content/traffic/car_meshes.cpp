/*
 * Builds traffic car meshes from the measurements in a CarShape, with the nose towards +z. The
 * builder joins cross-sections into a shell, sets a cabin on it and collects the right half, which
 * it mirrors before adding parts that span the middle or differ from side to side. The near body
 * has open wheel arches and finer sections; the far one has a straight sill and carries simple
 * wheels of its own. The separate wheel has a radius and a width of 1, and the lamp is a unit
 * cube, so both take their real size from the scale they are drawn at.
 */
#include "content/traffic/car_meshes.h"

#include "content/modelling/shapes.h"

namespace ks::content {
namespace {

struct Surface {
  Rgba color;
  Finish finish;
};

// Sets the fourth value of the finish to zero, where the two paint surfaces leave it at its
// default.
constexpr Surface Untinted(uint32_t rgb, float gloss = 0.f, float metal = 0.f, float glow = 0.f) {
  return {Rgba::Hex(rgb), {gloss, metal, glow, 0.f}};
}

constexpr Surface kPaint{kWhite, {.gloss = 0.75f, .metal = 0.12f}};
constexpr Surface kLowerPaint{kWhite.Shaded(0.86f), kPaint.finish};
constexpr Surface kPoliceBlue = Untinted(0x16244a, 0.75f, 0.12f);
constexpr Surface kGlass = Untinted(0x24384d, 1.f, 0.45f);
constexpr Surface kTrim = Untinted(0x26282d, 0.2f);
constexpr Surface kShadow = Untinted(0x0e0f12);
constexpr Surface kRubber = Untinted(0x202124);
constexpr Surface kAlloy = Untinted(0xc9cdd3, 0.65f, 0.35f);
constexpr Surface kPlate = Untinted(0xf1ecd8);
constexpr Surface kHeadlamp = Untinted(0xfff4d6, 0.85f, 0.f, 0.5f);
constexpr Surface kTailLamp = Untinted(0x86100d, 0.85f, 0.f, 0.15f);
constexpr Surface kSignal = Untinted(0xb5661a, 0.85f);
constexpr Surface kRedBeacon = Untinted(0xf01010, 0.85f, 0.f, 0.7f);
constexpr Surface kBlueBeacon = Untinted(0x1040f0, 0.85f, 0.f, 0.9f);

using PanelRows = std::vector<Path>;

/// A smooth sheet that faces away from `inside`. Each cell has a surface of its own, so windows, trim and
/// liveries are cut into the skin and never flicker on top of it.
void AddPanel(Shape& car, const PanelRows& rows, Vec3 inside,
              const std::function<Surface(size_t, size_t)>& surfaceOf) {
  // Needs rows of equal length, since each cell takes its corners from the same two columns of
  // neighbouring rows.
  Shape panel;
  for (size_t row = 0; row + 1 < rows.size(); ++row) {
    for (size_t column = 0; column + 1 < rows[row].size(); ++column) {
      const PanelRows cell{{rows[row][column], rows[row][column + 1]},
                           {rows[row + 1][column], rows[row + 1][column + 1]}};
      const Surface surface = surfaceOf(row, column);
      // The last argument is the way the cell should face, so `inside` must lie behind every cell
      // of the panel, or some would be turned inwards.
      panel += shapes::Sheet(cell, cell[0][0] - inside).Paint(surface.color, surface.finish);
    }
  }
  // Smoothed before it joins the car, so shading runs on across the cells of this panel but not
  // into its neighbours.
  car += panel.Smooth(60.f);
}

void AddBlock(Shape& car, Vec3 center, Vec3 size, const Surface& surface) {
  car += shapes::Box(size).Move(center).Paint(surface.color, surface.finish);
}

constexpr float kSillHeight = 0.2f;
constexpr float kArchGap = 0.06f;       ///< Between a tyre and its arch.
constexpr float kCornerLength = 0.32f;  ///< Over which the nose and the tail draw in.

/// Builds the right half of a car, and mirrors it.
class CarBuilder {
 public:
  CarBuilder(const CarShape& shape, bool near) : shape_(shape), near_(near), end_(shape.length / 2.f) {}

  MeshData Build() {
    AddShell();
    AddCabin();
    if (near_) AddFittings();
    if (!near_) AddFarFittings();
    // Whatever goes into `half_` after this is lost. The pieces below go into the whole: a centred
    // block would be doubled by the mirror, and the light bar is red on one side and blue on the
    // other.
    Shape whole = half_.Mirror();
    if (near_) AddMiddleFittings(whole);
    if (shape_.kind == CarKind::Police) AddLightBar(whole);
    return whole.Build();
  }

 private:
  // The bonnet's fall is squared, so it leaves the windscreen almost level and steepens to the
  // nose: halfway along, it has dropped a quarter of the way. The tail falls evenly. Alongside the
  // cabin the fraction is clamped to 0, which gives the belt height.
  float TopAt(float z) const {
    if (z > shape_.cabin.front)
      return Lerp(shape_.beltHeight, shape_.noseHeight, Square(InverseLerp(shape_.cabin.front, end_, z)));
    return Lerp(shape_.beltHeight, shape_.tailHeight, InverseLerp(shape_.cabin.rear, -end_, z));
  }

  // Over a wheel the edge follows a circle around the hub. With a wheel radius of 0.32 the arch
  // radius is 0.38, so the edge is at 0.32 + 0.38 = 0.70 above the axle and about 0.64 at 0.2 from
  // it. Elsewhere it is the sill, which rises by up to 0.08 over the last 0.5 at each end.
  float BottomAt(float z) const {
    const float fromAxle = std::min(std::abs(z - shape_.axles.front), std::abs(z - shape_.axles.rear));
    const float arch2 = Square(shape_.wheelRadius + kArchGap) - Square(fromAxle);
    const float overhang = 0.08f * InverseLerp(end_ - 0.5f, end_, std::abs(z));
    return near_ && arch2 > 0.f ? shape_.wheelRadius + std::sqrt(arch2) : kSillHeight + overhang;
  }

  std::vector<float> Stations() const {
    std::vector<float> stations{-end_, -end_ + kCornerLength, shape_.cabin.front, end_ - kCornerLength, end_};
    // A cabin that reaches into the tail's corner gets no section of its own there.
    if (shape_.cabin.rear > -end_ + kCornerLength) stations.push_back(shape_.cabin.rear);
    if (near_) {
      stations.insert(stations.end(), {-end_ + 0.08f, end_ - 0.08f});
      for (const float axle : {shape_.axles.rear, shape_.axles.front}) {
        // Shares of the arch radius. The pair at 0.97 and 1.01 straddles the point where the arch
        // meets the sill, so that the edge drops steeply there instead of sloping along the body.
        for (const float share : {-1.01f, -0.97f, -0.75f, -0.4f, 0.f, 0.4f, 0.75f, 0.97f, 1.01f})
          stations.push_back(axle + share * (shape_.wheelRadius + kArchGap));
      }
    }
    // Neighbouring sections are joined in this order, so unsorted ones would fold the shell back
    // over itself.
    std::ranges::sort(stations);
    return stations;
  }

  /// From the sill, over the shoulder, to the middle of the bonnet.
  std::vector<Vec3> SectionAt(float z) const {
    // Zero until the last 0.32 of either end, then up to 1, where the side has drawn in by 0.11
    // and the top has sunk by 0.03.
    const float corner = Square(InverseLerp(end_ - kCornerLength, end_, std::abs(z)));
    const float side = shape_.width / 2.f - 0.11f * corner;
    const float top = TopAt(z) - 0.03f * corner;
    const float bottom = BottomAt(z);
    // Over an arch the points above are pushed up so that they never cross: a bottom of 0.70 gives
    // a sill of 0.735, a next point of at least 0.74 and a shoulder of at least 0.75.
    const float sill = std::max(bottom + 0.035f, 0.33f);
    const Vec3 shoulder(side - 0.005f, std::max(top - 0.11f, sill + 0.015f), z);
    if (!near_)
      return {{side - 0.02f, bottom, z},
              {side, sill, z},
              shoulder,
              {side - 0.11f, top, z},
              {0.f, top + 0.04f, z}};
    return {{side - 0.02f, bottom, z},
            {side, sill, z},
            {side + 0.005f, std::max(shape_.beltHeight * 0.55f, sill + 0.005f), z},
            shoulder,
            {side - 0.045f, top - 0.03f, z},
            {side - 0.13f, top, z},
            {side * 0.45f, top + 0.035f, z},
            {0.f, top + 0.04f, z}};
  }

  // `z` is the middle of a cell, or the end itself for a cap, and a cell takes one surface whole,
  // so the limits really pick rows between stations. The far car has fewer rows and strips, hence
  // its own numbers. Of the near car's 7 strips the deck is the last two, and of the far car's 4
  // the last one.
  Surface ShellSurface(float z, size_t column, size_t columns) const {
    if (column == 0) return kTrim;
    const bool onDeck = column + (near_ ? 2 : 1) >= columns;
    if (shape_.kind == CarKind::Pickup && onDeck && z < shape_.cabin.rear && z > -end_ + 0.08f) return kTrim;
    if (shape_.kind == CarKind::Police &&
        (z > shape_.cabin.front || z < shape_.axles.rear + (near_ ? 0.4f : -0.3f)))
      return kPoliceBlue;
    return near_ && column == 1 ? kLowerPaint : kPaint;
  }

  void AddShell() {
    PanelRows rows;
    for (const float z : Stations()) rows.push_back(SectionAt(z));
    const size_t columns = rows.front().size() - 1;
    const Vec3 inside = kUp * 0.45f;
    AddPanel(half_, rows, inside, [&](size_t row, size_t column) {
      return ShellSurface((rows[row][0].z + rows[row + 1][0].z) / 2.f, column, columns);
    });
    // Closes the nose and the tail with a flat sheet from the end section to the middle plane,
    // where the mirrored half meets it.
    for (const std::vector<Vec3>& rim : {rows.front(), rows.back()}) {
      PanelRows cap{rim, rim};
      for (Vec3& point : cap[1]) point.x = 0.f;
      AddPanel(half_, cap, inside,
               [&](size_t, size_t column) { return ShellSurface(rim[0].z, column, columns); });
    }
  }

  /// `across` runs from the middle to the side, `up` from the belt to the roof, `along` from the back to the
  /// front.
  Vec3 CabinPoint(float across, float up, float along) const {
    // The sides lean in faster towards the roof: with 0.2, halfway up they are in by 0.08 and at
    // the top by the full 0.2.
    const float lean = shape_.kind == CarKind::Van ? 0.1f : 0.2f;
    // Pushes the middle of the windscreen forward by 0.12 and that of the rear screen back by
    // less, fading to nothing at the sides so that the corners still meet the side panels.
    const float bow =
        (1.f - Square(across)) * Lerp(shape_.tailHeight >= shape_.beltHeight ? -0.02f : -0.08f, 0.12f, along);
    // The foot is sunk 0.03 below the belt so that no gap opens above the shell. The top stops
    // 0.06 short of the roof's height, which the crown added in AddCabin makes up.
    return {across * (shape_.width / 2.f - 0.1f - lean * up * (0.6f + 0.4f * up)),
            Lerp(shape_.beltHeight - 0.03f, shape_.roofHeight - 0.06f, up),
            Lerp(Lerp(shape_.cabin.rear, shape_.roof.rear, up),
                 Lerp(shape_.cabin.front, shape_.roof.front, up), along) +
                bow};
  }

  /// Where pillars and side windows take turns, from the back.
  std::vector<float> Pillars() const {
    // Edges of the cells as shares of the cabin's length. Odd cells are glass, so the count must
    // be even for both ends to be pillars; the last case has windows from 0.12 to 0.47 and from
    // 0.51 to 0.955.
    switch (shape_.kind) {
      case CarKind::Van: return {0.f, 0.69f, 0.97f, 1.f};
      case CarKind::Coupe: return {0.f, 0.27f, 0.955f, 1.f};
      case CarKind::Pickup: return {0.f, 0.08f, 0.34f, 0.39f, 0.94f, 1.f};
      default: return {0.f, 0.12f, 0.47f, 0.51f, 0.955f, 1.f};
    }
  }

  template <class PointAt>
  static PanelRows Grid(const std::vector<float>& rows, const std::vector<float>& columns, PointAt pointAt) {
    PanelRows grid;
    for (const float row : rows) {
      grid.emplace_back();
      for (const float column : columns) grid.back().push_back(pointAt(row, column));
    }
    return grid;
  }

  void AddCabin() {
    const bool van = shape_.kind == CarKind::Van;
    const Vec3 inside = CabinPoint(0.f, 0.2f, 0.5f);
    // The middle one of the three bands is the glass, on the sides and the screens alike.
    const std::vector<float> heights{0.f, van ? 0.16f : 0.1f, van ? 0.78f : 0.93f, 1.f};
    const std::vector<float> widths =
        near_ ? std::vector{0.f, 0.5f, 0.91f, 1.f} : std::vector{0.f, 0.91f, 1.f};

    AddPanel(half_,
             Grid(heights, Pillars(), [&](float up, float along) { return CabinPoint(1.f, up, along); }),
             inside, [](size_t row, size_t column) { return row == 1 && column % 2 == 1 ? kGlass : kPaint; });
    for (const float along : {0.f, 1.f}) {
      AddPanel(half_,
               Grid(heights, widths, [&](float up, float across) { return CabinPoint(across, up, along); }),
               inside, [&](size_t row, size_t column) {
                 // The outermost column stays painted as the corner pillar, whether there are
                 // three columns or two.
                 return row == 1 && column + 2 < widths.size() ? kGlass : kPaint;
               });
    }
    const auto roofPoint = [&](float along, float across) {
      // The rim is not raised, because it has to coincide with the top row of the sides and
      // screens. Inside it the crown is 0.065 in the middle and about 0.04 at 0.91 of the way
      // across.
      const bool onEdge = along == 0.f || along == 1.f || across == 1.f;
      return CabinPoint(across, 1.f, along) + kUp * (onEdge ? 0.f : 0.065f - 0.03f * Square(across));
    };
    AddPanel(half_, Grid({0.f, 0.12f, 0.85f, 1.f}, widths, roofPoint), inside,
             [](size_t, size_t) { return kPaint; });
  }

  void AddFittings() {
    for (const auto& [lamp, lens] :
         {std::pair(shape_.Headlamp(), kHeadlamp), {shape_.TailLamp(), kTailLamp}}) {
      AddBlock(half_, lamp, kLampSize, lens);
      AddBlock(half_, lamp + kSignalOffset, kSignalSize, kSignal);
    }
    const float side = shape_.width / 2.f;
    const Surface& mirror = shape_.kind == CarKind::Police ? kPoliceBlue : kPaint;
    AddBlock(half_, {side + 0.01f, shape_.beltHeight + 0.08f, shape_.cabin.front - 0.3f},
             {0.22f, 0.12f, 0.09f}, mirror);
    const std::vector<float> pillars = Pillars();
    // A handle for each side window, just below the belt and 0.25 ahead of the window's rear edge.
    // The step of 2 follows the odd glass cells.
    for (size_t window = 1; window + 1 < pillars.size(); window += 2) {
      const float z = CabinPoint(1.f, 0.f, pillars[window]).z + 0.25f;
      AddBlock(half_, {side - 0.005f, shape_.beltHeight - 0.14f, z}, {0.04f, 0.035f, 0.17f}, kTrim);
    }
    if (shape_.kind == CarKind::Coupe) {
      AddBlock(half_, {0.5f, shape_.tailHeight + 0.08f, -end_ + 0.22f}, {0.04f, 0.16f, 0.14f}, kTrim);
      // Centred at 0.41 and 0.82 wide, it starts at x = 0, so the mirrored half completes the
      // spoiler without a gap.
      AddBlock(half_, {0.41f, shape_.tailHeight + 0.17f, -end_ + 0.18f}, {0.82f, 0.035f, 0.28f}, kPaint);
    }
    if (shape_.kind == CarKind::Hatchback || shape_.kind == CarKind::Van) {
      const Vec3 rail = CabinPoint(0.8f, 1.f, 0.48f) + kUp * 0.075f;
      AddBlock(half_, rail, {0.04f, 0.05f, (shape_.roof.front - shape_.roof.rear) * 0.7f}, kTrim);
    }
  }

  void AddMiddleFittings(Shape& whole) const {
    // The floor, which also closes the wheel arches.
    AddBlock(whole, kUp * 0.48f,
             {shape_.width - 2.f * kTyreWidth - 0.06f, 0.58f, shape_.axles.front - shape_.axles.rear + 0.9f},
             kShadow);
    const Vec3 lamp = shape_.Headlamp();
    // Fills the space between the headlamps, less 0.03 on either side.
    AddBlock(whole, {0.f, lamp.y - 0.02f, end_}, {2.f * lamp.x - kLampSize.x - 0.06f, 0.17f, 0.04f}, kShadow);
    for (const float end : {-end_, end_}) {
      AddBlock(whole, {0.f, 0.37f, end}, {shape_.width - 0.26f, 0.15f, 0.14f},
               shape_.kind == CarKind::Pickup ? kAlloy : kTrim);
      // The front plate sits on the bumper and is deeper than it, 0.17 against 0.14, so it shows
      // 0.015 in front. The rear one hangs below the tail lamps.
      AddBlock(whole, {0.f, end > 0.f ? 0.37f : shape_.TailLamp().y - 0.14f, end},
               {0.42f, 0.11f, end > 0.f ? 0.17f : 0.04f}, kPlate);
    }
  }

  void AddFarFittings() {
    // `half_` holds the right side, so these must be the right-hand hubs; the mirror supplies the
    // others.
    for (const int wheel : {1, 3}) {
      const auto disc = [&](float share, float out, int sides, const Surface& surface) {
        half_ += shapes::Floor(outlines::Circle(shape_.wheelRadius * share, sides))
                     .Stand(shape_.Hub(wheel) + kRight * (kTyreWidth / 2.f + out), kRight)
                     .Paint(surface.color, surface.finish);
      };
      // The tyre is drawn 1.08 times too large because the flats of a ten-sided disc lie at 0.95
      // of its radius, which brings them back to about 1.03. The hub disc lies 0.015 further out,
      // so the two do not flicker.
      disc(1.08f, 0.005f, 10, kRubber);
      disc(0.6f, 0.02f, 7, kAlloy);
      AddBlock(half_, shape_.Hub(wheel), {kTyreWidth - 0.04f, 2.f * shape_.wheelRadius, shape_.wheelRadius},
               kRubber);
    }
    AddBlock(half_, shape_.Headlamp(), kLampSize, kHeadlamp);
    AddBlock(half_, shape_.TailLamp(), kLampSize, kTailLamp);
  }

  void AddLightBar(Shape& whole) const {
    const Vec3 bar = CabinPoint(0.f, 1.f, 0.55f) + kUp * 0.14f;
    AddBlock(whole, bar + kDown * 0.06f, {1.16f, 0.07f, 0.26f}, kTrim);
    // Each beacon spans 0.05 to 0.55 from the middle, within the base's half width of 0.58.
    AddBlock(whole, bar + kLeft * 0.3f, {0.5f, 0.11f, 0.22f}, kRedBeacon);
    AddBlock(whole, bar + kRight * 0.3f, {0.5f, 0.11f, 0.22f}, kBlueBeacon);
  }

  // Held by reference, so the shape must outlive the builder; both callers build and drop it in
  // one expression.
  const CarShape& shape_;
  bool near_;
  float end_;
  Shape half_;
};

}  // namespace

MeshData CarBodyMesh(const CarShape& shape) { return CarBuilder(shape, true).Build(); }

MeshData FarCarMesh(const CarShape& shape) { return CarBuilder(shape, false).Build(); }

MeshData CarWheelMesh() {
  constexpr int kSides = 12;  // Four spokes, each two sides wide.
  constexpr float kRim = 0.68f;
  const auto betweenSpokes = [](Vec3 centre, Vec3) {
    const float radius = Length(Flat(centre));
    // Twelve sides make three to a quarter turn: the first 30 degrees of every 90 go dark and the
    // other two sides are a spoke. Faces of the outer ring lie beyond 0.56 and stay bright.
    return radius < 0.56f && Repeat(Atan2Deg(centre.z, centre.x), 90.f) < 30.f;
  };
  Shape rim = shapes::Lathe({{kRim, 0.5f}, {0.58f, 0.45f}, {0.f, 0.5f}}, kSides)
                  .Paint(kAlloy.color, kAlloy.finish)
                  .PaintWhere(betweenSpokes, kShadow.color)
                  .Stand(kZero, kRight)
                  .Mirror();
  // The tread already reaches from -0.5 to 0.5, so unlike the rim it is not mirrored.
  rim += shapes::Lathe({{kRim, -0.5f}, {1.f, -0.46f}, {1.f, 0.46f}, {kRim, 0.5f}}, kSides)
             .Paint(kRubber.color, kRubber.finish)
             .Stand(kZero, kRight);
  return rim.Build();
}

MeshData CarLampMesh() { return shapes::Box(kOne).Finish(finishes::kLamp).Build(); }

}  // namespace ks::content
