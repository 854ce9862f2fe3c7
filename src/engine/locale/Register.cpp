/*
 * Registers the term source and the component that adds such sources.
 */
#include "engine/locale/Register.h"

#include "engine/locale/Localization.h"

namespace Engine {

void RegisterLocale() {
    RegisterTypes<TermSource, SceneTerms>();
}

} // namespace Engine
