#pragma once

#include "morvana/data/Variables.h"
#include "morvana/render/fading/AFader.h"

namespace Morvana {

/// Fades whole hierarchies to an alpha that a variable or a call gives, by swapping in transparent copies of their
/// materials.
class FadeObjects : public AFader {
public:
    ObjectList ignoreTargets;
    Engine::Shared<FloatVariable> floatVariableSync;
    /// Follows that variable smoothly, not at once.
    bool syncWithAnimation = false;
    bool includeRendererInactive = true;
    /// From its change to true, the faded colours are written again every frame.
    Engine::Shared<BooleanVariable> syncMaterialColor;

    FadeObjects() : AFader(0.5f) {}

    void SetAlphaAnimated(float alpha) { FadeTo(alpha); }
    /// Collects the renderers and copies their materials again.
    void Buildlist();

    static void Describe(Engine::Type<FadeObjects>& type);

private:
    struct RendererData {
        std::vector<Engine::Shared<Engine::Material>> originalMaterials;
        std::vector<Engine::Shared<Engine::Material>> copyMaterials;
        std::vector<Engine::Color> originalColors;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void ApplyAlpha() override;

    void Build();
    void SetAlphaMode(bool showCopies);
    void OnAlphaVariableChanged();
    void OnColorSyncChanged();
    Engine::Routine SyncColors();

    std::vector<Engine::Ref<Engine::MeshRenderer>> mRenderers;
    std::map<Engine::Ref<Engine::MeshRenderer>, RendererData> mRendererDataMap;
    bool mIsInit = false;
    bool mAlphaMode = false;
    Engine::RoutineHandle mColorSync;
};

} // namespace Morvana
