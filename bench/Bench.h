#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace Engine {
class Object;
class Runtime;
} // namespace Engine

namespace Testing {
class TemporaryFolder;
} // namespace Testing

/// Speed is stated as ratios between two measurements of one run, each beside its target.
namespace Bench {

/// The least of the figures that `measure` gives in `runs` calls, after `warmUps` calls whose figures are dropped.
double Least(const std::function<double()>& measure, int runs, int warmUps = 0);

/// The least figures of two measurements taken in turns, `rounds` times each, so that what the first runs of the
/// process cost falls on neither.
std::pair<double, double> LeastInTurns(int rounds, const std::function<double()>& first,
                                       const std::function<double()>& second);

/// The least time, in seconds, that `work` takes in `runs` runs.
double Seconds(const std::function<void()>& work, int runs = 5);

/// The least time, in seconds, of a frame of `runtime` in runs of `frames` frames: first with `real` off, so that only
/// `bare` works, then with `bare` off and `real` on, as they stay.
std::pair<double, double> BareAndRealFrames(Engine::Runtime& runtime, Engine::Object& bare, Engine::Object& real,
                                            int frames);

/// Runs on the application's content with `home` as its home, on a tablet's screen of 1280 x 800.
void UseTheApplication(const Testing::TemporaryFolder& home);

/// The time on the steady clock, in seconds: the wall time between two readings.
double WallSeconds();

/// The processor time, in seconds, that every thread of the process has worked so far, the renderer's among them;
/// other processes leave it as it is.
double ProcessSeconds();

/// The same, of the calling thread only.
double ThreadSeconds();

/// Prints a figure that should not exceed `limit`.
void Report(std::string_view what, double measured, double limit);

/// Prints, under the figure just reported, what it was worked out from.
void Explain(std::string_view measurements);

/// The process's resident memory now, in MiB.
double ResidentMebibytes();

/// How many times the calling thread has called `operator new`.
long Allocations();

bool Add(std::string_view name, void (*run)());

} // namespace Bench

/// Defines a benchmark; `morvana-bench WORD` runs those whose name holds the word.
#define BENCH(name)                                                                                                    \
    static void Bench##name();                                                                                         \
    static const bool kAdded##name = Bench::Add(#name, &Bench##name);                                                  \
    static void Bench##name()
