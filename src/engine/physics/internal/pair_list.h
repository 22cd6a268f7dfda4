#pragma once

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/physics/internal/body.h"

namespace ks::inline engine::sim {

/// Two colliders that are near each other. Only `b` may be a mesh.
struct Pair {
  Pair(Proxy& first, Proxy& second) : a(&first), b(&second), key(KeyOf(first.id, second.id)) {
    // The bigger goes second: that is the one the geometry tests cut down to size.
    const auto rank = [](const Proxy* proxy) {
      return std::tuple(proxy->shape->Is(Shape::Kind::Mesh), proxy->shape->Bounds().Half().length2(),
                        proxy->id);
    };
    if (rank(a) > rank(b)) std::swap(a, b);
  }

  static uint64_t KeyOf(uint32_t x, uint32_t y) { return uint64_t{std::min(x, y)} << 32 | std::max(x, y); }

  /// The way of `a` in this step, as seen from `b`.
  btVector3 RelativeTravel() const {
    const auto travel = [](const Proxy* proxy) {
      return proxy->IsAwake() ? proxy->body->travel : btVector3(0, 0, 0);
    };
    return travel(a) - travel(b);
  }

  bool Involves(const Proxy& proxy) const { return a == &proxy || b == &proxy; }
  bool IsStirring() const { return a->IsAwake() || b->IsAwake() || a->remounted || b->remounted; }

  Proxy* a;
  Proxy* b;
  uint64_t key;
  bool near =
      true;  ///< Found by this step's search. A pair at rest is not searched for, and stays as it was.
  bool touching = false;
  bool wasTouching = false;
};

/// Pairs in a fixed order, each keeping its state from step to step.
template <class PairType>
class PairList {
 public:
  void Propose(Proxy& a, Proxy& b) { proposed_.emplace_back(a, b); }

  /// Begins a step: takes in its proposals, and marks the pairs that were not among them.
  void Merge() {
    std::ranges::sort(proposed_, {}, &Pair::key);
    EraseIf([](const Pair& pair) { return !pair.near && !pair.touching; });
    for (Pair& pair : pairs_) {
      pair.near = false;
      pair.wasTouching = pair.touching;
    }
    const auto known = static_cast<std::ptrdiff_t>(pairs_.size());
    for (const Pair& proposal : proposed_) {
      const auto old =
          std::ranges::lower_bound(pairs_.begin(), pairs_.begin() + known, proposal.key, {}, &Pair::key);
      if (old != pairs_.begin() + known && old->key == proposal.key) {
        old->near = true;
      } else if (std::ssize(pairs_) == known || pairs_.back().key != proposal.key) {
        pairs_.emplace_back(*proposal.a, *proposal.b);
      }
    }
    if (std::ssize(pairs_) != known) std::ranges::sort(pairs_, {}, &Pair::key);
    proposed_.clear();
  }

  template <class Predicate>
  void EraseIf(const Predicate& predicate) {
    std::erase_if(pairs_, predicate);
  }

  auto begin() { return pairs_.begin(); }
  auto end() { return pairs_.end(); }

 private:
  std::vector<PairType> pairs_;
  std::vector<Pair> proposed_;
};

}  // namespace ks::inline engine::sim
