#include "fuzz/Fuzzing.h"

#include "engine/base/Log.h"
#include "engine/device/Device.h"

#include <cstdio>
#include <cstdlib>

using namespace Engine;

namespace Fuzzing {

Environment& Environment::Get() {
    static Environment environment;
    return environment;
}

Environment::Environment() {
    static const Log::Capture silence([](Log::Level, std::string_view) {});
    Device::Current().UseFolders(InstallationFolder() + "/share/content", mHome.Path());
    Device::Current().headless = true;
}

void Fail(std::string_view what) {
    std::fprintf(stderr, "%.*s\n", int(what.size()), what.data());
    std::abort();
}

} // namespace Fuzzing
