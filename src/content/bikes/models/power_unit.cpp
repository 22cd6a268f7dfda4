/*
 * Adds the engines and silencers that the bike builders share. Engine parts are modelled upright
 * and then tilted by one pose per cylinder block, so fins and covers follow their block. The
 * inline engine's headers gather near x 0.06 and y 0.17, the same place where a silencer on the
 * right starts its link pipe.
 */
#include "content/bikes/models/workshop.h"

namespace ks::content::workshop {

// `width` is that of the cases; the round covers stand up to 35 mm further out on each side. They
// start 10 mm inside the wall, so no gap shows.
void Bike::AddInlineEngine(float width, int headers, const Stuff& covers) {
  const float side = width / 2;
  const Outline cases = {{-0.16f, 0.27f}, {0.02f, 0.2f},  {0.2f, 0.23f},
                         {0.25f, 0.42f},  {0.04f, 0.52f}, {-0.16f, 0.5f}};
  Add(shapes::ExtrudeSide(cases, width, near_ ? 0.025f : 0.f), kIron);
  Detail(Barrel({side - 0.01f, 0.37f, -0.03f}, {side + 0.035f, 0.37f, -0.03f}, 0.095f, 0.078f).Mirror(),
         covers);
  Detail(Barrel({side - 0.01f, 0.335f, 0.135f}, {side + 0.028f, 0.335f, 0.135f}, 0.058f, 0.045f).Mirror(),
         kAlloy);

  const Pose block{{0.f, 0.44f, 0.12f}, Euler(18.f, 0.f, 0.f)};
  Add(shapes::Block({0.02f - side, 0.f, -0.2f}, {side - 0.02f, 0.26f, 0.08f}).Transform(block), kPlastic);
  // Five fins at local heights 0.05 to 0.154. They are 40 mm wider than the block, so 20 mm shows
  // on each side.
  Detail(shapes::Box({width, 0.01f, 0.19f}).Move(kUp * 0.05f).Repeat(5, kUp * 0.026f).Transform(block),
         kAlloy);
  Detail(shapes::Box({width + 0.01f, 0.06f, 0.2f}, 0.018f).Move(kUp * 0.205f).Transform(block), covers);
  Detail(shapes::Box({0.3f, 0.24f, 0.035f}, 0.008f).Rotate(Vec3(12.f, 0.f, 0.f)).Move({0.f, 0.63f, 0.335f}),
         kLeather);

  for (int i = 0; i < headers; ++i) {
    // Centres the row on x 0: three headers stand at -0.07, 0 and 0.07, two at -0.035 and 0.035.
    // The casts matter, as integer division would turn the half step for two headers into 0. At
    // the rear the spread shrinks to 0.3 of that around x 0.06.
    const float x = (static_cast<float>(i) - static_cast<float>(headers - 1) / 2) * 0.07f;
    Detail(Pipe({{x, 0.54f, 0.22f}, {x, 0.47f, 0.33f}, {x, 0.18f, 0.25f}, {0.06f + x * 0.3f, 0.17f, -0.1f}},
                0.021f),
           {Rgba::Hex(0xd8b88c), finishes::kBrushed});
  }
}

void Bike::AddVeeEngine(const Stuff& cases) {
  Add(shapes::Box({0.26f, 0.2f, 0.5f}, near_ ? 0.04f : 0.f).Move({0.f, 0.29f, 0.03f}), kIron);
  Detail(Barrel({0.12f, 0.3f, 0.12f}, {0.17f, 0.3f, 0.12f}, 0.095f, 0.07f).Mirror(), cases);
  Detail(Barrel({0.12f, 0.3f, -0.1f}, {0.165f, 0.3f, -0.1f}, 0.075f, 0.055f).Mirror(), cases);
  for (const float lean : {-26.f, 26.f}) {
    // Both cylinders lean from the same foot, 26 degrees each way, for a 52 degree vee.
    const Pose pot{{0.f, 0.32f, 0.09f}, Euler(lean, 0.f, 0.f)};
    Add(Barrel(kZero, kUp * 0.33f, 0.066f).Transform(pot), kLeather);
    Detail(shapes::Box({0.2f, 0.009f, 0.16f}).Move(kUp * 0.11f).Repeat(7, kUp * 0.027f).Transform(pot),
           kAlloy);
    Detail(shapes::Box({0.21f, 0.06f, 0.16f}, 0.02f).Move(kUp * 0.32f).Transform(pot), cases);
  }
  Detail(Barrel({0.09f, 0.54f, 0.09f}, {0.18f, 0.54f, 0.09f}, 0.08f, 0.066f), kChrome);
}

void Bike::AddSilencer(const Pose& outlet, float length, float radius, const Stuff& can) {
  // Gives the point so many metres upstream of the outlet, along its own axis; negative values lie
  // beyond the tip.
  const auto before = [&outlet](float metres) { return outlet.TransformPoint(kBack * metres); };
  Add(Barrel(before(length), before(0.04f), radius * 0.78f, radius), can, kExhaust);
  Detail(Barrel(before(0.04f), before(0.f), radius * 1.02f, radius * 0.76f),
         can.color == kChrome.color ? kChrome : kPlastic, kExhaust);
  Detail(Barrel(before(0.01f), before(-0.012f), radius * 0.55f), kAlloy, kExhaust);
  // Ends 2 mm beyond the alloy ring and is narrower, so its black face shows as the bore.
  Detail(Barrel(before(0.f), before(-0.014f), radius * 0.43f), {kBlack, finishes::kMatt}, kExhaust);
  Detail(Barrel(before(length + 0.06f), before(length), 0.024f, radius * 0.78f), kAlloy, kExhaust);

  const Vec3 inlet = before(length + 0.1f);
  // The link pipe starts at z 0 and passes z -0.17, so with an inlet this far forward it would
  // double back on itself.
  if (inlet.z > -0.05f) return;
  const float side = Sign(inlet.x);
  Detail(Pipe({{side * 0.06f, 0.17f, 0.f},
               {side * 0.09f, std::max(0.18f, inlet.y - 0.3f), -0.17f},
               inlet,
               before(length)},
              0.023f),
         kAlloy);
}

}  // namespace ks::content::workshop
