#pragma once
// A console report followed by ratios between benchmarks of one run, so that a hot path is read
// beside its baseline whatever the machine's speed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Ratio {
  /// For every benchmark "<stem><fastSuffix>", the time of "<stem><slowSuffix>" divided by its own.
  std::string slowSuffix;
  std::string fastSuffix;
  /// Printed as "<stem>: <label> = <ratio>x".
  std::string label;
};

/// A fixed pair of whole benchmark names: "<numerator> / <denominator>" is printed.
struct NamedRatio {
  std::string numerator;
  std::string denominator;
  std::string label;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter(std::vector<Ratio> ratios, std::vector<NamedRatio> named = {})
      : ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None),
        ratios_(std::move(ratios)),
        named_(std::move(named)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) nanos_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Ratio& r : ratios_) {
      for (const auto& [name, fast] : nanos_) {
        if (name.size() < r.fastSuffix.size() ||
            name.compare(name.size() - r.fastSuffix.size(), r.fastSuffix.size(), r.fastSuffix) != 0) {
          continue;
        }
        const std::string stem = name.substr(0, name.size() - r.fastSuffix.size());
        const auto slow = nanos_.find(stem + r.slowSuffix);
        if (slow == nanos_.end() || fast <= 0) continue;
        std::printf("%s: %s = %.1fx\n", stem.c_str(), r.label.c_str(), slow->second / fast);
      }
    }
    for (const NamedRatio& r : named_) {
      const auto a = nanos_.find(r.numerator), b = nanos_.find(r.denominator);
      if (a != nanos_.end() && b != nanos_.end() && b->second > 0) {
        std::printf("%s = %.1fx\n", r.label.c_str(), a->second / b->second);
      }
    }
  }

 private:
  std::vector<Ratio> ratios_;
  std::vector<NamedRatio> named_;
  std::map<std::string, double> nanos_;
};

/// Runs the benchmarks given on the command line with `reporter`; the program's exit code.
inline int RunWith(int argc, char** argv, RatioReporter& reporter) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
