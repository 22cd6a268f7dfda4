/*
 * Checks what a signal does when its listeners change during a raise, and that a Ref notices when
 * its object is gone. The listeners write to a string or a sum, so call order and call count can
 * be compared.
 */
#include "engine/core/signal.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace ks::test {
namespace {

struct Listener : Object {
  void Hear(int value) { sum += value; }
  int sum = 0;
};

TEST(Signal, ARaiseKeepsItsSnapshotAndItsArguments) {
  Signal<int> signal;
  std::string heard;
  Connection second{};
  signal.Add([&](int value) {
    heard += fmt::format("a{} ", value);
    if (value != 1) return;
    // The outer raise still calls b with 1, because it works from the list it started with. The
    // nested raise of 2 starts a fresh list, without b and with c.
    signal.Remove(second);
    signal.Add([&](int late) { heard += fmt::format("c{} ", late); });
    signal(2);
  });
  second = signal.Add([&](int value) { heard += fmt::format("b{} ", value); });
  signal(1);
  EXPECT_EQ(heard, "a1 a2 c2 b1 ");
}

TEST(Signal, RemovalTakesOneCopy) {
  Signal<int> signal;
  Listener listener;
  for (int i = 0; i < 3; ++i) signal.Add(&listener, &Listener::Hear);
  signal.Remove(listener, &Listener::Hear);
  signal(1);
  EXPECT_EQ(listener.sum, 2);
}

TEST(Signal, SkipsAnOwnerDestroyedDuringTheRaise) {
  Signal<> signal;
  auto owner = std::make_unique<Listener>();
  // The owner dies before its own listener's turn, which must then be skipped and dropped, leaving
  // a count of 1.
  signal.Add([&] { owner.reset(); });
  signal.Add(*owner, [] { ADD_FAILURE() << "called for a dead owner"; });
  signal();
  EXPECT_EQ(signal.Count(), 1);
}

TEST(Ref, AStaleHandleReadsAsNoneEvenWhenItsSlotIsReused) {
  std::optional<Listener> slot(std::in_place);
  const Ref stale(*slot);
  // The new Listener occupies the same storage, so an address alone could not tell it from the old
  // one.
  slot.emplace();
  EXPECT_FALSE(stale);
  EXPECT_THROW(stale->Hear(1), std::logic_error);
  EXPECT_TRUE(Ref(*slot));
}

}  // namespace
}  // namespace ks::test
