/*
 * Copies a bike's health between its statistics and a file named by the bike's id. Both directions
 * take the id from the statistics first, and without one they log and leave the health alone.
 */
#include "bike/connector/arcade_bike_hp_saver.h"

#include "bike/connector/arcade_bike_control_connecter.h"
#include "foundation/files/file_data.h"

template <>
struct ks::foundation::Stored<ks::bike::ArcadeBikeHPSaver> {
  static constexpr const char* kName = "ArcadeBikeHPSaver";
  static constexpr const char* kLibrary = kGameLibrary;
  static void Fields(auto& record, auto& field) {
    field("id", record.id);
    field("hp", record.hp);
    field("frontWheelBroken", record.frontWheelBroken);
    field("rearWheelBroken", record.rearWheelBroken);
  }
};

namespace ks::bike {

using foundation::FileData;

// Only id and health are refreshed here; the wheel flags are written as this record holds them.
void ArcadeBikeHPSaver::Save(const ArcadeBikeControlConnecter& connecter) {
  id = connecter.VehicleStats().id;
  if (id.empty()) return Log::Info("Save Failed: ID NULL");
  hp = connecter.VehicleStats().Hp();
  FileData::Save(id, this);
}

void ArcadeBikeHPSaver::Load(ArcadeBikeControlConnecter& connecter) {
  id = connecter.VehicleStats().id;
  if (id.empty()) return Log::Info("Load Failed: ID NULL");
  // Stands when no usable file is found, so maxHP must be set before loading. The wheel flags then
  // keep their present values.
  hp = connecter.VehicleStats().maxHP;
  // A health that is no number would never run out, nor ever be repaired.
  if (const auto saved = FileData::Load<ArcadeBikeHPSaver>(id); saved && std::isfinite(saved->hp)) {
    hp = saved->hp;
    frontWheelBroken = saved->frontWheelBroken;
    rearWheelBroken = saved->rearWheelBroken;
  }
  connecter.VehicleStats().SetHp(hp);
}

void ArcadeBikeHPSaver::Delete() const { FileData::Delete(id); }

}  // namespace ks::bike
