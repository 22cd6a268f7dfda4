#pragma once

#include <vector>

#include "content/bikes/bike_model.h"
#include "content/modelling/shapes.h"

/// The parts bin that all bikes are put together from. Everything is modelled in the body's space.
namespace ks::content::workshop {

enum Slot { kPaint, kParts, kRims, kTyres, kTailLamp };
/// The last two stay with the body until it is wrecked.
enum Bone { kBody, kSteering, kSlider, kSwingarm, kFrontWheel, kRearWheel, kExhaust, kSaddle, kBoneCount };

inline constexpr float kWheelRadius = 0.32f;
inline constexpr float kRake = 24.f;
inline constexpr Vec3 kFrontAxle{0.f, kWheelRadius, 0.7f};
inline constexpr Vec3 kRearAxle{0.f, kWheelRadius, -0.7f};
inline constexpr Vec3 kSwingarmPivot{0.f, 0.41f, -0.17f};

/// The point of the steering axis at that height, moved `x` to the right.
Vec3 OnFork(float height, float x = 0.f);

/// What a part is made of.
struct Stuff {
  Rgba color;
  Finish finish;
  Slot slot = kParts;
};

inline constexpr Stuff kBodywork{kWhite, {.gloss = 1.f, .metal = 1.f}, kPaint};
inline constexpr Stuff kRimMetal{kWhite, {.gloss = 1.f, .metal = 1.f}, kRims};
inline constexpr Stuff kRubber{kWhite, finishes::kSatin, kTyres};
inline constexpr Stuff kPlastic{Rgba::Hex(0x2a2c33), finishes::kSatin};
inline constexpr Stuff kBlackGloss{Rgba::Hex(0x191a20), finishes::kLacquer};
inline constexpr Stuff kWhiteGloss{palette::kWhite, finishes::kLacquer};
inline constexpr Stuff kLeather{Rgba::Hex(0x25252b), {.gloss = 0.2f}};
inline constexpr Stuff kIron{Rgba::Hex(0x4a4d57), {.gloss = 0.5f, .metal = 0.4f}};
inline constexpr Stuff kAlloy{Rgba::Hex(0xb8bcc6), finishes::kBrushed};
inline constexpr Stuff kChrome{Rgba::Hex(0xe6e9f0), {.gloss = 1.f, .metal = 0.9f}};
inline constexpr Stuff kGold{Rgba::Hex(0xe8b03a), {.gloss = 0.8f, .metal = 0.7f}};
inline constexpr Stuff kRedMetal{palette::kRed, finishes::kLacquer};
inline constexpr Stuff kSmokedGlass{Rgba::Hex(0x2c4666), finishes::kGlass};
inline constexpr Stuff kLampGlass{Rgba::Hex(0xfff6dc), finishes::kLamp};
inline constexpr Stuff kAmber{Rgba::Hex(0xff9a1c), {.gloss = 0.6f, .glow = 0.35f}};
inline constexpr Stuff kRedLens{Rgba::Hex(0xf0201c), finishes::kLamp, kTailLamp};

/// A cut across a tank, seat or fairing.
struct Section {
  float z = 0.f;
  float top = 0.f;
  float bottom = 0.f;
  float halfWidth = 0.f;
  float shoulder = 0.6f;  ///< How far up it is widest.
  float crown = 0.5f;     ///< The width of its top, as a share of the whole.
};

struct Wheels {
  enum Spokes { kWire, kSplitFive, kTenBlade, kSixStar, kSolid };
  Spokes spokes = kSplitFive;
  float frontWidth = 0.125f;
  float rearWidth = 0.185f;
  bool twinDiscs = true;
};

struct Cockpit {
  float clampHeight = 0.93f;  ///< Of the upper fork clamp.
  Stuff forkTubes = kGold;
  Stuff bars = kPlastic;
  enum Mirrors { kNone, kAngular, kRound } mirrors = kAngular;
};

/// A bike being put together, in full or as the cheap model for a distance.
class Bike {
 public:
  Bike(const BikeMounts& bikeMounts, bool isNear) : mounts(bikeMounts), near_(isNear) {}

  void Add(Shape shape, const Stuff& stuff, Bone bone = kBody);
  /// Left out of the far model.
  void Detail(Shape shape, const Stuff& stuff, Bone bone = kBody);
  Shape Finish();

  // Shapes that are coarser from afar.
  Shape Creased(const std::vector<Section>& sections) const;
  Shape Rounded(const std::vector<Section>& sections) const;
  Shape Pipe(const Path& corners, float radius) const;
  Shape Barrel(Vec3 from, Vec3 to, float radius, float endRadius = 0.f) const;
  /// A panel on both sides from its outline in (z, y). Its face lies at `x`, and `flare` further out for each
  /// metre forward.
  Shape Panels(const Outline& side, float x, float thickness, float flare = 0.f) const;
  /// A mudguard round an axle between two angles, counted from straight ahead over the top.
  Shape Mudguard(Vec3 axle, float from, float to, float width, float skirt) const;

  // running_gear.cpp
  void AddWheels(const Wheels& wheels);
  void AddCockpit(const Cockpit& cockpit);
  void AddSwingarm(const Stuff& arm, float depth);
  void AddPegs();
  /// The hanger under the tail, with number plate and indicators.
  void AddPlate(Vec3 from);

  // power_unit.cpp
  void AddInlineEngine(float width, int headers, const Stuff& covers);
  void AddVeeEngine(const Stuff& cases);
  /// A can that ends at `outlet`, fed by a pipe from under the engine.
  void AddSilencer(const Pose& outlet, float length, float radius, const Stuff& can);

  const BikeMounts& mounts;

 private:
  int Sides(int inFull) const { return near_ ? inFull : std::max(4, inFull * 3 / 8); }
  void AddWheel(Bone bone, float width, const Wheels& wheels);
  /// The rev bar, speed and gear on the instrument screen, which faces the rider from `dash`.
  void AddDashReadout(const Pose& dash);

  bool near_;
  Shape model_;
};

/// One of the catalogue's bikes.
struct Design {
  std::string_view id;
  BikeMounts mounts;
  void (*build)(Bike& bike);
};

// The parts of a wheel `width` wide that are the same on every bike, whatever its spokes, about an axle
// through the origin along x: the tyre, which wears the tyre's texture, and the rim's hoop inside it, which
// wears the rim colour.
Shape TyreShape(float width, int sides, bool isNear = true);
Shape RimHoopShape(float width, int sides);

/// An exhaust's mouth, aimed backwards and `rise` degrees up.
Pose Outlet(Vec3 position, float rise, float splay = 0.f);

// The family's plain bike, then its fierce one.
std::vector<Design> NakedBikes();
std::vector<Design> Supermotos();
std::vector<Design> Cruisers();
std::vector<Design> Superbikes();

}  // namespace ks::content::workshop
