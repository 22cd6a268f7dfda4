#pragma once

#include <string>

#include "engine/storage/nrbf/object.h"

namespace ks::inline engine::nrbf {

/// The whole stream of `root` and all that it holds, member types included.
std::string Write(const Object& root);

/// The stream of a null root.
std::string WriteNull();

}  // namespace ks::inline engine::nrbf
