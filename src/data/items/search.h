#pragma once

#include <algorithm>
#include <ranges>
#include <string_view>

#include "engine/core/object.h"

namespace ks::data {

/// The first element that passes `test`, or null.
template <class List, class Test>
auto* FindFirst(List&& list, Test test) {
  const auto found = std::ranges::find_if(list, test);
  return found == std::ranges::end(list) ? nullptr : &*found;
}

template <class List, class Test>
auto* FindLast(List& list, Test test) {
  return FindFirst(list | std::views::reverse, test);
}

/// Exact and case-sensitive.
template <class List>
auto* FindById(List& list, std::string_view id) {
  return FindFirst(list, [id](const auto& item) { return item.id == id; });
}

template <class List>
auto* FindByName(List& list, std::string_view name) {
  return FindFirst(list, [name](const auto& item) { return item.name == name; });
}

/// Points into its owner's own list, and so starts as none in a copy of the owner.
template <class T>
class Selection : public Ref<T> {
 public:
  Selection() = default;
  Selection(const Selection&) : Ref<T>() {}
  Selection& operator=(const Selection&) {
    Ref<T>::operator=(Ref<T>());
    return *this;
  }
  Selection& operator=(Ref<T> item) {
    Ref<T>::operator=(item);
    return *this;
  }
};

}  // namespace ks::data
