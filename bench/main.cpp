/*
 * Runs the chosen benchmarks and returns 1 for an unknown argument, a logged exception or a
 * counted failure.
 */
#include <benchmark/benchmark.h>

#include "bench/failures.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
  ks::Log::SetEcho(false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return ks::Log::ExceptionCount() == 0 && ks::bench::failures == 0 ? 0 : 1;
}
