#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace ks::bench {

/// Calls of operator new so far, on this thread.
int64_t AllocationCount();

/// Times `iteration`, and reports its heap allocations beside the time.
template <class Iteration>
void Measure(benchmark::State& state, Iteration iteration) {
  const int64_t before = AllocationCount();
  for ([[maybe_unused]] auto _ : state) iteration();
  const auto allocations = static_cast<double>(AllocationCount() - before);
  state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}

}  // namespace ks::bench
