#pragma once

namespace ks::inline engine {

/// Throws std::logic_error, which the nearest exception boundary logs and counts.
[[noreturn]] void FailAssertion(const char* condition, const char* file, int line);

}  // namespace ks::inline engine

/// States what the caller must have got right. On in every build; never use it on outside data.
#define KS_ASSERT(condition) \
  ((condition) ? void() : ::ks::engine::FailAssertion(#condition, __FILE__, __LINE__))
