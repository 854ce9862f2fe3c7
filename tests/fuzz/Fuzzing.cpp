/*
 * Sets up the process for the fuzz targets and gives them their shared checks. A broken property
 * ends in Fail, whose abort the fuzzer sees as a crash.
 */
#include "fuzz/Fuzzing.h"

#include "engine/assets/Content.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"

#include <cstdio>
#include <cstdlib>

using namespace Engine;

namespace Fuzzing {

Environment& Environment::Get() {
    static Environment environment;
    return environment;
}

Environment::Environment() {
    // Static, so that the log stays captured after the constructor returns.
    static const Log::Capture silence([](Log::Level, std::string_view) {});
    Device::Current().UseFolders(InstallationFolder() + "/share/content", mHome.Path());
    Device::Current().headless = true;
}

void Fail(std::string_view what) {
    // The length is passed along because a string_view need not end in a zero byte.
    std::fprintf(stderr, "%.*s\n", int(what.size()), what.data());
    std::abort();
}

void ExpectReloadsAsSaved(const Json& written, const std::string& folder, std::string_view what,
                          const std::function<Json(Scene&)>& save) {
    const std::string saved = Paths::Join(folder, "scenes/Saved.json");
    Files::Write(saved, written.DumpIndented());
    try {
        Scene& reloaded = Scenes::LoadFile(saved, LoadMode::Additive);
        const Json rewritten = save(reloaded);
        // The scene is unloaded before the comparison, since the rewritten JSON is all that is
        // still needed of it.
        Scenes::Unload(reloaded);
        if (rewritten != written)
            Fail(fmt::format("A saved {} loads as another:\n{}\n{}", what, written.DumpIndented(),
                             rewritten.DumpIndented()));
    } catch (const ContentError& error) {
        // Only a ContentError is turned into a message here; another exception goes on to the
        // caller.
        Fail(fmt::format("A saved {} does not load: {}\n{}", what, error.what(), written.DumpIndented()));
    }
}

void UnmountContentAt(const std::string& folder) {
    for (const Shared<Content>& content : Content::Mounted())
        if (content->Files().Location() == folder)
            content->Unmount();
}

} // namespace Fuzzing
