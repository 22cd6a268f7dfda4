#pragma once

#include <vector>

#include "content/theme/panels.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace ks::content::theme {

// Each of these is best kMinTouchSize high.

/// A caption on the left, which may be empty, and a switch on the right.
Toggle& Switch(Node& parent, std::string name, std::string_view caption, const At& at, bool on = false);
/// One of a row of choices. The group is that of `parent`, added if need be.
Toggle& Tab(Node& parent, std::string name, std::string_view text, const At& at, bool on = false);
Slider& SliderBar(Node& parent, std::string name, const At& at, float value = 0.f, float min = 0.f,
                  float max = 1.f);
/// Its list opens downwards, or upwards where the screen ends.
Dropdown& Choice(Node& parent, std::string name, std::vector<std::string> options, const At& at);
InputField& Field(Node& parent, std::string name, std::string_view placeholder, const At& at,
                  bool multiLine = false);

enum class Direction { Across, Down };
struct ListParts {
  ScrollView& view;
  Node& content;  ///< A row or a column that grows with the items put in it.
};
ListParts ScrollList(Node& parent, std::string name, const At& at, Direction direction, float spacing = 16.f);

}  // namespace ks::content::theme
