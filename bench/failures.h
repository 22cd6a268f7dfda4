#pragma once

#include <benchmark/benchmark.h>

namespace ks::bench {

/// Benchmarks that failed, as against those that could not run here: the program fails if there are any.
inline int failures = 0;

/// Ends the benchmark with `cause` as its error, and counts it. It must not be called again for this run.
inline void Fail(benchmark::State& state, const char* cause) {
  state.SkipWithError(cause);
  ++failures;
}

}  // namespace ks::bench
