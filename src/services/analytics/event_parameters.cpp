/*
 * Brings event parameters into the form that the analytics service receives.
 */
#include "services/analytics/event_parameters.h"

#include "foundation/helpers/string_extend.h"

namespace ks::services {
namespace {

using foundation::StringExtend;

constexpr int kLongestText = 40;

}  // namespace

// Cut first, so the limit of 40 counts characters of the raw text, not of its id form.
EventValue::EventValue(std::string_view text)
    : wire_(StringExtend::RegexToId(FirstCharacters(text, kLongestText))) {}

platform::AnalyticsParameters ToWire(const EventParameters& parameters) {
  platform::AnalyticsParameters wire;
  for (const auto& [key, value] : parameters) {
    const auto& sent = value.Wire();
    // An empty key drops the parameter, whatever its value.
    if (!key.empty() && sent) wire.push_back({StringExtend::RegexToId(key), *sent});
  }
  return wire;
}

}  // namespace ks::services
