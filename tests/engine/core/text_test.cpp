/*
 * Checks conversions between values and text: number patterns, enum names, parsing, UTF-8 repair,
 * dates and JSON errors. Most cases are tables of input and expected text. The UTF-8 table also
 * holds several functions to one another, since the mended text, the validity check and the
 * character count must agree.
 */
#include "engine/core/text.h"

#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/core/json.h"

namespace ks::test {
namespace {

// Cruise shares the value 5 with High and Top follows as 6. A shared value prints as the name
// declared first, either name parses, and a value without a name, such as 9, prints as its number.
KS_ENUM(Gear, Low, High = 5, Top, Cruise = High, Reverse = -1);

TEST(Text, NumberPatternsRoundHalvesAwayFromZero) {
  // As a float, 2.675 lies slightly below that decimal, so reaching 2.68 needs rounding on the
  // decimal digits, not on the exact binary value. Zeros in a pattern set a minimum width, so 99.5
  // with "00" grows to 100, and -0.2 loses its sign when it rounds to 0.
  const std::tuple<float, const char*, const char*> cases[] = {
      {0.5f, "#0", "1"},         {2.5f, "#0", "3"},      {-2.5f, "#0", "-3"},
      {-0.2f, "#0", "0"},        {7.f, "00", "07"},      {99.5f, "00", "100"},
      {2.675f, "#0.00", "2.68"}, {0.125f, "F2", "0.13"}, {5.f, "D3", "005"},
      {1.5f, "0.##", "1.5"},     {2.f, "0.##", "2"},     {1234567.f, "N0", "1,234,567"},
      {999.f, "#,##0", "999"},   {3.f, "0.0s", "3.0s"},
  };
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
}

TEST(Text, PlainValuesPrintTheirShortestForm) {
  EXPECT_EQ(ToText(0.1f), "0.1");
  EXPECT_EQ(ToText(100000.f), "100000");
  EXPECT_EQ(ToText(true), "True");
  EXPECT_EQ(fmt::format("{} {} {} {}", Gear::Top, Gear::Cruise, Gear::Reverse, Gear{9}),
            "Top High Reverse 9");
  EXPECT_EQ(ParseEnum<Gear>("Cruise"), Gear::High);
}

TEST(Text, ParsesWholeNumbersOnly) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  // Trailing letters, fractions, double signs and numbers too large for an int yield no value, not
  // a partial or clipped one.
  for (const char* bad : {"", "12x", "1.5", "99999999999", "+-1"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  EXPECT_FALSE(ParseFloat("nan"));
}

TEST(Text, WorksOnCharactersNotBytes) {
  // The count of 4 covers code points of one, two, three and four bytes, so cutting by bytes would
  // split one of them.
  EXPECT_EQ(FirstCharacters("né→😀!", 4), "né→😀");
  EXPECT_EQ(ToUpper("Żółć да"), "ŻÓŁĆ ДА");
  EXPECT_EQ(ToLower("A\xc3"), "a\uFFFD");
}

TEST(Text, IllFormedUtf8ReadsAsOneReplacementForEachMaximalSubpart) {
  // A truncated but so far valid sequence, F0 9F 98, becomes one replacement. ED A0 80 becomes
  // three, because A0 may not follow ED and each byte then fails on its own.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"\xFF\xFE", "\uFFFD\uFFFD"},                                // Bytes that never occur.
      {"Y\xED\xA0\x80U", "Y\uFFFD\uFFFD\uFFFDU"},                  // A lone surrogate.
      {"\xC0\xAF\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},  // Overlong forms of "/".
      {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},            // Past U+10FFFF.
      {"\xF5\x80", "\uFFFD\uFFFD"},
      {"\xE2\x82z\xF0\x9F\x98", "\uFFFDz\uFFFD"},  // Cut short, before a letter and at the end.
      {"a\xF1\x80\x80\xE1\x80\xC2x\x80y\x80\xBFz", "a\uFFFD\uFFFD\uFFFDx\uFFFDy\uFFFD\uFFFDz"},
      // Well-formed at the edges of the forbidden ranges.
      {"\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF\xEF\xBF\xBD", "\uD7FF\uE000\U0010FFFF\uFFFD"},
  };
  for (const auto& [given, mended] : cases) {
    SCOPED_TRACE(testing::PrintToString(given));
    EXPECT_EQ(ToUtf8(given), mended);
    // The last row holds a genuine U+FFFD, so finding that character in the result does not prove
    // the input was ill-formed; only a difference does.
    EXPECT_EQ(IsUtf8(given), given == mended);
    EXPECT_TRUE(IsUtf8(mended));
    EXPECT_EQ(CountCharacters(given), CountCharacters(mended));
  }
}

TEST(DateTime, CountsTicksFromTheYearOne) {
  // A tick is 100 ns: 719,162 days times 864,000,000,000 ticks a day.
  EXPECT_EQ(DateTime::From(1970, 1, 1).ticks, 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::From(2024, 2, 28, 23, 59, 30).AddSeconds(45).Format("yyyy-MM-dd HH:mm:ss"),
            "2024-02-29 00:00:15");
}

TEST(Json, ErrorsNameTheFileAndThePlace) {
  const auto read = [](const std::string& text) {
    // An error raised inside the callback comes back as the failed result's message, with the file
    // name and the path walked so far in front. A missing key is reported at the object that lacks
    // it.
    const auto price = Json::Read(text, "shop.json",
                                  [](const Json& json) { return json["items"].Items()[0]["price"].AsInt(); });
    return price ? ToText(*price) : price.Message();
  };
  EXPECT_EQ(read(R"({"items": [{"price": 5}]})"), "5");
  EXPECT_EQ(read(R"({"items": [{"price": "5"}]})"),
            R"(shop.json: items[0].price: expected a whole number, found "5")");
  EXPECT_EQ(read(R"({"items": [{}]})"), R"(shop.json: items[0]: "price" is missing)");
  EXPECT_TRUE(read("{\n,").starts_with("shop.json: parse error at line 2"));
  // Depth has to be limited while parsing, since recursion this deep could exhaust the stack.
  EXPECT_EQ(read(std::string(100'000, '[')), "shop.json: nested too deeply");
}

}  // namespace
}  // namespace ks::test
