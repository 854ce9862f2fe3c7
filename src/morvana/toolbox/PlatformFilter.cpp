/*
 * Accepts or refuses the running platform by working out which filter type its place in the list
 * would satisfy.
 */
#include "morvana/toolbox/PlatformFilter.h"

#include <algorithm>

using namespace Engine;

namespace Morvana {

bool PlatformFilter::CheckPlatform() const {
    const bool isListed = std::ranges::count(platFormList, Device::Current().platform) > 0;
    // With an empty list, Exclude accepts every platform and Only accepts none.
    return filter == FilterType::None || filter == (isListed ? FilterType::Only : FilterType::Exclude);
}

void PlatformFilter::Describe(Type<PlatformFilter>& type) {
    type.Setting("filter", &PlatformFilter::filter).Setting("platFormList", &PlatformFilter::platFormList);
}

} // namespace Morvana
