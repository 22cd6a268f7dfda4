/*
 * Runs the caller's hooks around a stack of non-owning handles: Get pops or creates, Release
 * pushes, or discards once the stack is full.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/assert.h"
#include "engine/core/object.h"

namespace ks::inline engine {

/// Keeps scene objects for reuse. The one returned last is taken first.
template <class T>
class Pool {
 public:
  struct Hooks {
    std::function<T&()> create;
    std::function<void(T&)> take;
    std::function<void(T&)> give;
    std::function<void(T&)> discard;  ///< For one that is returned while `maxSize` are waiting.
  };

  Pool(Hooks hooks, int defaultCapacity, int maxSize) : hooks_(std::move(hooks)), maxSize_(maxSize) {
    waiting_.reserve(std::max(defaultCapacity, 0));
  }

  T& Get() {
    // Drops items destroyed while they waited; dereferencing such a handle below would throw.
    std::erase(waiting_, nullptr);
    T& item = waiting_.empty() ? hooks_.create() : *waiting_.back();
    if (!waiting_.empty()) waiting_.pop_back();
    hooks_.take(item);
    return item;
  }
  void Release(T& item) {
    KS_ASSERT(std::ranges::find(waiting_, Ref<T>(item)) == waiting_.end());
    // Runs for an item that is about to be discarded too.
    hooks_.give(item);
    if (CountWaiting() < maxSize_) {
      waiting_.emplace_back(item);
    } else {
      hooks_.discard(item);
    }
  }
  void Clear() {
    // The list is emptied before the first hook runs, so a hook that releases into this pool
    // cannot disturb the loop.
    for (const Ref<T>& item : std::exchange(waiting_, {})) {
      if (item) hooks_.discard(*item);
    }
  }
  int CountWaiting() const { return static_cast<int>(waiting_.size()); }

 private:
  Hooks hooks_;
  int maxSize_;
  std::vector<Ref<T>> waiting_;
};

}  // namespace ks::inline engine
