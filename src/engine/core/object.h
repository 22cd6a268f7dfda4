#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace ks::inline engine {

/// Tells whether one particular Object still exists. Watches nothing by default.
class Lifetime {
 public:
  constexpr Lifetime() = default;

  bool IsAlive() const { return counter_ && *counter_ == generation_; }
  /// True only if there was an object, and it is gone.
  bool HasEnded() const { return counter_ && *counter_ != generation_; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Object;
  const uint32_t* counter_ = nullptr;
  uint32_t generation_ = 0;
};

/// Anything that a Ref can point to, and that can own a signal handler or be a tween's target.
/// Made and destroyed on the main thread. A copy is a new object with an identity of its own.
class Object {
 public:
  Object();
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  const Lifetime& GetLifetime() const { return lifetime_; }

 protected:
  /// Makes every Ref to this read as none from now on, ahead of the destructor.
  void EndLifetime();

 private:
  Lifetime lifetime_;
};

[[noreturn]] void ThrowMissingObject(const char* mangledPointerType);

/// A handle that does not own its target and reads as none once that is destroyed. Using none throws.
/// `T` is an Object, or an interface that the target implements; it may be incomplete in a header.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : target_(target) {
    if (!target) return;
    if constexpr (std::is_base_of_v<Object, U>) {
      lifetime_ = target->Object::GetLifetime();
    } else {
      lifetime_ = dynamic_cast<const Object&>(*target).GetLifetime();
    }
  }
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : target_(other.Get()), lifetime_(other.GetLifetime()) {}

  /// The target or null. Do not keep the pointer beyond the current call.
  T* Get() const { return lifetime_.IsAlive() ? target_ : nullptr; }
  explicit operator bool() const { return lifetime_.IsAlive(); }
  T& operator*() const {
    if (!lifetime_.IsAlive()) [[unlikely]]
      ThrowMissingObject(typeid(T*).name());
    return *target_;
  }
  T* operator->() const { return &**this; }

  /// The same target as another type; none if it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }
  const Lifetime& GetLifetime() const { return lifetime_; }

  /// Handles to destroyed objects equal none, and so each other.
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !lifetime_.IsAlive(); }

 private:
  T* target_ = nullptr;
  Lifetime lifetime_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
  requires std::is_base_of_v<Object, T>
Ref(T&) -> Ref<T>;

/// A parameter that accepts an object by reference, by pointer or by Ref, to follow its lifetime.
struct AnyObject {
  constexpr AnyObject() = default;
  AnyObject(const Object& object) : lifetime(object.GetLifetime()) {}
  AnyObject(const Object* object) : lifetime(object ? object->GetLifetime() : Lifetime()) {}
  template <class T>
  AnyObject(const Ref<T>& ref) : lifetime(ref.GetLifetime()) {}

  Lifetime lifetime;
};

}  // namespace ks::inline engine
