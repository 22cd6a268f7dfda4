#pragma once

#include <optional>
#include <string>

#include "data/save/game_data.h"
#include "engine/core/global.h"
#include "engine/scene/component.h"
#include "foundation/files/file_data.h"

namespace ks::data {

/// The hub's dealings with the save file.
class DataManagerBase : public Component {
 public:
  /// The file's name without its extension: the application's identifier, once a hub has woken.
  static inline Global<std::string> SAVEFILE{"game"};

  bool loadOnStart = true;
  bool saveOnPause = true;
  bool saveOnQuit = true;

  /// Deletes all preferences and the save file.
  void Reset();

 protected:
  void OnWake() override;

  /// None on a first launch. A file that cannot be read is kept, with ".damaged" added to its name.
  std::optional<GameData> LoadFile();
  void SaveFile(const GameData& saveData, const foundation::FileData::ErrorCallback& onError);

 private:
  /// An unreadable file is still in the way, and saving would destroy it.
  bool mustSetAside_ = false;
};

}  // namespace ks::data
