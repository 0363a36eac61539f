/*
 * Times two pieces of work in alternation and reports how their medians compare. AsRatio fixes the
 * number of rounds and tells the library to take its times from MeasureRatio, so the two belong
 * together. A missed target changes only the label, and the benchmark still succeeds.
 */
#include "bench/ratio.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "tests/support/files.h"

namespace orvane::bench {
namespace {

double SecondsFor(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  // Needs at least one value. Of 15 sorted values this is index 7, the true middle, so a few slow
  // rounds don't move it.
  return values[values.size() / 2];
}

}  // namespace

void MeasureRatio(benchmark::State& state, double target, const std::function<void()>& subject,
                  const std::function<void()>& baseline) {
  subject();  // Warms the caches.
  baseline();
  std::vector<double> subject_times, baseline_times;
  for (auto _ : state) {
    baseline_times.push_back(SecondsFor(baseline));
    subject_times.push_back(SecondsFor(subject));
    // Only the subject's time goes to the library, which would otherwise count the baseline too.
    state.SetIterationTime(subject_times.back());
  }
  const double ratio = Median(subject_times) / Median(baseline_times);
  state.counters["baseline_ms"] = 1000 * Median(baseline_times);
  state.counters["ratio"] = ratio;
  state.counters["target"] = target;
  state.SetLabel(ratio <= target ? "met" : "MISSED");
}

void AsRatio(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
}

std::string DataPath(std::string_view relative) {
  return test::BuildPath("bench/data/" + std::string(relative));
}

}  // namespace orvane::bench
