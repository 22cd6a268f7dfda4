#pragma once

#include <string>

namespace ks::inline engine {

/// A type's name as it is written in the code, from `typeid(T).name()`.
std::string ReadableTypeName(const char* mangled);

}  // namespace ks::inline engine
