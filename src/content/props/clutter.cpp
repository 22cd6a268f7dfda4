/*
 * Models four props out of the basic solids, colouring each part before it is joined to the rest.
 * Repeated parts are made once and then copied by Repeat, Mirror and Radial, and painted bands
 * come from painting everything above a height and then painting over the upper part again.
 */
#include "content/props/clutter.h"

#include "content/modelling/shapes.h"

namespace ks::content::clutter {

Shape Cone() {
  Shape cone = shapes::Cone({0, 0.05f, 0}, {0, kConeSize.y, 0}, 0.19f, 0.035f).Paint(palette::kOrange);
  // The order matters: the second call covers the top of the first, which leaves a white band from
  // 0.36 to 0.56.
  cone.PaintBeyond({0, 0.36f, 0}, kUp, palette::kWhite).PaintBeyond({0, 0.56f, 0}, kUp, palette::kOrange);
  return cone + shapes::Block({-0.25f, 0, -0.25f}, {0.25f, 0.05f, 0.25f}).Paint(palette::kRubber);
}

Shape Crate() {
  Shape battens = shapes::Beam({0.46f, 0, 0.46f}, {0.46f, 1, 0.46f}, {0.12f, 0.12f});
  battens += shapes::Beam({-0.42f, 0.1f, 0.47f}, {0.42f, 0.9f, 0.47f}, {0.04f, 0.12f});
  battens += shapes::Box({0.8f, 0.12f, 0.1f}).Move({0, 0.06f, 0.46f}).Repeat(2, {0, 0.88f, 0});
  // The battens so far belong to one side: a corner post, a diagonal and two rails. Four turns
  // about the upright axis complete the crate.
  return battens.Radial(4).Paint(palette::kWood.Shaded(0.8f)) +
         shapes::Box(Vec3(0.92f)).Move({0, 0.5f, 0}).Paint(palette::kWood);
}

Shape Drum(Rgba color) {
  constexpr float kRadius = 0.33f;
  // The profile starts and ends on the axis, so there is no hole to cap. Its last points step
  // inwards and down, which sinks the lid 0.04 below the rim.
  Shape drum = shapes::Lathe({{0, 0}, {kRadius, 0}, {kRadius, 1}, {0.3f, 1}, {0.3f, 0.96f}, {0, 0.96f}}, 10)
                   .Paint(color);
  drum.PaintBeyond({0, 0.36f, 0}, kUp, palette::kWhite).PaintBeyond({0, 0.64f, 0}, kUp, color);
  return drum.DarkenFeet(0.25f, 0.25f);
}

Shape Container(Rgba color) {
  const Vec3 half = kContainerSize * 0.5f;
  Shape box = shapes::Box(kContainerSize - 0.1f).Paint(color);
  // Ribs are painted on: real ones would be most of a harbour's triangles.
  const float x = half.x - 0.04f;
  const float top = half.y - 0.2f;
  Shape rib =
      shapes::Quad({x, -top, 0}, {x, top, 0}, {x, top, 0.3f}, {x, -top, 0.3f}).Move({0, 0, 0.6f - half.z});
  box += rib.Repeat(15, {0, 0, 0.75f}).Mirror().Paint(color.Shaded(0.8f));
  Shape posts = shapes::Box({0.2f, kContainerSize.y, 0.2f})
                    .Move({half.x - 0.1f, 0, half.z - 0.1f})
                    .Paint(color.Shaded(0.7f));
  posts += shapes::Box({0.06f, 2.3f, 0.06f}).Move({0.3f, 0, half.z - 0.03f}).Paint(palette::kSteel);
  // One corner post and one door bar are mirrored across the width and then turned to the far end.
  box += posts.Mirror().Radial(2);
  return box.Move({0, half.y, 0}).DarkenFeet(0.7f, 0.25f);
}

}  // namespace ks::content::clutter
