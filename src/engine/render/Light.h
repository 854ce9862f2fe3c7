#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class ShadowType { None, Hard, Soft };

/// The sun: shines along its object's +Z on everything. Of several, the one enabled last counts.
class Light : public Component {
public:
    Color color{1, 0.96f, 0.89f};
    float intensity = 1;
    ShadowType shadows = ShadowType::Soft;
    float shadowStrength = 1;

    /// The last enabled light; while authoring, the last that the scenes would enable.
    static Ref<Light> Sun();

    static void Describe(Type<Light>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Engine
