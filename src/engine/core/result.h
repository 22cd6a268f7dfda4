#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/assert.h"

namespace ks::inline engine {

/// Why something failed, in one line that a person can act on.
struct Error {
  std::string message;
};

/// A value, or the reason why there is none. This is how bad data is reported; misuse asserts.
template <class T = void>
class [[nodiscard]] Result;

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)) {}

  explicit operator bool() const { return !error_; }
  const Error& GetError() const {
    KS_ASSERT(error_);
    return *error_;
  }
  const std::string& Message() const { return GetError().message; }

 private:
  std::optional<Error> error_;
};

template <class T>
class [[nodiscard]] Result : public Result<void> {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Error error) : Result<void>(std::move(error)) {}

  T& operator*() {
    KS_ASSERT(value_);
    return *value_;
  }
  const T& operator*() const {
    KS_ASSERT(value_);
    return *value_;
  }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }

 private:
  std::optional<T> value_;
};

}  // namespace ks::inline engine
