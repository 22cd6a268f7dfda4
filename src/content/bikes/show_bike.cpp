/*
 * Dresses a wreck model for show: it reads the bike's `slots` from the catalogue and sets colours
 * and textures on the model's materials. A slot holds either the id of another catalogue entry,
 * for paint and rims, or the name of a texture.
 */
#include "content/bikes/show_bike.h"

#include "engine/core/assets.h"
#include "engine/engine.h"

namespace ks::content {

Json AuthoredEntry(std::string_view file, std::string_view id) {
  return Assets::RequireJson(fmt::format("data/{}.json", file), [id](const Json& catalogue) {
    for (const Json& entry : catalogue["list"].Items()) {
      if (entry["id"].AsText() == id) return entry;
    }
    catalogue.Fail(fmt::format("there is no \"{}\"", id));
  });
}

BikeModel AddShowBike(std::string_view bikeId, Node& root) {
  const Json slots = AuthoredEntry("bikes", bikeId)["slots"];
  // NOLINTNEXTLINE(cppcoreguidelines-slicing): a bike on show never loses a piece.
  const BikeModel model = AddWreckModel(bikeId, root);
  // The model is const, but its materials are reached through pointers, so they can still be
  // changed.
  model.materials.paint->color = AuthoredEntry("paints", slots["body-color"].AsText())["color"].AsColor();
  model.materials.paint->decal = Resources::Load<Texture>("Decals/" + slots["body-decal"].AsText());
  model.materials.rims->color = AuthoredEntry("rims", slots["lazang-color"].AsText())["color"].AsColor();
  model.materials.tyres->texture = Resources::Load<Texture>("Tyres/" + slots["tire-texture"].AsText());
  return model;
}

}  // namespace ks::content
