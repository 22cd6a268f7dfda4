#pragma once

#include <string_view>

#include "data/items/item_data.h"
#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/ui/sprite.h"

namespace ks::data {

/// The resource `folder`/`file` of an item. A missing one is logged under the item's id.
template <class T>
std::shared_ptr<T> LoadItemResource(const ItemData& item, std::string_view folder, std::string_view file,
                                    LogLevel whenMissing = LogLevel::Error) {
  auto resource = Resources::Load<T>(fmt::format("{}/{}", folder, file));
  if (!resource) Log::Write(whenMissing, item.id + " NOT FOUND in Resources");
  return resource;
}

}  // namespace ks::data
