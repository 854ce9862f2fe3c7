/*
 * Copies colours between a theme and the variables linked to it, in either direction. Outside a
 * run the variables' defaults take part as well, since a run starts from them.
 */
#include "morvana/data/ThemeColorVariable.h"

#include "engine/scene/Runtime.h"

using namespace Engine;

namespace Morvana {

void ThemeColorVariable::Apply() {
    for (const ThemeColor& entry : themeColors) {
        for (const Shared<ColorVariable>& variable : entry.colorVariablesToApply) {
            if (!variable)
                continue;
            // Setting the variable raises its change event, so listeners are told as the theme is
            // applied, entry by entry.
            variable->Set(entry.color);
            if (!Runtime::IsRunning())
                variable->defaultValue = entry.color;
        }
    }
}

void ThemeColorVariable::SetColors() {
    for (ThemeColor& entry : themeColors) {
        // The first variable alone speaks for the colour; if it is missing, the entry keeps its
        // colour even when later ones are present.
        if (entry.colorVariablesToApply.empty() || !entry.colorVariablesToApply.front())
            continue;
        const ColorVariable& first = *entry.colorVariablesToApply.front();
        // When the theme's colour is itself linked to a variable, this writes into that variable,
        // not into the constant.
        entry.color.Set(Runtime::IsRunning() ? first.Value() : first.defaultValue);
    }
}

void ThemeColorVariable::ThemeColor::Describe(Type<ThemeColor>& type) {
    type.Setting("name", &ThemeColor::name)
        .Setting("color", &ThemeColor::color)
        .Setting("colorVariablesToApply", &ThemeColor::colorVariablesToApply);
}

void ThemeColorVariable::Describe(Type<ThemeColorVariable>& type) {
    type.Setting("themeColors", &ThemeColorVariable::themeColors)
        .Operation("Apply", &ThemeColorVariable::Apply)
        .Operation("ApplyColors", &ThemeColorVariable::ApplyColors)
        .Operation("SetColors", &ThemeColorVariable::SetColors);
}

} // namespace Morvana
