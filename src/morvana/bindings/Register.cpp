/*
 * Registers the component types that tie shared variables, sets and enumerations to widgets, skins
 * and events, and schedules the set-up of the widget targets. The types are registered at once,
 * when `RegisterBindings` is called, while the targets wait for the start-up stage of a runtime.
 */
#include "morvana/bindings/Register.h"

#include "engine/scene/Runtime.h"
#include "morvana/bindings/conditions/CheckFloatVariableRange.h"
#include "morvana/bindings/conditions/SetTests.h"
#include "morvana/bindings/relays/BooleanActivatorBinding.h"
#include "morvana/bindings/relays/EventRelays.h"
#include "morvana/bindings/relays/FloatVariableSetter.h"
#include "morvana/bindings/relays/MaterialsColorBinding.h"
#include "morvana/bindings/relays/MorvanaInputBinding.h"
#include "morvana/bindings/relays/StringSetBinding.h"
#include "morvana/bindings/skins/Skins.h"
#include "morvana/bindings/skins/ToggleSkins.h"
#include "morvana/bindings/targets/WidgetTargets.h"
#include "morvana/bindings/widgets/DisplayEnumFlag.h"
#include "morvana/bindings/widgets/EnumBindings.h"
#include "morvana/bindings/widgets/SliderBindings.h"
#include "morvana/bindings/widgets/TextBindings.h"
#include "morvana/bindings/widgets/ToggleBindings.h"

using namespace Engine;

namespace Morvana {

void RegisterBindings() {
    // The grouping into several calls is for reading; a new component needs its header included
    // above and its name in one of these lists.
    RegisterTypes<SkinUiGraphics, SkinUiLayout, SkinUiLineThickness>();
    RegisterTypes<ToggleSkinUiGraphics, ToggleSkinUiLayout, ToggleSkinUiSprite, ToggleMaterialColor>();
    RegisterTypes<TextUiBindingFloat, TextUiBindingInt, TextUiBindingString, ImageFilledUiBindingFloat,
                  InputUiBindingString>();
    RegisterTypes<ToggleBooleanBinding, ToggleIntBinding, ToggleEnumBinding, ToggleStringSetBinding, DisplayEnumFlag>();
    RegisterTypes<SliderBinding, SliderOperation, SliderEnumBinding, DropdownEnumBinding,
                  LocalizeParameterEnumBinding>();
    RegisterTypes<IntValueTest, IntValueRegexTest, EnumStateTest, StringValueTest>();
    RegisterTypes<StringSetTest, StringSetIsEmpty, CheckFloatVariableRange>();
    RegisterTypes<ColorEventBinding, FloatEventBinding, IntValueEvent, StringEventBinding, BooleanActivatorBinding>();
    RegisterTypes<MaterialsColorBinding, StringSetBinding, FloatVariableSetter, MorvanaInputBinding, MorvanaBinding>();

    // `AddSystem` is called on the class, so no runtime has to exist yet. The closure captures
    // nothing and can therefore run long after this function has returned. A further kind of
    // widget target that registers itself this way belongs in the same closure.
    Runtime::AddSystem(Stage::StartUp, [] {
        MorvanaBindingTarget_EngineUI_InputField::AutoRegister();
        MorvanaBindingTarget_EngineUI_Slider::AutoRegister();
        MorvanaBindingTarget_EngineUI_Toggle::AutoRegister();
    });
}

} // namespace Morvana
