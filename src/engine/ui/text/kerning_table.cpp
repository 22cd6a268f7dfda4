/*
 * Answers kerning queries from the raw bytes of a GPOS table. Construction walks the lookup list
 * once and notes where the pair subtables start; a query then tries these in order and takes the
 * first answer. Bytes are read only through U16, which checks bounds, so offsets taken from the
 * table are followed without a test of their own.
 */
#include "engine/ui/text/kerning_table.h"

#include <bit>
#include <utility>

namespace ks::inline engine {
namespace {

constexpr unsigned kPairLookup = 2;
constexpr unsigned kExtensionLookup = 9;
constexpr unsigned kHasAdvance = 0x4;  ///< Bit of a value format.

// A value holds one 16-bit field for each bit set in its format, so format 0x5 takes 4 bytes.
std::size_t ValueBytes(unsigned format) { return 2 * static_cast<std::size_t>(std::popcount(format)); }

}  // namespace

KerningTable::KerningTable(std::vector<std::uint8_t> gpos) : bytes_(std::move(gpos)) {
  const Offset lookups = U16(8);
  for (Offset i = 0; i < U16(lookups); ++i) AddLookup(lookups + U16(lookups + 2 + 2 * i));
}

int KerningTable::Between(unsigned leftGlyph, unsigned rightGlyph) const {
  for (const Offset subtable : pairSubtables_) {
    // An answer of 0 also ends the search; only nullopt passes the pair on to the next subtable.
    if (const auto kerning = FromSubtable(subtable, leftGlyph, rightGlyph)) return *kerning;
  }
  return 0;
}

unsigned KerningTable::U16(Offset at) const {
  return at + 1 < bytes_.size() ? unsigned{bytes_[at]} << 8 | bytes_[at + 1] : 0;
}

void KerningTable::AddLookup(Offset lookup) {
  for (Offset i = 0; i < U16(lookup + 4); ++i) {
    const Offset subtable = lookup + U16(lookup + 6 + 2 * i);
    if (U16(lookup) == kPairLookup) {
      pairSubtables_.push_back(subtable);
    } else if (U16(lookup) == kExtensionLookup && U16(subtable + 2) == kPairLookup) {
      // An extension wraps a subtable of another type and gives its place as a 32-bit offset from
      // the extension's own start.
      pairSubtables_.push_back(subtable + (U16(subtable + 4) << 16 | U16(subtable + 6)));
    }
  }
}

std::optional<int> KerningTable::FromSubtable(Offset subtable, unsigned left, unsigned right) const {
  const auto covered = CoverageIndex(subtable + U16(subtable + 2), left);
  const unsigned format = U16(subtable + 4);
  if (!covered || (format & kHasAdvance) == 0) return std::nullopt;

  const Offset recordBytes = ValueBytes(format) + ValueBytes(U16(subtable + 6));
  const auto advanceOf = [&](Offset record) {
    // Fields follow the order of their bits, so those of the lower bits come first: format 0x5 has
    // one, and the advance sits at byte 2. The cast restores the sign, 0xFFCE being -50.
    return int{static_cast<std::int16_t>(U16(record + ValueBytes(format & (kHasAdvance - 1))))};
  };

  const bool byGlyph = U16(subtable) == 1;
  if (byGlyph) {
    const Offset pairs = subtable + U16(subtable + 10 + 2 * Offset{*covered});
    for (Offset i = 0; i < U16(pairs); ++i) {
      // A pair record is the right glyph followed by the values of both glyphs.
      const Offset pair = pairs + 2 + i * (2 + recordBytes);
      if (U16(pair) == right) return advanceOf(pair + 2);
    }
    return std::nullopt;
  }
  const Offset row = ClassOf(subtable + U16(subtable + 8), left);
  const Offset column = ClassOf(subtable + U16(subtable + 10), right);
  // The matrix is stored row by row: with 10 columns and 2-byte records, row 2, column 3 lies 46
  // bytes past the 16-byte header.
  return advanceOf(subtable + 16 + (row * U16(subtable + 14) + column) * recordBytes);
}

std::optional<unsigned> KerningTable::CoverageIndex(Offset coverage, unsigned glyph) const {
  const bool isList = U16(coverage) == 1;
  for (unsigned i = 0; i < U16(coverage + 2); ++i) {
    const Offset entry = coverage + 4 + Offset{i} * (isList ? 2 : 6);
    // Entries are sorted by glyph, so none after this one can match.
    if (U16(entry) > glyph) break;
    if (isList && U16(entry) == glyph) return i;
    // A range from 40 to 50 whose first index is 7 gives glyph 43 the index 10.
    if (!isList && glyph <= U16(entry + 2)) return U16(entry + 4) + glyph - U16(entry);
  }
  return std::nullopt;
}

unsigned KerningTable::ClassOf(Offset classes, unsigned glyph) const {
  const bool isList = U16(classes) == 1;
  if (isList) {
    // A glyph below the first one wraps round to a huge index, fails the comparison and gets class
    // 0, as unlisted glyphs do.
    const unsigned index = glyph - U16(classes + 2);
    return index < U16(classes + 4) ? U16(classes + 6 + 2 * Offset{index}) : 0;
  }
  for (Offset i = 0; i < U16(classes + 2); ++i) {
    const Offset range = classes + 4 + 6 * i;
    if (U16(range) > glyph) break;
    if (glyph <= U16(range + 2)) return U16(range + 4);
  }
  return 0;
}

}  // namespace ks::inline engine
