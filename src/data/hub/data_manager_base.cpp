/*
 * Names the save file, reads and writes it, and keeps an unreadable one from being overwritten.
 */
#include "data/hub/data_manager_base.h"

#include "data/save/save_layout.h"
#include "engine/scene/engine.h"
#include "engine/storage/preferences.h"

namespace ks::data {

using foundation::FileData;

void DataManagerBase::OnWake() { SAVEFILE = Engine::Settings().identifier; }

std::optional<GameData> DataManagerBase::LoadFile() {
  std::optional<GameData> saved = FileData::Load<GameData>(*SAVEFILE);
  mustSetAside_ = !saved && !FileData::SetAside(*SAVEFILE);
  return saved;
}

void DataManagerBase::SaveFile(const GameData& saveData, const FileData::ErrorCallback& onError) {
  // Tries once more to move the old file away. While that fails, each save stops here and nothing
  // is written over it.
  if (mustSetAside_ && !FileData::SetAside(*SAVEFILE, onError)) return;
  mustSetAside_ = false;
  FileData::Save(*SAVEFILE, &saveData, onError);
}

void DataManagerBase::Reset() {
  Preferences::DeleteAll();
  Preferences::Save();
  FileData::Delete(*SAVEFILE);
}

}  // namespace ks::data
