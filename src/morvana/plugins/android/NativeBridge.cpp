/*
 * Holds the installed bridge in a single slot that Install overwrites and Current reads, so a null
 * bridge leaves Current throwing as if none were installed.
 */
#include "morvana/plugins/android/NativeBridge.h"

#include "engine/base/PerRun.h"

#include <stdexcept>

using namespace Engine;

namespace Morvana {
namespace {

PerRun<std::shared_ptr<NativeBridge>> installed;

} // namespace

void NativeBridge::Install(std::shared_ptr<NativeBridge> bridge) {
    *installed = std::move(bridge);
}

NativeBridge& NativeBridge::Current() {
    if (!*installed)
        throw std::runtime_error("This build has no bridge to Android's native classes");
    return **installed;
}

} // namespace Morvana
