#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

// What every benchmark program of the project shares: its unit, the figures it keeps of a run and
// the table of figures beside their targets.

// The unit: a cross-cast from the first to the last of five polymorphic bases.
struct QEXBenchBase1 {
  virtual ~QEXBenchBase1() = default;
};
struct QEXBenchBase2 {
  virtual ~QEXBenchBase2() = default;
};
struct QEXBenchBase3 {
  virtual ~QEXBenchBase3() = default;
};
struct QEXBenchBase4 {
  virtual ~QEXBenchBase4() = default;
};
struct QEXBenchBase5 {
  virtual ~QEXBenchBase5() = default;
};
struct QEXBenchFiveBases final : QEXBenchBase1, QEXBenchBase2, QEXBenchBase3, QEXBenchBase4, QEXBenchBase5 {};

inline void DynamicCast(benchmark::State& state) {
  QEXBenchFiveBases object;
  QEXBenchBase1* first = &object;
  for (auto _ : state) {
    benchmark::DoNotOptimize(first);
    benchmark::DoNotOptimize(dynamic_cast<QEXBenchBase5*>(first));
  }
}

class QEXBenchCollector : public benchmark::ConsoleReporter {
 public:
  // The fastest repetition of each benchmark: the figure least disturbed by the rest of the machine.
  // Real time for those timed by hand, processor time for the others.
  void ReportRuns(const std::vector<Run>& iRuns) override {
    for (const Run& run : iRuns) {
      if (run.run_type != Run::RT_Iteration) continue;
      const std::string name = run.run_name.function_name;
      const double time =
          run.run_name.time_type == "manual_time" ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
      if (!Nanoseconds.contains(name) || time < Nanoseconds[name]) Nanoseconds[name] = time;
    }
    ConsoleReporter::ReportRuns(iRuns);
  }
  std::map<std::string, double> Nanoseconds;
};

struct QEXBenchFigure {
  std::string Name;
  double Value;
  double Target;                                            // the most the figure may be
  double Least = -std::numeric_limits<double>::infinity();  // the least it may be
};

// Prints each figure beside its target; true when every one is met.
inline bool QEXReportFigures(const std::vector<QEXBenchFigure>& iFigures) {
  bool met = true;
  std::printf("\n%-64s %10s %10s\n", "figure", "measured", "target");
  for (const QEXBenchFigure& figure : iFigures) {
    const bool ok = figure.Least <= figure.Value && figure.Value <= figure.Target;
    met = met && ok;
    std::printf("%-64s %10.2f %10.2f  %s\n", figure.Name.c_str(), figure.Value, figure.Target,
                ok ? "met" : "MISSED");
  }
  return met;
}
