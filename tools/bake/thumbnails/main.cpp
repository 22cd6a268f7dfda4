// Renders a picture of every item of the catalogues from its real model, and of every level.
#include <iostream>

#include "bake/thumbnails/photographer.h"
#include "bake/thumbnails/postcards.h"
#include "bake/thumbnails/swatches.h"
#include "content/bikes/show_bike.h"
#include "content/content.h"
#include "content/modelling/shapes.h"
#include "content/riders/riders.h"
#include "engine/core/assets.h"
#include "engine/engine.h"
#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"

namespace ks::bake {
namespace {

using content::AddShowBike;
using content::BikeMaterials;

// The initialisers follow Framing's field order: eye, subject, field of view, size, outdoors.
// Framings that stop at the third value keep the default size of 256 by 256 and stay indoors.
constexpr Framing kWholeBike{{4.6f, 1.3f, 2.5f}, {0.f, 0.56f, 0.03f}, 15.5f, {512, 320}};
constexpr Framing kSwatch{kSwatchEye, kSwatchSubject, 21.5f};
constexpr Framing kGlow{{2.f, 1.55f, 1.2f}, {0.f, 0.02f, 0.f}, 26.f};
constexpr Framing kWheel{{3.f, 0.55f, 1.7f}, {0.f, 0.f, 0.f}, 12.5f};
// Further round, so that more of the hoop's inside shows its colour.
constexpr Framing kRim{{2.3f, 1.15f, 2.3f}, {0.f, 0.f, 0.f}, 12.f};
// The smoke trails behind the wheel and down to the ground, to the left of the picture.
constexpr Framing kSmoke{kWheel.eye, {0.f, -0.07f, -0.26f}, 19.5f};
constexpr Framing kPortrait{{1.3f, 1.6f, 3.4f}, {0.f, 1.36f, 0.f}, 16.f};

// Parses the catalogue's JSON file under data/ and hands each entry of its list to the action,
// with the resource folder ending in a slash and the entry's id. The item lives in the local
// `file` and the folder is a temporary, so an action must not store references to them.
template <class Action>
void ForEachItem(std::string_view catalogue, Action action) {
  const Json file =
      Assets::RequireJson(fmt::format("data/{}.json", catalogue), [](const Json& json) { return json; });
  for (const Json& item : file["list"].Items())
    action(item, file.Get("resoucePath", "Vehicles") + "/", item["id"].AsText());
}

// A flat ring with a bar across it, for the entry that puts nobody there. The bar ends at 0.17 on
// both x and z, and 0.17 times the square root of two is 0.24, so it just reaches the ring.
void AddNothingSign(Node& root) {
  content::Shape sign = content::shapes::Torus(0.24f, 0.03f, 32) +
                        content::shapes::Rod({-0.17f, 0.f, -0.17f}, {0.17f, 0.f, 0.17f}, 0.03f);
  sign.Stand(kPortrait.subject, kPortrait.eye - kPortrait.subject).Paint(content::palette::kSteel);
  root.Add<MeshRenderer>(sign.BuildMesh(), content::materials::Matt());
}

// Puffs live 0.7 s and 70 start each second, so about 49 are in the air once the first have faded.
// The shot has to run for longer than 0.7 s to show a full trail, hence the one second in
// ShootCosmetics.
void AddSmoke(Node& root, Rgba color) {
  content::AddBareWheel(root);
  ParticleSystem& smoke =
      root.AddChild("Smoke", {{0.12f, -0.28f, -0.3f}, Euler(-50.f, 180.f, 0.f)}).Add<ParticleSystem>();
  smoke.main = {.startLifetime = 0.7f,
                .startSpeed = {0.2f, 0.7f},
                .startSize = {0.2f, 0.36f},
                .startRotation = {0.f, 360.f},
                .startColor = color.WithAlpha(0.8f)};
  smoke.emission.rateOverTime = 70.f;
  smoke.shape.angle = 45.f;
  smoke.look.sprite = ParticleSprite::Puff;
}

// Entries are applied in order to one root. Paint and tyres alter the materials of a bike added
// before them, so the Bike entry has to come first in the pack: until then the checks on
// `materials` pass such entries over.
void AddPack(Node& root, const Json& pack) {
  BikeMaterials materials;
  for (const Json& entry : pack["items"].Items()) {
    const std::string& kind = entry["itemType"].AsText();
    const std::string& id = entry["id"].AsText();
    if (kind == "Bike") materials = AddShowBike(id, root).materials;
    if (kind == "BodyColor" && materials.paint)
      materials.paint->color = content::AuthoredEntry("paints", id)["color"].AsColor();
    if (kind == "TireTexture" && materials.tyres)
      materials.tyres->texture = Resources::Load<Texture>("Tyres/" + id);
    if (kind.starts_with("Character")) {
      // Characters stand 0.6 to the side of the bike, the main one at z 0.1 and any other kind at
      // -0.7, so that the two do not share a place.
      const Vec3 place(-0.6f, 0.f, kind == "CharacterMain" ? 0.1f : -0.7f);
      Instantiate(Resources::Load<Template>("Characters/" + id), {root, place, Euler(0.f, 70.f, 0.f)});
    }
  }
}

void ShootBikes(Photographer& photographer) {
  ForEachItem("bikes", [&](const Json&, const std::string& folder, const std::string& id) {
    photographer.Shoot(folder + ToUpper(id), kWholeBike, [&](Node& root) { AddShowBike(id, root); });
  });
  ForEachItem("packs", [&](const Json& pack, const std::string& folder, const std::string& id) {
    // The eye and picture size match those of the single bikes, but the view aims 0.3 higher and
    // widens from 15.5 to 22 to take in the characters as well.
    photographer.Shoot(
        folder + id, {kWholeBike.eye, {0.f, 0.86f, 0.f}, 22.f, kWholeBike.size},
        [&](Node& root) { AddPack(root, pack); }, 0.5f);
  });
}

void ShootCosmetics(Photographer& photographer) {
  const auto shootAll = [&](std::string_view catalogue, const Framing& framing, float seconds, auto build) {
    ForEachItem(catalogue, [&](const Json& item, const std::string& folder, const std::string& id) {
      const auto subject = [&](Node& root) {
        build(root, item, folder + id);
        // This has to follow `build`, which fills the root: checked earlier, the set would hold
        // nothing to object to.
        ExpectNoBike(root, folder + id);
      };
      photographer.Shoot(folder + id, framing, subject, seconds);
    });
  };
  // Swatches, not bikes: the list dresses whichever bike is in the showroom, so a wheel is a bare one that
  // shows no bike's spokes.
  shootAll("paints", kSwatch, 0.f, [](Node& root, const Json& item, const std::string&) {
    AddPaintSwatch(root, item["color"].AsColor());
  });
  shootAll("decals", kSwatch, 0.f, [](Node& root, const Json&, const std::string& path) {
    AddPaintSwatch(root, content::palette::kGlass, Resources::Load<Texture>(path));
  });
  shootAll("rims", kRim, 0.f, [](Node& root, const Json& item, const std::string&) {
    content::AddBareWheel(root).rims->color = item["color"].AsColor();
  });
  shootAll("tyres", kWheel, 0.f, [](Node& root, const Json&, const std::string& path) {
    content::AddBareWheel(root).tyres->texture = Resources::Load<Texture>(path);
  });
  shootAll("smokes", kSmoke, 1.f,
           [](Node& root, const Json& item, const std::string&) { AddSmoke(root, item["color"].AsColor()); });
  shootAll("underglows", kGlow, 0.f, [](Node& root, const Json& item, const std::string&) {
    AddGlowSwatch(root, item["color"].AsColor());
  });
}

void ShootPeople(Photographer& photographer) {
  for (const std::string_view catalogue : {"riders", "passengers"}) {
    ForEachItem(catalogue, [&](const Json&, const std::string& folder, const std::string& id) {
      const auto build = [&](Node& root) {
        // The sign replaces the template for this id. Its picture is still saved under the
        // upper-case id, as NONE_thumb.png, whereas templates are loaded by the id as written.
        if (id == "none") return AddNothingSign(root);
        Instantiate(Resources::Load<Template>(folder + id), {.parent = root});
      };
      photographer.Shoot(folder + ToUpper(id), kPortrait, build, 0.5f);
    });
  }
}

}  // namespace
}  // namespace ks::bake

int main(int argc, char** argv) {
  using namespace ks;
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " ASSETS_FOLDER\n";
    return 2;
  }
  // Has to exist before the first shot and outlive the last, since Photographer::Shoot runs its
  // frames on Engine::Current().
  const Engine engine;
  content::RegisterAll();
  Guarded("the thumbnails", [folder = std::string(argv[1]) + "/thumbnails"] {
    bake::Photographer photographer(folder);
    bake::ShootBikes(photographer);
    bake::ShootCosmetics(photographer);
    bake::ShootPeople(photographer);
    // Comes last because it destroys the studio's Environment, which lights the pictures of the
    // other three.
    bake::ShootLevels(photographer);
  });
  return Log::ErrorCount() == 0 ? 0 : 1;
}
