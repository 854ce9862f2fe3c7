#pragma once

#include "engine/scene/Component.h"

namespace Morvana {

/// Lets others put its object somewhere at once, through any collider.
class SetPosition : public Engine::Component {
public:
    void ForcePosition(const Engine::Object& place);

    static void Describe(Engine::Type<SetPosition>& type);
};

} // namespace Morvana
