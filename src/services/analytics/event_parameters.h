#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/text.h"
#include "platform/analytics.h"

namespace ks::services {

/// One value of an analytics event. Numbers stay numbers, text is cut and put into id form, and a flag or an
/// enumeration goes out as its plain name.
class EventValue {
 public:
  /// An absent value, whose parameter is left out.
  EventValue() = default;
  EventValue(std::nullopt_t) {}
  EventValue(int value) : wire_(int64_t{value}) {}
  EventValue(int64_t value) : wire_(value) {}
  EventValue(float value) : wire_(static_cast<double>(value)) {}
  EventValue(double value) : wire_(value) {}
  EventValue(bool value) : wire_(ToText(value)) {}
  EventValue(std::string_view text);
  EventValue(const std::string& text) : EventValue(std::string_view(text)) {}
  EventValue(const char* text) : EventValue(std::string_view(text)) {}
  template <NamedEnum E>
  EventValue(E value) : wire_(ToText(value)) {}

  using WireValue = decltype(platform::AnalyticsParameter::value);
  const std::optional<WireValue>& Wire() const { return wire_; }

 private:
  std::optional<WireValue> wire_;
};

struct EventParameter {
  std::string key;
  EventValue value;
};

/// Sent in this order: `{{"item", name}, {"price", 500}}`.
using EventParameters = std::vector<EventParameter>;

/// As the service receives them: keys in id form, absent values left out.
platform::AnalyticsParameters ToWire(const EventParameters& parameters);

}  // namespace ks::services
