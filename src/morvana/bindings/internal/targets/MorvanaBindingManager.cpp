/*
 * Keeps one list of target descriptors, unique by name and sorted by priority on insertion, so
 * readers need not sort.
 */
#include "morvana/bindings/internal/targets/MorvanaBindingManager.h"

#include "engine/base/PerRun.h"

using namespace Engine;

namespace Morvana::MorvanaBindingManager {

namespace {
PerRun<std::vector<Descriptor>> mBindingTargets;
}

void RegisterTarget(Descriptor descriptor) {
    using Entry = IMorvanaBindingTargetDescriptor;
    std::vector<Descriptor>& list = *mBindingTargets;
    if (std::ranges::count(list, descriptor->Name, &Entry::Name) > 0)
        return;
    // The upper bound lies behind equal priorities: with 0, 10, 10, 20 registered, another 10 goes
    // before the 20.
    const auto place = std::ranges::upper_bound(list, descriptor->Priority, {}, &Entry::Priority);
    list.insert(place, std::move(descriptor));
}

const std::vector<Descriptor>& Targets() {
    return *mBindingTargets;
}

} // namespace Morvana::MorvanaBindingManager
