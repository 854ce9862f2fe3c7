#include "morvana/bindings/Register.h"

#include "morvana/bindings/skins/Skins.h"
#include "morvana/bindings/skins/ToggleSkins.h"
#include "morvana/bindings/widgets/DisplayEnumFlag.h"
#include "morvana/bindings/widgets/EnumBindings.h"
#include "morvana/bindings/widgets/SliderBindings.h"
#include "morvana/bindings/widgets/TextBindings.h"
#include "morvana/bindings/widgets/ToggleBindings.h"

using namespace Engine;

namespace Morvana {

void RegisterBindings() {
    RegisterTypes<SkinUiGraphics, SkinUiLayout, SkinUiLineThickness>();
    RegisterTypes<ToggleSkinUiGraphics, ToggleSkinUiLayout, ToggleSkinUiSprite, ToggleMaterialColor>();
    RegisterTypes<TextUiBindingFloat, TextUiBindingInt, TextUiBindingString, ImageFilledUiBindingFloat,
                  InputUiBindingString>();
    RegisterTypes<ToggleBooleanBinding, ToggleIntBinding, ToggleEnumBinding, ToggleStringSetBinding, DisplayEnumFlag>();
    RegisterTypes<SliderBinding, SliderOperation, SliderEnumBinding, DropdownEnumBinding,
                  LocalizeParameterEnumBinding>();
}

} // namespace Morvana
