/*
 * Turns text into line segments by looking up each character in a small table of pen strokes on a
 * grid 4 wide and 6 high. The pen moves from point to point and makes a stroke for each move,
 * except where a blank lifts it. Each byte of the text then moves the origin on by one fixed
 * advance, drawn or not, and the results are divided by the grid height to make the letters one
 * unit high.
 */
#include "content/modelling/stroke_font.h"

#include <algorithm>
#include <array>

namespace ks::content {
namespace {

constexpr float kGridHeight = 6.f;
constexpr float kGridWidth = 4.f;
// Wider than the grid, which leaves 1.7 between letters. Over the grid height of 6 this is the
// 0.95 per character that the header promises.
constexpr float kAdvance = 5.7f;

/// A character, then its lines as digit pairs (x 0..4, y 0..6); a blank lifts the pen.
constexpr auto kGlyphs = std::to_array<std::string_view>({"A000516364540 0242",
                                                          "B00063645443342413000 0333",
                                                          "C4536160501103041",
                                                          "D00063645413000",
                                                          "E46060040 0333",
                                                          "F460600 0333",
                                                          "G45361605011030414323",
                                                          "H0006 4046 0343",
                                                          "I2026 1636 1030",
                                                          "J4641301001",
                                                          "K0006 4613 1340 0313",
                                                          "L060040",
                                                          "M0006234640",
                                                          "N00064046",
                                                          "O100105163645413010",
                                                          "P00063645443303",
                                                          "Q100105163645413010 2240",
                                                          "R00063645443303 2340",
                                                          "S453616050413334241301001",
                                                          "T0646 2620",
                                                          "U060110304146",
                                                          "V062046",
                                                          "W0610233046",
                                                          "X0046 0640",
                                                          "Y062346 2320",
                                                          "Z06460040",
                                                          "0100105163645413010",
                                                          "1152620 1030",
                                                          "20516364544010040",
                                                          "305163645443323 334241301001",
                                                          "430360242",
                                                          "54606043443413000",
                                                          "636160501103041423303",
                                                          "7064610",
                                                          "813040516364544331302011030414233",
                                                          "910304145361605041343",
                                                          "-1333",
                                                          "+0343 2125",
                                                          ".2021",
                                                          "!2622 2021",
                                                          "/1036",
                                                          "<361330",
                                                          ">163310",
                                                          "$453616050413334241301001 2026",
                                                          "'2624"});

}  // namespace

std::vector<Stroke> StrokesOf(std::string_view text) {
  std::vector<Stroke> strokes;
  // The last letter adds only its own width and no gap: two letters measure 5.7 + 4 = 9.7, so the
  // first starts at -4.85. The size becomes a float before the subtraction, as an unsigned zero
  // minus one would wrap round.
  Vec2 origin{-(kAdvance * (static_cast<float>(text.size()) - 1.f) + kGridWidth) / 2.f, -kGridHeight / 2.f};
  for (const char letter : text) {
    // The table has capitals only, so a to z are raised to them. Other bytes are looked up as they
    // are.
    const char capital = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    const auto glyph =
        std::ranges::find_if(kGlyphs, [capital](std::string_view g) { return g[0] == capital; });
    // A space or an unknown character gets an empty pen. It draws nothing but still takes up its
    // place in the line.
    std::string_view pen = glyph == kGlyphs.end() ? std::string_view{} : glyph->substr(1);
    const auto pointAt = [&](size_t i) {
      // `pen` is captured by reference, so the index counts from wherever the loop has got to.
      // Subtracting '0' turns each digit into its grid coordinate.
      return (origin + Vec2{pen[i] - '0', pen[i + 1] - '0'}) / kGridHeight;
    };
    // A stroke needs two points, which is four digits. For L, "060040" draws 06 to 00, drops one
    // point, draws 00 to 40, and stops with "40" left over.
    while (pen.size() >= 4) {
      const bool lifted = pen[2] == ' ';
      if (!lifted) strokes.push_back({pointAt(0), pointAt(2)});
      // After a stroke only its first point goes, as its end starts the next one. At a blank the
      // finished line's last point and the blank go together, so the next pair starts afresh.
      pen.remove_prefix(lifted ? 3 : 2);
    }
    origin.x += kAdvance;
  }
  return strokes;
}

}  // namespace ks::content
