#include "Bench.h"
#include "engine/base/Files.h"
#include "engine/device/Device.h"
#include "kit/Glb.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>

extern char** environ;

using namespace Engine;

namespace {

constexpr int kProcesses = 5;
constexpr const char* kPeer = "f3d";
constexpr const char* kSize = "1280x720";

/// 50 meshes of 20,000 triangles each, in rows of ten, gently waved, facing +Z.
Sample::Node MillionTriangles() {
    static const Sample::Material kMatte{"Matte"};
    constexpr int kSide = 101; ///< Vertices along each side of a mesh.
    Sample::Node model;
    for (int mesh = 0; mesh < 50; ++mesh) {
        Sample::Node& node = model[fmt::format("Mesh{}", mesh)];
        node.position = {(float(mesh % 10) - 4.5f) * 0.16f, (float(mesh / 10) - 2) * 0.16f, 0};
        Sample::Patch& patch = node.patches.emplace_back();
        patch.paint = {&kMatte, {0.4f + 0.06f * float(mesh % 10), 0.7f, 1 - 0.15f * float(mesh / 10)}};
        patch.columns = kSide;
        patch.rows = kSide;
        for (int row = 0; row < kSide; ++row)
            for (int column = 0; column < kSide; ++column) {
                const float u = float(column) / (kSide - 1);
                const float v = float(row) / (kSide - 1);
                patch.vertices.push_back(
                    {{(u - 0.5f) * 0.15f, (v - 0.5f) * 0.15f, 0.01f * std::sin(u * 12 + v * 7)}, {0, 0, 1}});
            }
    }
    return model;
}

Sample::Node OneTriangle() {
    static const Sample::Material kMatte{"Matte"};
    Sample::Node model;
    Sample::Patch& patch = model["Triangle"].patches.emplace_back();
    patch.paint = {&kMatte};
    // A grid of 2 × 2 vertices whose fourth stands on the third: its one triangle with an area is kept.
    patch.vertices = {{{-0.5f, -0.5f, 0}, {0, 0, 1}},
                      {{0.5f, -0.5f, 0}, {0, 0, 1}},
                      {{-0.5f, 0.5f, 0}, {0, 0, 1}},
                      {{-0.5f, 0.5f, 0}, {0, 0, 1}}};
    return model;
}

struct Process {
    double wall = 0;
    double processor = 0;
    double peakMebibytes = 0;
};

/// Runs a program to its end, its output thrown away and its errors kept, and measures it whole; throws unless it
/// succeeds and leaves `picture` behind.
Process Run(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment,
            const std::string& picture) {
    std::filesystem::remove(picture);
    std::vector<std::string> environment(extraEnvironment);
    for (char** variable = environ; *variable; ++variable)
        environment.emplace_back(*variable);
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (std::string& text : texts)
            list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<std::string> argumentTexts(arguments);
    const std::vector<char*> argv = pointers(argumentTexts);
    const std::vector<char*> envp = pointers(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string errors = picture + ".errors";
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failure)
        throw std::runtime_error(fmt::format("Cannot start {}: {}", arguments[0], std::strerror(failure)));
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || Files::Size(picture).value_or(0) == 0)
        throw std::runtime_error(fmt::format("{} failed (status {:#x}) or saved no picture: {}",
                                             fmt::join(arguments, " "), status, Files::ReadText(errors)));
    const auto seconds = [](timeval time) { return double(time.tv_sec) + double(time.tv_usec) * 1e-6; };
    return {wall, seconds(usage.ru_utime) + seconds(usage.ru_stime), double(usage.ru_maxrss) / 1024};
}

/// An X server of its own for the peer, which cannot draw without one; ours runs headless.
class XServer {
public:
    /// On the first free number from `first`.
    explicit XServer(int first) {
        // Skipping the numbers that a server elsewhere on the host holds in the sockets' abstract space, where clients
        // look first.
        const std::string sockets = Files::ReadText("/proc/net/unix");
        for (int display = first; display < first + 20 && mDisplay.empty(); ++display)
            if (sockets.find(fmt::format("@/tmp/.X11-unix/X{}\n", display)) == std::string::npos)
                TryToStart(display);
        if (mDisplay.empty())
            throw std::runtime_error("Cannot start Xvfb (scripts/setup installs it)");
    }

    ~XServer() {
        kill(mProcess, SIGTERM);
        waitpid(mProcess, nullptr, 0);
    }

