/*
 * Adds the data manager to a node and fills it from the authored data.
 */
#include "content/managers/data_hub.h"

#include "data/authoring/authored_data.h"

namespace ks::content {

void BuildDataManager(Node& root) { data::ReadAuthoredData(root.Add<data::DataManager>()); }

}  // namespace ks::content
