#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace ks::inline engine {

class GlobalBase {
 public:
  GlobalBase() = default;
  GlobalBase(const GlobalBase&) = delete;
  GlobalBase& operator=(const GlobalBase&) = delete;

  /// Destroys every value, newest first. The engine does this when it starts and when it ends.
  static void ResetAll();

 protected:
  void Adopt(void* value, void (*destroy)(void*)) const;

  mutable void* value_ = nullptr;

 private:
  mutable void (*destroy_)(void*) = nullptr;
  mutable const GlobalBase* older_ = nullptr;
};

/// Class-wide state that belongs to the running engine, so that a new engine is a fresh launch.
/// Declare it with static storage. The value is made on first use, which must be on the main thread.
///
///     static inline Global<Ref<Gate>> instance;   // instance = *this;  if (instance) instance->Open();
///     static inline Global<int> lastScore{-1};    // *lastScore += 1;
template <class T>
class Global : public GlobalBase {
 public:
  Global() = default;
  template <class Initial>
    requires(!std::is_same_v<Initial, Global>)
  explicit Global(Initial initial) : make_([initial] { return new T(initial); }) {}

  T& operator*() const {
    if (!value_) [[unlikely]] {
      Adopt(make_ ? make_() : new T(), [](void* value) { delete static_cast<T*>(value); });
    }
    return *static_cast<T*>(value_);
  }
  /// Reaches through to the target when the value is itself a handle.
  decltype(auto) operator->() const {
    if constexpr (requires(T& value) { value.operator->(); }) {
      return **this;
    } else {
      return &**this;
    }
  }
  explicit operator bool() const { return static_cast<bool>(**this); }
  template <class U = T>
    requires(!std::is_same_v<std::remove_cvref_t<U>, Global>)
  Global& operator=(U&& value) {
    **this = std::forward<U>(value);
    return *this;
  }

 private:
  std::function<T*()> make_;
};

}  // namespace ks::inline engine
