#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <string_view>

namespace orvane::bench {

/// Runs `subject` and `baseline` in turn, so that both meet the same machine, and reports the
/// subject's time, the baseline's, the ratio of their medians and the ratio aimed at.
void MeasureRatio(benchmark::State& state, double target, const std::function<void()>& subject,
                  const std::function<void()>& baseline);

/// The settings for a benchmark that calls `MeasureRatio`: `BENCHMARK(Name)->Apply(AsRatio)`.
void AsRatio(benchmark::internal::Benchmark* benchmark);

/// The path of a file of the large data that tools/fetch-bench-data unpacks.
std::string DataPath(std::string_view relative);

}  // namespace orvane::bench
