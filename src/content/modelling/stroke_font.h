#pragma once

#include <string_view>
#include <vector>

#include "content/modelling/measures.h"

namespace ks::content {

struct Stroke {
  Vec2 from;
  Vec2 to;
};

/// The straight strokes of a line of squared-off capitals, for signs and liveries: one unit high, 0.95
/// wide per character, centred on the origin, y up. Knows letters, digits and - + . ! / < > $ '.
std::vector<Stroke> StrokesOf(std::string_view text);

}  // namespace ks::content