    const std::string& Display() const { return mDisplay; }
    int Number() const { return std::atoi(mDisplay.c_str() + 1); }

private:
    /// Xvfb writes its number once it accepts clients, or ends without a word when the number is taken.
    void TryToStart(int display) {
        int ends[2];
        if (pipe(ends))
            throw std::runtime_error("Cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], 3);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const std::string number = fmt::format(":{}", display);
        const char* argv[] = {"Xvfb", number.c_str(), "-displayfd", "3", "-nolisten", "tcp", "-screen",
                              "0",    "1920x1080x24", nullptr};
        pid_t process = 0;
        const int failure = posix_spawnp(&process, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        char written[16] = {};
        const ssize_t length = failure ? 0 : read(ends[0], written, sizeof written - 1);
        close(ends[0]);
        if (failure)
            throw std::runtime_error("Cannot start Xvfb (scripts/setup installs it)");
        if (length > 0) {
            mProcess = process;
            mDisplay = number;
        } else {
            waitpid(process, nullptr, 0);
        }
    }

    pid_t mProcess = 0;
    std::string mDisplay;
};

/// The median of each measure, taken apart.
Process Median(std::vector<Process> runs) {
    const auto median = [&](double Process::*measure) {
        std::vector<double> values;
        for (const Process& run : runs)
            values.push_back(run.*measure);
        std::ranges::nth_element(values, values.begin() + values.size() / 2);
        return values[values.size() / 2];
    };
    return {median(&Process::wall), median(&Process::processor), median(&Process::peakMebibytes)};
}

std::string Describe(const Process& process) {
    return fmt::format("{:.2f} s, {:.2f} s of processor, {:.0f} MiB", process.wall, process.processor,
                       process.peakMebibytes);
}

} // namespace

BENCH(PeerStart) {
    const Testing::TemporaryFolder folder;
    const std::string model = Paths::Join(folder.Path(), "million.glb");
    const std::string triangle = Paths::Join(folder.Path(), "triangle.glb");
    Sample::SaveGlb(MillionTriangles(), model);
    Sample::SaveGlb(OneTriangle(), triangle);
    const std::string plainView = R"({ "name": "Sun", "rotation": [30, 200, 0], "components": [{ "type": "Light" }] },
        { "name": "Camera", "position": [0, 0, 1.4], "rotation": [0, 180, 0], "components": [{ "type": "Camera", "fieldOfView": 60 }] })";
    const std::string modelScene = folder.Write(
        "Million.json",
        fmt::format(R"({{"objects": [{}, {{ "name": "Model", "template": "million.glb" }}]}})", plainView));
    const std::string emptyScene = folder.Write("Empty.json", fmt::format(R"({{"objects": [{}]}})", plainView));
    const std::string script = folder.Write("Shoot.script", "screenshot shot.png\n");
    const std::string picture = Paths::Join(folder.Path(), "shot.png");

    const std::string player = InstallationFolder() + "/bin/morvana";
    const auto ours = [&](const std::string& scene) {
        return Run(
            {player, "--headless", "--size", kSize, "--scene", scene, "--script", script, "--output", folder.Path()},
            {}, picture);
    };
    // f3d dies of a segmentation fault when it cannot reach its server, which now and then happens here to every
    // client of a fresh server that said it was ready. A run that fails is run again; after two failures, on another
    // server. The failures are counted.
    auto server = std::make_unique<XServer>(100 + getpid() % 800);
    int peerFailures = 0;
    const auto peers = [&](const std::string& file) {
        for (int attempt = 1;; ++attempt)
            try {
                return Run({kPeer, "--dry-run", "--resolution=1280,720", "--output=" + picture, file},
                           {"DISPLAY=" + server->Display()}, picture);
            } catch (const std::runtime_error&) {
                if (attempt == 6)
                    throw;
                ++peerFailures;
                if (attempt % 2 == 0) {
                    const int next = server->Number() + 1;
                    server.reset();
                    server = std::make_unique<XServer>(next);
                }
            }
    };
    // Untimed, for both to find their files and Mesa's shader cache as warm as the other.
    ours(modelScene);
    peers(model);
    std::vector<Process> ourModel, peerModel, ourEmpty, peerTriangle;
    // In turns, so that a busy spell of the host falls on each.
    for (int round = 0; round < kProcesses; ++round) {
        ourModel.push_back(ours(modelScene));
        peerModel.push_back(peers(model));
        ourEmpty.push_back(ours(emptyScene));
        peerTriangle.push_back(peers(triangle));
    }
    const Process oursOpening = Median(ourModel);
    const Process peersOpening = Median(peerModel);
    const Process oursStarting = Median(ourEmpty);
    const Process peersStarting = Median(peerTriangle);
    Bench::Report("Start to a saved picture of a 1,000,000-triangle GLB in 50 meshes at 1280x720 / f3d's",
                  oursOpening.wall / peersOpening.wall, 0.5);
    Bench::Report("Processor time for it / f3d's", oursOpening.processor / peersOpening.processor, 1);
    Bench::Report("Peak memory for it / f3d's", oursOpening.peakMebibytes / peersOpening.peakMebibytes, 0.6);
    Bench::Explain(fmt::format("medians of {} processes: ours {}; f3d {}", kProcesses, Describe(oursOpening),
                               Describe(peersOpening)));
    Bench::Report("Start to the first picture of an empty scene / f3d's of one triangle",
                  oursStarting.wall / peersStarting.wall, 0.3);
    Bench::Explain(fmt::format("ours {}; f3d {}; f3d failed {} times and was run again", Describe(oursStarting),
                               Describe(peersStarting), peerFailures));
}
