#pragma once

#include "engine/scene/Component.h"
#include "morvana/data/Variables.h"

namespace Morvana {

/// What a part of a product (a tab, a view) needs of the camera: for as long as `whileOn` holds, a camera mode that
/// is not among `accepted` hands over to `fallback`, whoever set it. One per part, beside the modes' own variable.
class CameraModeNeed : public Engine::Component {
public:
    Engine::Shared<BooleanVariable> whileOn;
    Engine::Shared<IntVariable> mode;
    std::vector<int> accepted;
    int fallback = 0;

    /// Hands over now if it must.
    void Apply();

    static void Describe(Engine::Type<CameraModeNeed>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Morvana
