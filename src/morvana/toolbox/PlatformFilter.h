#pragma once

#include "engine/device/Device.h"
#include "engine/reflect/Type.h"

namespace Morvana {

/// A rule on the platform that the application runs on: any, any but those listed, or only those.
struct PlatformFilter {
    enum class FilterType { None, Exclude, Only };

    FilterType filter = FilterType::None;
    std::vector<Engine::Platform> platFormList;

    bool CheckPlatform() const;
    explicit operator bool() const { return CheckPlatform(); }

    static void Describe(Engine::Type<PlatformFilter>& type);
};

} // namespace Morvana
