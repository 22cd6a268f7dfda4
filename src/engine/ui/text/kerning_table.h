#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace ks::inline engine {

/// The pair kerning of an OpenType GPOS table. FreeType reads only the older "kern" table, which
/// our fonts no longer carry. Reads outside the table give 0, so a damaged font merely kerns badly.
class KerningTable {
 public:
  KerningTable() = default;
  explicit KerningTable(std::vector<std::uint8_t> gpos);

  /// What to add to the advance of the left glyph, in font units.
  int Between(unsigned leftGlyph, unsigned rightGlyph) const;

 private:
  using Offset = std::size_t;

  unsigned U16(Offset at) const;
  void AddLookup(Offset lookup);
  std::optional<int> FromSubtable(Offset subtable, unsigned left, unsigned right) const;
  std::optional<unsigned> CoverageIndex(Offset coverage, unsigned glyph) const;
  unsigned ClassOf(Offset classes, unsigned glyph) const;

  std::vector<std::uint8_t> bytes_;
  std::vector<Offset> pairSubtables_;
};

}  // namespace ks::inline engine
