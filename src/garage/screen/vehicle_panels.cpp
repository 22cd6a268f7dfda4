/*
 * Writes a bike's details and figures into the garage's two bike panels. UIVehicleStats::Init has
 * to run before SetInfo, because the bars are the bike's values divided by the maxima that Init
 * collects from the catalogue.
 */
#include "garage/screen/vehicle_panels.h"

#include "data/hub/data_manager.h"
#include "garage/optional_widgets.h"

namespace ks::garage {

void UIVehicleInfo::SetInfo(data::VehicleBase& vehicle) {
  rankText->SetText(vehicle.Rank());
  nameText->SetText(ToUpper(vehicle.detail.bikeName));
  brandText->SetText(ToUpper(vehicle.detail.brandName));
  typeText->SetText(ToUpper(vehicle.detail.type));
  // A colour that does not parse leaves the image with the one it had.
  if (const std::optional<Rgba> color = Rgba::Parse("#" + vehicle.rankColor); color && rankImage)
    rankImage->color = *color;
  // Two stars take sprite 0 and three take sprite 1. Fewer than two are held at 0, and a rating
  // past the end wraps round: with four sprites, six stars give 4 % 4 = 0.
  if (!starSprites.empty())
    starImage->sprite = starSprites[std::max(vehicle.star - 2, 0) % starSprites.size()];
}

void UIVehicleStats::Performance::Update(std::string_view title, float process, float value) const {
  typeText->SetText(title);
  processImage->fillAmount = process;
  valueText->SetText(FormatNumber(value, "F2"));
}

void UIVehicleStats::TechnicalData::Update(std::string_view title, std::string_view value) const {
  typeText->SetText(title);
  valueText->SetText(value);
}

// Uses each bike's highest reachable value, not its present one, so upgrades lengthen a bar
// without moving its scale. A second call cannot lower a maximum.
void UIVehicleStats::Init() {
  for (data::VehicleBase& bike : data::DataManager::VehicleDatas()->list) {
    maxSpeed = std::max(maxSpeed, bike.TopSpeed()->MaxValue());
    maxAcceleration = std::max(maxAcceleration, bike.Acceleration()->MaxValue());
    maxBrake = std::max(maxBrake, bike.Brake()->MaxValue());
    maxNitro = std::max(maxNitro, bike.Nitro()->MaxValue());
  }
}

void UIVehicleStats::SetInfo(data::VehicleBase& vehicle) const {
  // A speed of 240 against a maximum of 320 fills 0.75 of the bar, while the label shows 240.
  topSpeed.Update("TOP SPEED", vehicle.TopSpeedValue() / maxSpeed, vehicle.TopSpeedValue());
  acceleration.Update("ACCELERATION", vehicle.AccelerationValue() / maxAcceleration,
                      vehicle.AccelerationValue());
  brake.Update("BRAKE", vehicle.BrakeValue() / maxBrake, vehicle.BrakeValue());
  nitro.Update("NITRO", vehicle.NitroValue() / maxNitro, vehicle.NitroValue());
  displacement.Update("DISPLACEMENT", ToText(vehicle.detail.engineCC) + " cc");
  engine.Update("ENGINE", vehicle.detail.engine);
  power.Update("POWER", ToText(vehicle.detail.power));
  weight.Update("WEIGHT", ToText(vehicle.detail.weight));
}

}  // namespace ks::garage
