// Shortcuts to what a bike looks like, for scripts that take pictures.
#include "bike/connector/arcade_bike_control_connecter.h"
#include "bike/effects/vfx_manager.h"
#include "data/hub/data_manager.h"
#include "data/items/search.h"
#include "driver/command.h"
#include "driver/player_bike.h"

namespace ks::driver {
namespace {

bike::ArcadeBikeControlConnecter& Rider() {
  return *PlayerBike().GetNode().Get<bike::ArcadeBikeControlConnecter>();
}

/// `wear SLOT ID`, as in `wear underglow-color neon`.
const Command kWear("wear", [](Player&, const Arguments& arguments) {
  data::VehicleBase& entry = *data::DataManager::VehicleDatas()->GetById(Rider().VehicleStats().id);
  data::SpecialItem* slot = data::FindById(entry.specialList, arguments.Word(0));
  if (!slot) throw ScriptFailure(fmt::format("there is no slot \"{}\"", Shown(arguments.Word(0))));
  slot->templateName = arguments.Word(1);
  entry.SetOptionsChanged(Rider().MObject());
});

/// `damage POINTS`.
const Command kDamage("damage", [](Player&, const Arguments& arguments) {
  Rider().TakeDamage(arguments.Number(0), false);
});

const Command kLights("lights", [](Player&, const Arguments&) { Rider().headLightInputTrigger(false); });

/// `effect NAME X Y Z [COUNT]`.
const Command kEffect("effect", [](Player&, const Arguments& arguments) {
  bike::VFXManager::PlayVFX(arguments.Word(0),
                            {arguments.Number(1), arguments.Number(2), arguments.Number(3)},
                            RoundToInt(arguments.Number(4, 1.f)));
});

}  // namespace
}  // namespace ks::driver
