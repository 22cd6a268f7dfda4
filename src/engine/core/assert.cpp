/*
 * Throws the std::logic_error behind a failed KS_ASSERT, with file, line and condition in its
 * text.
 */
#include "engine/core/assert.h"

#include <fmt/core.h>

#include <stdexcept>

namespace ks::inline engine {

void FailAssertion(const char* condition, const char* file, int line) {
  throw std::logic_error(fmt::format("{}:{}: expected {}", file, line, condition));
}

}  // namespace ks::inline engine
