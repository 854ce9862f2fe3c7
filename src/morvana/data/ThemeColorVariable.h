#pragma once

#include "morvana/data/References.h"

namespace Morvana {

/// A colour theme: named colours, each of which is pushed into the variables that skins read.
///
/// In the authoring tools both directions work on the variables' defaults too.
class ThemeColorVariable : public Engine::Asset {
public:
    struct ThemeColor {
        std::string name;
        ColorReference color;
        std::vector<Engine::Shared<ColorVariable>> colorVariablesToApply;

        static void Describe(Engine::Type<ThemeColor>& type);
    };

    std::vector<ThemeColor> themeColors;

    /// From the theme to the variables.
    void Apply();
    void ApplyColors() { Apply(); }
    /// From each colour's first variable back to the theme.
    void SetColors();

    static void Describe(Engine::Type<ThemeColorVariable>& type);
};

} // namespace Morvana
