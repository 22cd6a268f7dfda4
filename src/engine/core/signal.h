#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace ks::inline engine {

using Callback = std::function<void()>;

/// Names one subscription, for removing a lambda later.
enum class Connection : uint64_t { None };

/// The bookkeeping of a Signal, kept apart so that it is compiled once.
class SignalBase {
 public:
  void Remove(Connection connection);
  /// Removes every handler of this owner.
  void RemoveAll(AnyObject owner);
  void Clear() { handlers_.reset(); }
  /// Handlers whose owner is destroyed do not count.
  int Count() const;
  bool IsEmpty() const { return Count() == 0; }

 protected:
  using FunctionKey = std::array<std::byte, 16>;
  struct Handler {
    Lifetime owner;
    FunctionKey key{};
    std::shared_ptr<const void> function;
    Connection connection{};
  };

  template <class Pointer>
  static FunctionKey KeyOf(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof(FunctionKey));
    FunctionKey key{};
    std::memcpy(key.data(), &pointer, sizeof pointer);
    return key;
  }
  Connection Append(Handler handler);
  void RemoveLast(const Lifetime& owner, const FunctionKey& key);
  bool Has(const Lifetime& owner, const FunctionKey& key) const;

  /// Replaced, never changed, so that a raise keeps its snapshot without copying.
  std::shared_ptr<const std::vector<Handler>> handlers_;
};

/// A list of handlers, called in order of subscription.
///
/// A raise works on the list as it stood when it began, and a raise inside a handler runs at once. A
/// handler may be added twice; removal takes the latest copy. One whose owner is destroyed is skipped.
/// What a handler throws reaches whoever raised the signal.
template <class... Args>
class Signal : public SignalBase {
 public:
  using Function = std::function<void(Args...)>;

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  Connection Add(Owner* owner, Method method) {
    return Subscribe(AnyObject(owner), KeyOf(method),
                     [owner, method](Args... args) { (owner->*method)(args...); });
  }
  /// The handler is dropped with its owner, so it may capture that by pointer.
  Connection Add(AnyObject owner, Function function) { return Subscribe(owner, {}, std::move(function)); }
  /// The handler stays until it is removed, so it must capture no scene object by pointer.
  Connection Add(Function function) { return Subscribe({}, {}, std::move(function)); }

  using SignalBase::Remove;
  template <class Method>
  void Remove(AnyObject owner, Method method) {
    RemoveLast(owner.lifetime, KeyOf(method));
  }
  template <class Method>
  bool Contains(AnyObject owner, Method method) const {
    return Has(owner.lifetime, KeyOf(method));
  }

  void operator()(Args... args) const {
    const auto snapshot = handlers_;
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) {
      if (!handler.owner.HasEnded()) (*static_cast<const Function*>(handler.function.get()))(args...);
    }
  }

 private:
  Connection Subscribe(AnyObject owner, FunctionKey key, Function function) {
    if (!function) return Connection::None;
    return Append({owner.lifetime, key, std::make_shared<const Function>(std::move(function))});
  }
};

}  // namespace ks::inline engine
