// The flyover's parapets, underside and supports. Its road is laid with all the others.
#include "content/city/scenery.h"
#include "content/modelling/shapes.h"

namespace ks::content::city {
namespace {

constexpr float kDeckHalfWidth = kKerbTop;
constexpr float kDeckDepth = 1.1f;
constexpr float kParapetHeight = 1.1f;
constexpr float kLeastHeadroom = 4.2f;  ///< Lower than this, the deck lies on a wall.
constexpr float kPylonHeight = 58.f;

/// The right half of the cross-section, from the road over the parapet and back underneath.
Shape HalfDeck(const Path& line) {
  Path foot = Beside(line, kDeckHalfWidth + 0.5f, -kDeckDepth);
  Path keel = Beside(line, 0.f, -kDeckDepth);
  for (size_t i = 0; i < line.size(); ++i) {
    if (keel[i].y < kLeastHeadroom) foot[i].y = keel[i].y = -0.1f;
  }
  const Path inner = Beside(line, kDeckHalfWidth, kParapetHeight);
  const Path outer = Beside(line, kDeckHalfWidth + 0.5f, kParapetHeight);
  const Path fascia = Beside(line, kDeckHalfWidth + 0.5f);
  return Band(Beside(line, kDeckHalfWidth), inner, palette::kConcrete.Shaded(0.8f), palette::kWhite) +
         Band(inner, outer, palette::kRed) + Band(outer, fascia, palette::kRed) +
         Band(fascia, foot, palette::kConcrete, palette::kConcrete.Shaded(0.8f)) +
         Band(foot, keel, palette::kConcrete);
}

/// A portal with a fan of stays to either side, about a point of the deck.
void AddPylon(Scenery& scenery, const Path& line, float along) {
  const Vec3 centre = Flat(PoseAlong(line, along).position);
  for (const float side : {-1.f, 1.f}) {
    const Vec3 foot = centre + kRight * (side * 11.f);
    const Vec3 top = centre + Vec3(side * 7.f, kPylonHeight, 0.f);
    scenery.structures += shapes::Beam(foot, top, {2.2f, 2.6f}).Paint(palette::kRed).DarkenFeet(8.f);
    scenery.AddSolid(shapes::Block(foot - Vec3(1.2f, 0.f, 1.3f), foot + Vec3(1.2f, 6.f, 1.3f)));
    for (const float reach : {-56.f, -42.f, -28.f, -14.f, 14.f, 28.f, 42.f, 56.f}) {
      const Vec3 anchor =
          PoseAlong(line, along + reach).position + Vec3(side * (kDeckHalfWidth + 0.3f), 1.f, 0.f);
      scenery.structures += shapes::Rod(anchor, Lerp(foot, top, 0.68f + std::abs(reach) * 0.005f), 0.14f, 3)
                                .Paint(palette::kWhite);
    }
  }
  for (const float height : {7.f, 36.f, kPylonHeight - 3.f}) {
    const float width = 2.f * Lerp(11.f, 7.f, height / kPylonHeight);
    scenery.structures +=
        shapes::Box({width, 2.2f, 1.8f}).Move(centre + kUp * height).Paint(palette::kRed.Shaded(0.9f));
  }
}

}  // namespace

void AddFlyover(Scenery& scenery) {
  const Path& whole = TheLayout().flyover;
  // The parapets begin where the road has left the ground.
  const Path south(whole.begin() + 2, whole.end() - 2);
  const Shape deck = HalfDeck(south) + HalfDeck({south.rbegin(), south.rend()});
  scenery.structures += deck;
  scenery.barriers += deck;
  // Over each way through to the pier.
  for (const auto& [z, name] :
       {std::pair(-kPitch, "STUNT YARD"), {0.f, "STUNT YARD"}, {kPitch, "CARGO PIER"}}) {
    Shape sign = shapes::Box({17.f, 2.8f, 0.3f}).Paint(palette::kNavy);
    sign +=
        shapes::Lettering(name, 1.6f, 0.22f).Move(kForward * -0.2f).Paint(palette::kYellow, {.glow = 0.4f});
    const Vec3 deckCentre = PoseAlong(whole, LengthOf(whole) / 2.f - z).position;
    scenery.details += sign.Rotate(Vec3(0.f, 90.f, 0.f)).Move(deckCentre - kRight * (kDeckHalfWidth + 0.8f));
  }
  for (const float offset : {-kPitch / 2.f, kPitch / 2.f})
    AddPylon(scenery, whole, LengthOf(whole) / 2.f + offset);
}

}  // namespace ks::content::city
