/*
 * Turns a text into letters that each carry the colour, bold and italic in force where they stand.
 * ParseLetters eats the text from the front, a tag or a character at a time, while OpenTags keeps
 * the state between them.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/core/text.h"

namespace ks::inline engine {

namespace {

/// The tags that are open at a point of a text.
class OpenTags {
 public:
  /// False if this is not a tag that we know.
  bool Apply(std::string_view tag) {
    constexpr std::string_view kColor = "color=";
    // Bold and italic are flags, not counts: in <b><b>x</b>y the y is already plain.
    if (tag == "b" || tag == "/b") {
      bold_ = tag == "b";
    } else if (tag == "i" || tag == "/i") {
      italic_ = tag == "i";
    } else if (tag == "/color") {
      if (!colors_.empty()) colors_.pop_back();
    } else if (const auto color =
                   tag.starts_with(kColor) ? ParseColor(tag.substr(kColor.size())) : std::nullopt) {
      // Colours nest, so closing the inner one brings back the outer.
      colors_.push_back(*color);
    } else {
      // A colour that can't be parsed ends up here too, and its tag is then shown as text.
      return false;
    }
    return true;
  }

  Letter Dress(char32_t character) const {
    return {character, colors_.empty() ? std::nullopt : std::optional(colors_.back()), bold_, italic_};
  }

 private:
  static std::optional<Rgba> ParseColor(std::string_view text) {
    static constexpr std::pair<std::string_view, uint32_t> kNamed[] = {
        {"white", 0xffffff}, {"black", 0x000000},  {"red", 0xff0000},   {"green", 0x00ff00},
        {"blue", 0x0000ff},  {"yellow", 0xffff00}, {"orange", 0xffa500}};
    for (const auto& [name, rgb] : kNamed) {
      if (text == name) return Rgba::Hex(rgb);
    }
    return Rgba::Parse(text);
  }

  std::vector<Rgba> colors_;
  bool bold_ = false;
  bool italic_ = false;
};

}  // namespace

void ParseLetters(std::string_view text, bool richText, std::vector<Letter>& letters) {
  letters.clear();
  OpenTags tags;
  while (!text.empty()) {
    const size_t close = richText && text.front() == '<' ? text.find('>') : text.npos;
    // A refused tag gives up only its '<' as a letter, and the rest is scanned afresh: "<<b>"
    // yields one '<' and then turns bold on.
    if (close != text.npos && tags.Apply(text.substr(1, close - 1))) {
      text.remove_prefix(close + 1);
    } else if (const char32_t character = TakeCharacter(text); character != '\r') {
      letters.push_back(tags.Dress(character == '\t' ? U' ' : character));
    }
  }
}

}  // namespace ks::inline engine
