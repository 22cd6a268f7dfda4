/*
 * Puts together the rivals for a race from the player's bike and rating. The rating gives a list
 * of strength levels, which in turn decides how many stronger and equal bikes ChooseBikes looks
 * for first. Bikes, levels and looks are then matched by index, and a list shorter than the field
 * starts again from its beginning, so bikes can repeat.
 */
#include "world/racing/rivals.h"

#include "data/hub/data_manager.h"
#include "world/racing/ai_game_level.h"

namespace ks::world {
namespace {

using data::DataManager;
using Bikes = std::vector<Ref<data::VehicleBase>>;

/// A slot names its item by id.
template <class T>
std::vector<Ref<T>> OtherLooks(data::ItemDatas<T>& catalogue, const data::SpecialItem* worn) {
  return catalogue.GetAllDiffirentBy(worn ? catalogue.TryGetById(worn->templateName) : nullptr);
}

// Index 4 in a list of 3 gives item 1. The check for an empty list also prevents a division by
// zero; without levels, the default AILevelData gives a scale of 1.
template <class T>
T InTurn(const std::vector<T>& list, size_t index, T fallback = {}) {
  return list.empty() ? fallback : list[index % list.size()];
}

Bikes ChooseBikes(data::VehicleBase& playerBike, const std::vector<AILevelData>& levels, int count) {
  data::VehicleDatas& catalogue = *DataManager::VehicleDatas();
  Bikes chosen;
  // `wanted` is a copy that counts down, and zero or less takes nothing. Bikes chosen by an
  // earlier pass are skipped.
  const auto take = [&](const Bikes& from, ptrdiff_t wanted, auto fits) {
    for (const Ref<data::VehicleBase>& bike : from) {
      if (wanted <= 0 || !fits(bike->star - playerBike.star) || std::ranges::count(chosen, bike)) continue;
      chosen.push_back(bike);
      --wanted;
    }
  };
  const auto stronger =
      std::ranges::count_if(levels, [](const auto& level) { return level.scaleValue > 1.f; });
  const auto weaker = std::ranges::count_if(levels, [](const auto& level) { return level.scaleValue < 1.f; });
  // Levels above 1 ask for bikes one star up, those below 1 for bikes of the player's own star. A
  // level of exactly 1 asks for none and is left to the last pass.
  take(catalogue.GetAllDiffirentBy(playerBike), stronger, [](auto stars) { return stars == 1; });
  take(catalogue.GetAllDiffirentBy(playerBike), weaker, [](auto stars) { return stars == 0; });

  Bikes byStar;
  for (data::VehicleBase& bike : catalogue.list) {
    if (bike.id != playerBike.id) byStar.emplace_back(bike);
  }
  // Lower stars come first, so the remaining places go to bikes a star below the player's before
  // equal or better ones. Within a star the catalogue's order holds.
  std::ranges::stable_sort(byStar, {}, [](const auto& bike) { return bike->star; });
  take(byStar, count - std::ssize(chosen), [](auto stars) { return std::abs(stars) <= 1; });
  return chosen;
}

}  // namespace

std::vector<Rival> ChooseRivals(data::VehicleBase& playerBike, float levelPoint, int count) {
  const std::vector<AILevelData> levels = AIGameLevel::GetAIList(levelPoint, count);
  const auto tyres = OtherLooks(*DataManager::TireTextureDatas(), playerBike.TireTexture());
  const auto paints = OtherLooks(*DataManager::BodyColorDatas(), playerBike.Paint());
  const auto riders = OtherLooks(*DataManager::CharacterDatas(), playerBike.CharacterMain());
  const Bikes bikes = ChooseBikes(playerBike, levels, count);

  std::vector<Rival> rivals;
  for (int i = 0; i < count && !bikes.empty(); ++i) {
    rivals.push_back({InTurn(bikes, i), InTurn(levels, i).scaleValue, InTurn(riders, i), InTurn(paints, i),
                      InTurn(tyres, i)});
  }
  return rivals;
}

}  // namespace ks::world
