#pragma once

#include <functional>
#include <string>

#include "data/hub/data_manager.h"
#include "engine/core/assets.h"

namespace ks::data {

/// Gives the text of a file such as "data/bikes.json".
using AuthoredFiles = std::function<std::string(std::string_view path)>;

/// Fills a hub that has not loaded yet with the catalogues and first-launch settings in assets/data/.
/// A bad entry throws an AssetError that names the file and the id.
void ReadAuthoredData(DataManager& hub, const AuthoredFiles& files = Assets::Require);

}  // namespace ks::data
