/*
 * Collects the benchmarks that register themselves before main, runs those asked for in order of
 * name, and gives them their measuring tools. Timings are the least of several runs, since outside
 * load tends to add to a run's time. Allocations are counted by replacing the global operator new
 * for the whole program, with one counter per thread. A missed limit is only printed; the exit
 * status tells whether a benchmark threw.
 */
#include "Bench.h"

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Runtime.h"
#include "morvana/Register.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <limits>
#include <map>

namespace {

thread_local long allocations = 0;

// Built on first use, because registrations run while other files' statics are initialised, in an
// order that is not fixed between files. The keys are views, so names must outlive the map, as the
// literals from BENCH do.
std::map<std::string_view, void (*)()>& Benchmarks() {
    static std::map<std::string_view, void (*)()> benchmarks;
    return benchmarks;
}

} // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    // malloc may return null for a size of 0, which would be taken for a lack of memory.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

double Bench::Least(const std::function<double()>& measure, int runs, int warmUps) {
    for (int warm = 0; warm < warmUps; ++warm)
        measure();
    double least = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run)
        least = std::min(least, measure());
    return least;
}

std::pair<double, double> Bench::LeastInTurns(int rounds, const std::function<double()>& first,
                                              const std::function<double()>& second) {
    std::pair least(std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity());
    for (int round = 0; round < rounds; ++round) {
        least.first = std::min(least.first, first());
        least.second = std::min(least.second, second());
    }
    return least;
}

double Bench::Seconds(const std::function<void()>& work, int runs) {
    return Least(
        [&work] {
            const double start = WallSeconds();
            work();
            return WallSeconds() - start;
        },
        runs);
}

void Bench::UseTheApplication(const Testing::TemporaryFolder& home) {
    Engine::Device& device = Engine::Device::Current();
    device.UseFolders(Engine::InstallationFolder() + "/share/content", home.Path());
    device.screenWidth = 1280;
    device.screenHeight = 800;
}

double Bench::WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::pair<double, double> Bench::BareAndRealFrames(Engine::Runtime& runtime, Engine::Object& bare, Engine::Object& real,
                                                   int frames) {
    const auto run = [&] {
        for (int frame = 0; frame < frames; ++frame)
            runtime.Step();
    };
    // `bare` must be active on entry, since nothing here turns it on: a second call with the same
    // pair would time it switched off.
    real.SetActive(false);
    const double bareSeconds = Seconds(run) / frames;
    real.SetActive(true);
    bare.SetActive(false);
    return {bareSeconds, Seconds(run) / frames};
}

namespace {

double ClockSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

} // namespace

double Bench::ProcessSeconds() {
    return ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

double Bench::ThreadSeconds() {
    return ClockSeconds(CLOCK_THREAD_CPUTIME_ID);
}

// A figure equal to the limit passes, so a limit of 0 accepts a count of 0; NaN, as from 0.0 /
// 0.0, is marked as missed.
void Bench::Report(std::string_view what, double measured, double limit) {
    fmt::print("  {:<84} {:>9.2f}  at most {:<6g} {}\n", what, measured, limit, measured <= limit ? "ok" : "MISSED");
    std::fflush(stdout);
}

void Bench::Explain(std::string_view measurements) {
    fmt::print("  ({})\n", measurements);
    std::fflush(stdout);
}

double Bench::ResidentMebibytes() {
    long total = 0;
    long resident = 0;
    // The second field counts pages: 25,600 of 4,096 bytes make 100 MiB. If the file cannot be
    // opened, the result is 0.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

long Bench::Allocations() {
    return allocations;
}

// False for a name already taken, whose first benchmark stays.
bool Bench::Add(std::string_view name, void (*run)()) {
    return Benchmarks().emplace(name, run).second;
}

int main(int argc, char** argv) {
    // Every run announces its plug-ins; only trouble deserves a line among the figures.
    const Engine::Log::Capture quiet([](Engine::Log::Level level, std::string_view text) {
        if (level != Engine::Log::Level::Info)
            Engine::Log::Print(level, text);
    });
    Morvana::RegisterFramework();
    // One that cannot run says so, and the others still give their figures.
    int failures = 0;
    for (const auto& [name, run] : Benchmarks()) {
        // The first argument is matched as a case-sensitive part of the name: "Floor" runs
        // FloorList, then Floors. A word that matches none runs nothing and still succeeds.
        if (argc > 1 && name.find(argv[1]) == std::string_view::npos)
            continue;
        fmt::print("{}\n", name);
        std::fflush(stdout);
        try {
            run();
        } catch (const std::exception& error) {
            fmt::print("  COULD NOT RUN: {}\n", error.what());
            ++failures;
        }
    }
    return failures ? EXIT_FAILURE : EXIT_SUCCESS;
}
