#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace ks::inline engine::nrbf {

/// The bytes are not a stream of the expected classes, or ask for more than the limits allow.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Takes numbers and texts off the front of a stream, and throws `FormatError` where it runs out.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : rest_(bytes) {}

  std::string_view Bytes(std::size_t count) {
    if (count > rest_.size()) throw FormatError("the stream is cut short");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  template <class T>
  T Take() {
    T number;
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the size goes with it.
    std::memcpy(&number, Bytes(sizeof number).data(), sizeof number);
    return number;
  }

  std::size_t Count() {
    const auto count = Take<std::int32_t>();
    if (count < 0) throw FormatError("a count is negative");
    return static_cast<std::size_t>(count);
  }

  /// The length comes first, seven bits to a byte, in at most five bytes.
  std::string_view Text() {
    std::uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const auto byte = Take<std::uint8_t>();
      length |= std::uint64_t{byte & 0x7Fu} << shift;
      if (length > INT32_MAX) break;
      if (byte < 0x80) return Bytes(static_cast<std::size_t>(length));
    }
    throw FormatError("a text's length is malformed");
  }

 private:
  std::string_view rest_;
};

}  // namespace ks::inline engine::nrbf
