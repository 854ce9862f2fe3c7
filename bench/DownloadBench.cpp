/*
 * Times a 1 GiB download from a local test server into the download cache against curl writing the
 * same bytes to a file. The two take turns, and the least time of each over the runs is compared.
 * While the cache downloads, the runtime is stepped at most sixty times a second, and those steps
 * give the longest frame and the peak memory.
 */
#include "Bench.h"
#include "engine/device/Device.h"
#include "engine/scene/Runtime.h"
#include "morvana/cache/DownloadCacheFactory.h"
#include "support/TemporaryFolder.h"
#include "support/TestServer.h"

#include <thread>

using namespace Engine;
using namespace Morvana;

namespace {

constexpr std::int64_t kSize = 1LL << 30;
constexpr std::chrono::duration<double> kFrame(1.0 / 60);
constexpr int kRuns = 3;

} // namespace

BENCH(Download) {
    const Testing::TemporaryFolder home;
    Testing::TestServer server;
    server.Answer("/big", {.zeros = kSize});
    const Log::Capture quiet([](Log::Level, std::string_view) {});
    Device::Current().UseFolders(home.Path(), home.Path());
    Runtime runtime;
    auto& cache = Object::Create().Add<DownloadCacheFactory>();

    const std::string command =
        fmt::format("curl --silent --fail --noproxy '*' -o {} {}", home / "plain", server.Url("/big"));
    const double memoryBefore = Bench::ResidentMebibytes();
    double mostMemory = memoryBefore;
    double longestFrame = 0;

    const auto withCurl = [&] {
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("curl failed");
    };
    const auto throughCache = [&] {
        const auto download = cache.Download(server.Url("/big"));
        // The sleep falls outside the measured step, so longestFrame holds the step's work alone.
        // The end is noticed up to a frame late, which counts in the cached time.
        for (download->Process(); !download->IsDone(); std::this_thread::sleep_for(kFrame)) {
            longestFrame = std::max(longestFrame, Bench::Seconds([&] { runtime.Step(); }, 1));
            mostMemory = std::max(mostMemory, Bench::ResidentMebibytes());
        }
        if (cache.TotalCacheSize() != kSize)
            throw std::runtime_error("The download failed: " + download->ErrorMessage());
    };

    double plain = INFINITY;
    double cached = INFINITY;
    for (int run = 0; run < kRuns; ++run) {
        plain = std::min(plain, Bench::Seconds(withCurl, 1));
        Files::Remove(home / "plain");
        cached = std::min(cached, Bench::Seconds(throughCache, 1));
        // The next run's check expects exactly kSize bytes in the cache, so it must start empty.
        cache.ClearAllDataBaseEntry();
    }
    Bench::Report("1 GiB over loopback into the cache / curl -o", cached / plain, 1.3);
    Bench::Report("memory added meanwhile, in MiB", mostMemory - memoryBefore, 32);
    Bench::Report("longest frame's work meanwhile / one frame at 60 Hz", longestFrame / kFrame.count(), 1);
}
