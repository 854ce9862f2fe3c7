#include "morvana/toolbox/Helpers.h"

#include "engine/base/text/Culture.h"

#include <algorithm>

using namespace Engine;

namespace Morvana::Helpers {

Routine InvokeWaitEndFrame(std::function<void()> action, int framesToWait) {
    for (int frame = 0; frame < framesToWait; ++frame)
        AWAIT(Wait::EndOfFrame());
    if (action)
        action();
}

Routine InvokeWaitForSecond(std::function<void()> action, float seconds) {
    AWAIT(Wait::Seconds(seconds));
    if (action)
        action();
}

std::string FormattedDataSize(std::int64_t byteCount, std::string_view specifier) {
    constexpr const char* kUnits[] = {" o", " Ko", " Mo", " Go", " To", " Po", " Eo"};
    if (byteCount == 0)
        return "0 o";
    const float magnitude = std::abs(float(byteCount));
    const int place = std::min(FloorToInt(float(std::log(double(magnitude)) / std::log(1024.0))), 6);
    const double value = magnitude / std::pow(1024.f, float(place));
    return Culture::Current().Format(byteCount < 0 ? -value : value, specifier) + kUnits[place];
}

Component& AddOrReplace(Object& target, const Component& model) {
    const auto sameClass = [&](const Component* component) { return &component->GetType() == &model.GetType(); };
    const auto& components = target.Components();
    const auto found = std::ranges::find_if(components, sameClass);
    if (found == components.end())
        return target.Add(model.GetType(), [&](Component& added) { CopySettings(added, model); });
    CopySettings(**found, model);
    return **found;
}

} // namespace Morvana::Helpers
