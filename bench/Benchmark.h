#pragma once

#include <QString>

#include <functional>
#include <vector>

/// Each benchmark measures the product and a floor in the same run, so that their ratio means the same on any machine.
/// It runs in a process of its own, in the tests' sandbox and application:
///
///     static const bench::Registration kPack("pack", 1.5, [] {
///         return bench::Comparison{bench::MedianMs(5, Pack), bench::MedianMs(5, Zip)};
///     });
namespace bench {

struct Comparison {
    double ours = 0;
    double floor = 0;
    QString unit = "ms";
    /// Why the figure of ours is only a lower bound, when it is one: the work did not finish in the time allowed.
    QString unfinished;
};

struct Registration {
    /// `limit` is the highest ratio of ours to the floor that we aim for.
    Registration(const char* name, double limit, std::function<Comparison()> run);
};

/// The median of `values`, which must not be empty.
double Median(std::vector<double> values);

/// The median of `runs` values that `measure` returns.
double Median(int runs, const std::function<double()>& measure);

/// The median time that `work` takes. `prepare` runs before each run and is not timed.
double MedianMs(int runs, const std::function<void()>& work, const std::function<void()>& prepare = {});

double ElapsedMs(const std::function<void()>& work);

/// Ends the benchmark with `what` unless `condition` holds: a figure for work that failed means nothing.
void Require(bool condition, const char* what);

/// Names what the run is doing from now on, as in "showing the board": a run that comes to hold more memory than the
/// machine can spare is stopped wherever it is, and reported as unfinished during the last step named.
void Step(const QString& what);

/// The CPU time that the run's own memory watch has taken so far, which a figure of the process's CPU time leaves out:
/// it wakes a hundred times a second, and would be counted as the product's.
double WatchCpuMs();

} // namespace bench
