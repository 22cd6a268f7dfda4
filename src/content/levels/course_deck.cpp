/*
 * Builds the geometry of one unbroken stretch of road by joining each station's cross-section to
 * the next. A section is given by corners of its right half, which Band repeats on the left. Piece
 * i runs from station i - 1 to station i and takes its rails and kicker flags from the latter.
 * Model, end faces and solid each trace the section themselves, so a change to it must keep them
 * in step.
 */
#include "content/levels/course_deck.h"

#include "content/levels/course_props.h"
#include "content/modelling/shapes.h"

namespace ks::content {
namespace {

// The kerb lies inside a station's width and the rail outside it: a width of 12 m leaves 10.4 m of
// plain deck, and the whole is 12.8 m across.
constexpr float kKerb = 0.8f;
constexpr float kRailHeight = 1.f;
constexpr float kRailWidth = 0.4f;
constexpr float kEdgeDepth = 0.9f;
constexpr float kKeelDepth = 2.4f;

/// A corner of the right half of the cross-section: a share of the half width, plus metres, and a height.
struct Corner {
  float share;
  float out = 0.f;
  float up = 0.f;

  Vec3 On(const Station& station, float side) const {
    // `side` is 1 or -1. On a road 12 m wide, {1, -0.8} lies 5.2 m from the middle and {0.3} lies
    // 1.8 m from it.
    return station.At(side * (share * station.width / 2.f + out), up);
  }
};

/// The faces between two corners along one piece, on both sides. Go round the section clockwise.
Shape Band(const Station& from, const Station& to, Corner a, Corner b) {
  // The left side lists its corners the other way round, because mirroring flips the winding and
  // would turn its faces inwards.
  return shapes::Quad(a.On(from, 1.f), a.On(to, 1.f), b.On(to, 1.f), b.On(from, 1.f)) +
         shapes::Quad(b.On(from, -1.f), b.On(to, -1.f), a.On(to, -1.f), a.On(from, -1.f));
}

Shape EndFace(const Station& at) {
  const float half = at.width / 2.f + kRailWidth;
  return shapes::Extrude({{-half, -0.01f},
                          {half, -0.01f},
                          {half, -kEdgeDepth},
                          {half * 0.3f, -kKeelDepth},
                          {-half * 0.3f, -kKeelDepth},
                          {-half, -kEdgeDepth}},
                         0.1f)
      .Transform(at.ToPose());
}

Shape Rails(const Station& from, const Station& to) {
  return Band(from, to, {1.f}, {1.f, 0.f, kRailHeight}) +
         Band(from, to, {1.f, 0.f, kRailHeight}, {1.f, kRailWidth, kRailHeight}) +
         Band(from, to, {1.f, kRailWidth, kRailHeight}, {1.f, kRailWidth});
}

}  // namespace

Shape DeckModel(const Stretch& stretch, const CourseLook& look) {
  const Finish lit{.glow = look.glow};
  Shape model = (EndFace(stretch.front()) + EndFace(stretch.back())).Paint(palette::kYellow, lit);
  for (size_t i = 1; i < stretch.size(); ++i) {
    const auto band = [&](Corner a, Corner b) { return Band(stretch[i - 1], stretch[i], a, b); };
    const Station& station = stretch[i];
    const bool isOdd = i % 2 == 1;
    const Rgba deck = station.isKicker ? look.accent : look.deck;
    // From here the bands go from the middle of the deck round to the middle of the underside.
    // Each starts at the corner where the last one ended, which keeps the skin closed.
    model += band({0.f}, {1.f, -kKerb}).Paint(deck.Shaded(isOdd ? 1.f : 0.93f));
    model += band({1.f, -kKerb}, {1.f, kRailWidth}).Paint(isOdd ? look.accent : palette::kWhite, lit);
    model += band({1.f, kRailWidth}, {1.f, kRailWidth, -kEdgeDepth}).Paint(look.accent, lit);
    model += band({1.f, kRailWidth, -kEdgeDepth}, {0.3f, 0.f, -kKeelDepth}).Paint(look.frame);
    model += band({0.3f, 0.f, -kKeelDepth}, {0.f, 0.f, -kKeelDepth}).Paint(look.frame);
    if (station.rails)
      model += Rails(stretch[i - 1], station).Paint(i % 6 < 5 ? look.accent : palette::kWhite, lit);
  }
  return model;
}

Shape DeckPaint(const Stretch& stretch) {
  Shape paint;
  for (size_t i = 1; i < stretch.size(); ++i) {
    const Station& station = stretch[i];
    if (i % (station.isKicker ? 2 : 3) != 0) continue;
    const auto at = [&](float right, float along) {
      return Lerp(stretch[i - 1].At(right, 0.03f), station.At(right, 0.03f), along);
    };
    // Arms of 1.68 m on a road 12 m wide, or 4.32 m on a kicker. The tip lies half a piece further
    // along than the arm ends, so the chevron points the way to ride.
    const float arm = station.width * (station.isKicker ? 0.36f : 0.14f);
    paint += shapes::Quad(at(0.f, 0.5f), at(0.f, 0.72f), at(arm, 0.22f), at(arm, 0.f)) +
             shapes::Quad(at(-arm, 0.f), at(-arm, 0.22f), at(0.f, 0.72f), at(0.f, 0.5f));
  }
  return paint.Paint(palette::kWhite);
}

Shape DeckSupports(const Stretch& stretch, const CourseLook& look) {
  const float spacing = course_props::SupportSpacing(look);
  Shape supports;
  // Lets the first support come after only 6 m of road.
  float sinceLast = spacing - 6.f;
  for (size_t i = 1; i < stretch.size(); ++i) {
    const Station& station = stretch[i];
    sinceLast += Distance(stretch[i - 1].position, station.position);
    // Tested two stations before the last: with a spacing of 70 m, a support is added there if the
    // one before is more than 35 m back.
    const bool endsUnheld = i + 3 == stretch.size() && sinceLast > spacing / 2.f;
    if (sinceLast < spacing && !endsUnheld) continue;
    sinceLast = 0.f;
    // Turned by the yaw alone, so that supports stay upright under a slope.
    supports += course_props::Support(look, station.width, station.position.y, static_cast<int>(i))
                    .Transform(Pose{station.position, Euler(0.f, station.yaw, 0.f)});
  }
  return supports;
}

Shape DeckSolid(const Stretch& stretch) {
  Shape solid;
  for (size_t i = 1; i < stretch.size(); ++i) {
    solid += Band(stretch[i - 1], stretch[i], {0.f}, {1.f, kRailWidth});
    if (stretch[i].rails) solid += Rails(stretch[i - 1], stretch[i]);
  }
  return solid;
}

}  // namespace ks::content
