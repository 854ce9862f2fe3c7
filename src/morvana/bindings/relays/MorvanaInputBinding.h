#pragma once

#include "engine/scene/Component.h"
#include "morvana/data/Variables.h"

#include <set>

namespace Morvana {

/// Copies one input axis into a variable, whenever the axis moves.
struct MorvanaInputBindingItem {
    /// See `Engine::Keyboard::Axis`.
    std::string axisName;
    Engine::Shared<FloatVariable> mValue;
    float scale = 1;
    float previousValue = 0;

    void Sync();

    static void Describe(Engine::Type<MorvanaInputBindingItem>& type);
};

/// Copies input axes into variables in every frame.
class MorvanaInputBinding : public Engine::Component {
public:
    std::vector<MorvanaInputBindingItem> morvanaInputBindingItems;

    static void Describe(Engine::Type<MorvanaInputBinding>& type);

private:
    void OnFrame() override;

    std::set<std::string, std::less<>> mUnknownAxes;
};

} // namespace Morvana
