#pragma once

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/Label.h"
#include "morvana/data/EnumVariable.h"
#include "morvana/data/Variables.h"

namespace Morvana {

/// Scales the canvases to the screen's density and shape, and keeps the UI size that the user chose.
class ScaleFactor : public Engine::Component {
public:
    static constexpr std::string_view K_VERY_SMALL = "TresPetite";
    static constexpr std::string_view K_SMALL = "Petite";
    static constexpr std::string_view K_MEDIUM = "Moyenne";
    static constexpr std::string_view K_BIG = "Grande";
    static constexpr std::string_view K_VERY_BIG = "TresGrande";

    /// Receives the ratio of the chosen size.
    Engine::Shared<FloatVariable> scale;
    std::vector<Engine::Ref<Engine::CanvasScaler>> canvasScalers;
    Engine::Ref<Engine::RichLabel> debug;
    /// The size is loaded and stored only when both of these are set.
    Engine::Shared<EnumVariable> sizeUiEnumVariable;
    Engine::Shared<StringVariable> sizeUiVariable;

    static std::string GetDefaultUiSize() { return std::string(K_SMALL); }

    /// Applies the density and the ratio of width to height of the screen.
    void DP();
    void DP(float dpi, float ratio);
    void UpdateSize();
    void SetUiFactor(int value);

    static void Describe(Engine::Type<ScaleFactor>& type);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override { DP(); }
    void OnDisabled() override;

    bool KeepsSize() const { return sizeUiEnumVariable && sizeUiVariable; }

    float mBaseFactor = 0;
};

/// Copies each change of a variable into the scale factor of its object's canvas; enabling applies nothing.
class CanvasScaleManager : public Engine::Component {
public:
    Engine::Shared<FloatVariable> scale;

    static void Describe(Engine::Type<CanvasScaleManager>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void Apply();
};

} // namespace Morvana
