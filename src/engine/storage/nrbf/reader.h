#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/core/result.h"
#include "engine/storage/nrbf/object.h"

namespace ks::inline engine::nrbf {

/// What one stream may ask for. Each holds for the stream as written and again for the tree made of it,
/// where an object, list or text that is referred to twice counts twice.
struct Limits {
  std::size_t values = 100'000;     ///< Fields and elements of all objects together, nulls included.
  std::size_t textBytes = 4 << 20;  ///< All texts together.
  std::size_t depth = 32;           ///< Objects and lists inside each other. A cycle ends here.
};

/// Reads a stream whose root is a `root`; none for a null root.
///
/// The only classes known are `root` and those that its fields lead to; they are matched by name,
/// whatever the stream calls its libraries. Members are matched by name too: unknown ones are
/// dropped, and one of the wrong type is an error. Every reference to an object gets its own copy.
Result<std::optional<Object>> Read(std::string_view bytes, const Class& root, const Limits& limits = {});

}  // namespace ks::inline engine::nrbf
