#include "services/analytics/event_parameters.h"

#include "foundation/helpers/string_extend.h"

namespace ks::services {
namespace {

using foundation::StringExtend;

constexpr int kLongestText = 40;

}  // namespace

EventValue::EventValue(std::string_view text)
    : wire_(StringExtend::RegexToId(FirstCharacters(text, kLongestText))) {}

platform::AnalyticsParameters ToWire(const EventParameters& parameters) {
  platform::AnalyticsParameters wire;
  for (const auto& [key, value] : parameters) {
    if (!key.empty() && value.Wire()) wire.push_back({StringExtend::RegexToId(key), *value.Wire()});
  }
  return wire;
}

}  // namespace ks::services
