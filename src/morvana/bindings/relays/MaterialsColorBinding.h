#pragma once

#include "engine/render/Material.h"
#include "morvana/bindings/BindingComponent.h"

namespace Morvana {

/// Gives shared materials the colour of a variable, by default through a transition.
class MaterialsColorBinding : public BindingComponent {
public:
    std::vector<Engine::Shared<Engine::Material>> m_Materials;
    Engine::Shared<ColorVariable> color;
    /// Whether colours change through a transition.
    bool useCoroutine = true;
    float transitionTime = 1;
    bool syncOnEnable = true;
    bool restoreOnDisable = true;
    /// Kept true while a transition runs.
    Engine::Shared<BooleanVariable> isLerping;

    void SetColor(Engine::Color target);
    /// Gives the materials the variable's default.
    void ResetValue();

    static void SetMaterialColor(Engine::Material& material, Engine::Color value) {
        material.SetColor(kProperty, value);
    }
    static Engine::Color GetMaterialColor(const Engine::Material& material) { return material.GetColor(kProperty); }

    static void Describe(Engine::Type<MaterialsColorBinding>& type);

private:
    static constexpr std::string_view kProperty = "_Color";

    void OnEnabled() override;
    void OnDisabled() override;

    void Color_Variable_onChanged() { SetColor(color->Value()); }
    void Paint(Engine::Color value) const;
    Engine::Routine Transition(Engine::Color target);
    void EndTransition();

    Engine::RoutineHandle mTransition;
    /// Outlasts a transition that deactivation has killed.
    bool mIsInTransition = false;
};

} // namespace Morvana
